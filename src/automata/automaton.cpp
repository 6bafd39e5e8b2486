#include "automata/automaton.h"

#include <algorithm>

namespace automata {

namespace {

// Bit k set for every character of the text with value k; a character that is not a digit
// counts as 0.
std::uint16_t countMask(const std::string& digits)
{
    std::uint16_t mask = 0;
    for (char c : digits) {
        const int k = c >= '0' && c <= '9' ? c - '0' : 0;
        mask = static_cast<std::uint16_t>(mask | 1u << k);
    }
    return mask;
}

}  // namespace

std::string Rule::caption() const
{
    return " Evolution ! Rule=" + survive_rule + "/" + birth_rule + "/" + std::to_string(state_count);
}

platform::VbColour cell_color(int state, int state_count)
{
    long green = 0;
    if (state_count > 0)
        green = static_cast<long>(state) * 255 / state_count;
    else if (state + 1 != 0)
        green = 255 / (static_cast<long>(state) + 1);
    green = std::clamp(green, 0L, 255L);
    return platform::vbRgb(255, static_cast<int>(green), 0);
}

Automaton::Automaton(int n) { reset_automaton(n); }

void Automaton::clear_board(int n)
{
    m_n = std::max(n, 1);
    const auto cells = static_cast<std::size_t>(m_n) * static_cast<std::size_t>(m_n);
    m_alive.assign(cells, 0);
    m_aliveNext.resize(cells, 0);
    m_state.assign(cells, 0);
    m_dying.assign(cells, 0);
    m_dyingNext.assign(cells, 0);
    m_votes.assign(static_cast<std::size_t>(m_n), 0);
    m_rowSums.assign(cells, 0);
}

void Automaton::reset_automaton(int n)
{
    clear_board(n);
    set_rule(Rule());
}

void Automaton::set_rule(const Rule& rule)
{
    m_rule = rule;
    m_rule.state_count = std::clamp(m_rule.state_count, -kMaxState, kMaxState);
    m_surviveMask = countMask(m_rule.survive_rule);
    m_birthMask = countMask(m_rule.birth_rule);
}

std::size_t Automaton::index(int x, int y) const
{
    x %= m_n;
    y %= m_n;
    if (x < 0)
        x += m_n;
    if (y < 0)
        y += m_n;
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_n) + static_cast<std::size_t>(x);
}

int Automaton::count_neighbours(int x, int y) const
{
    const bool life = m_rule.state_count == 0;
    int count = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            if (dx == 0 && dy == 0)
                continue;
            const std::size_t i = index(x + dx, y + dy);
            if (life || m_state[i] == 1)
                count += m_alive[i];
        }
    return count;
}

int Automaton::next_generation()
{
    return m_rule.state_count == 0 ? step<false>() : step<true>();
}

// Two passes. The first writes, for every row, the sums of three neighbouring votes along the
// row (a vote is 1 for a cell that neighbours count). The second takes each cell's count from
// the sums of its own row and the rows above and below, decides and commits the cell; the
// sums were all made from the current generation, so the update is synchronous.
template <bool Generations>
int Automaton::step()
{
    const int n = m_n;
    const auto un = static_cast<std::size_t>(n);
    std::uint8_t* votes = m_votes.data();
    for (int y = 0; y < n; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * un;
        const std::uint8_t* alive = m_alive.data() + row;
        const std::int16_t* state = m_state.data() + row;
        for (std::size_t x = 0; x < un; ++x)
            votes[x] = Generations ? static_cast<std::uint8_t>(alive[x] & (state[x] == 1)) : alive[x];
        std::uint8_t* sums = m_rowSums.data() + row;
        if (n == 1) {
            sums[0] = static_cast<std::uint8_t>(3 * votes[0]);
            continue;
        }
        sums[0] = static_cast<std::uint8_t>(votes[un - 1] + votes[0] + votes[1]);
        for (std::size_t x = 1; x + 1 < un; ++x)
            sums[x] = static_cast<std::uint8_t>(votes[x - 1] + votes[x] + votes[x + 1]);
        sums[un - 1] = static_cast<std::uint8_t>(votes[un - 2] + votes[un - 1] + votes[0]);
    }

    const unsigned survive = m_surviveMask;
    const unsigned birth = m_birthMask;
    const int states = m_rule.state_count;
    int live = 0;
    for (int y = 0; y < n; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * un;
        const std::uint8_t* up = m_rowSums.data() + static_cast<std::size_t>(y == 0 ? n - 1 : y - 1) * un;
        const std::uint8_t* mid = m_rowSums.data() + row;
        const std::uint8_t* down = m_rowSums.data() + static_cast<std::size_t>(y == n - 1 ? 0 : y + 1) * un;
        std::uint8_t* alive = m_alive.data() + row;
        std::uint8_t* aliveNext = m_aliveNext.data() + row;
        std::int16_t* state = m_state.data() + row;
        std::uint8_t* dying = m_dying.data() + row;
        std::uint8_t* dyingNext = m_dyingNext.data() + row;
        for (std::size_t x = 0; x < un; ++x) {
            const unsigned a = alive[x];
            const int s = state[x];
            const unsigned vote = Generations ? (a & static_cast<unsigned>(s == 1)) : a;
            const unsigned count = up[x] + mid[x] + down[x] - vote;
            unsigned ok = ((a ? survive : birth) >> count) & 1u;
            unsigned dn = dyingNext[x];
            if constexpr (Generations) {
                // A live cell that fails survival starts (or goes on) dying; the last state dies.
                if (a && !ok && s < states) {
                    ok = 1;
                    dn = 1;
                }
                if (s >= states - 1)
                    ok = 0;
            }
            aliveNext[x] = static_cast<std::uint8_t>(ok);
            if (ok) {
                ++live;
                const int next = Generations && !dn ? 1 : std::min(s + 1, kMaxState);
                state[x] = static_cast<std::int16_t>(next);
            } else if (a) {
                state[x] = 0;
                dn = 0;
            }
            alive[x] = static_cast<std::uint8_t>(ok);
            dying[x] = static_cast<std::uint8_t>(dn);
            dyingNext[x] = static_cast<std::uint8_t>(dn);
        }
    }
    return live;
}

void Automaton::place_cell(int x, int y, int state)
{
    const std::size_t i = index(x, y);
    const int s = std::clamp(state, 0, kMaxState);
    m_alive[i] = 1;
    m_state[i] = static_cast<std::int16_t>(s);
    if (s >= 2) {
        m_dying[i] = 1;
        m_dyingNext[i] = 1;
    }
}

void Automaton::set_alive(int x, int y, bool on) { m_alive[index(x, y)] = on ? 1 : 0; }

platform::VbColour Automaton::shown_colour(int x, int y, platform::VbColour dead) const
{
    const std::size_t i = index(x, y);
    if (!m_alive[i])
        return dead;
    return m_state[i] == 0 ? kNewCellColour : cell_color(m_state[i], m_rule.state_count);
}

int Automaton::live_count() const
{
    return static_cast<int>(std::count(m_alive.begin(), m_alive.end(), std::uint8_t{1}));
}

}  // namespace automata
