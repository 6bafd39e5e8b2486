#include "calculator/history.h"

namespace calculator {

void History::push(Snapshot s)
{
    m_rows.resize(m_position);
    m_rows.push_back(std::move(s));
    m_position = m_rows.size();
}

const Snapshot* History::undo()
{
    if (m_position <= 1)
        return nullptr;
    --m_position;
    return &m_rows[m_position - 1];
}

// At the latest row this gives that row again, so whatever was typed since is dropped.
const Snapshot* History::redo()
{
    if (m_rows.empty())
        return nullptr;
    if (m_position < m_rows.size())
        ++m_position;
    return &m_rows[m_position - 1];
}

void History::clear()
{
    m_rows.clear();
    m_position = 0;
}

}  // namespace calculator
