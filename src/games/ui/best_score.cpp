#include "games/ui/best_score.h"

#include <cmath>

#include "shell/ui/app_state.h"

namespace games {

qint64 BestScore::value() const
{
    const QString text = shell::get_param(m_section, m_key).trimmed();
    bool ok = false;
    const qint64 v = text.toLongLong(&ok);
    if (ok)
        return v;
    // A value written as a general number ("1,5E+20") or with decimals.
    const double d = shell::get_param_num(m_section, m_key, 0);
    if (!std::isfinite(d) || std::abs(d) >= 9.2e18)
        return 0;
    return static_cast<qint64>(std::llround(d));
}

bool BestScore::offer(qint64 score)
{
    if (score <= value())
        return false;
    set(score);
    return true;
}

void BestScore::set(qint64 score) { shell::set_param(m_section, m_key, QString::number(score)); }

}  // namespace games
