/*
 * Keeps a best score as text in the settings under a section and key: value parses the stored text
 * on each call, offer stores a strictly higher score, and colour_best_score colours a label.
 */
#include "games/ui/best_score.h"

#include <cmath>

#include <QLabel>

#include "platform/colours.h"
#include "platform/numtext.h"
#include "platform/ui/qt_helpers.h"
#include "shell/ui/app_state.h"

namespace games {

void colour_best_score(QLabel* label)
{
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, platform::toQColor(platform::vbRgb(160, 40, 80)));
    p.setColor(QPalette::WindowText, platform::toQColor(platform::vbRgb(255, 255, 192)));
    label->setPalette(p);
}

qint64 score_from_text(const QString& text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    // A whole number is taken as it is; other text goes through readNumber. Non-finite values and
    // magnitudes from 9.2e18 up give 0, staying inside the qint64 range before rounding.
    const qint64 v = trimmed.toLongLong(&ok);
    if (ok)
        return v;
    const auto d = platform::readNumber(trimmed.toStdString());
    return d && std::isfinite(*d) && std::abs(*d) < 9.2e18 ? static_cast<qint64>(std::llround(*d)) : 0;
}

qint64 BestScore::value() const { return score_from_text(shell::get_param(m_section, m_key)); }

bool BestScore::offer(qint64 score)
{
    // An equal score is not stored.
    if (score <= value())
        return false;
    set(score);
    return true;
}

void BestScore::set(qint64 score) { shell::set_param(m_section, m_key, QString::number(score)); }

}  // namespace games
