// A best score kept in the settings table under (section, key), as a wide integer, stored as
// soon as it is beaten.
#pragma once

#include <QString>

#include "games/points.h"

class QLabel;

namespace games {

class BestScore {
public:
    BestScore(QString section, QString key) : m_section(std::move(section)), m_key(std::move(key)) {}

    // The stored best; 0 when absent or unreadable.
    qint64 value() const;
    // Stores `score` when it beats the best (strictly); true when stored.
    bool offer(qint64 score);
    void set(qint64 score);
    void reset() { set(0); }

private:
    QString m_section;
    QString m_key;
};

// The colours of a best-score label: its pale yellow text on a deep raspberry it reads on.
void colour_best_score(QLabel* label);

// A score written as a whole number, or as a general number ("1,5E+20") or with decimals; 0
// when unreadable or beyond the wide range.
qint64 score_from_text(const QString& text);

}  // namespace games
