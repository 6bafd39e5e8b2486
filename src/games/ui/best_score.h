// A best score kept in the settings table under (section, key), as a wide integer, stored as
// soon as it is beaten.
#pragma once

#include <QString>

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

}  // namespace games
