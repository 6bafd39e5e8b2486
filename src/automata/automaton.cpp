#include "automata/automaton.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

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
    return " Évolution ! Rule=" + survive_rule + "/" + birth_rule + "/" + std::to_string(state_count);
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
    m_state.assign(cells, 0);
    m_dying.assign(cells, 0);
    m_dyingNext.assign(cells, 0);
    m_stamp.assign(cells, 0);
    m_lazy = false;
    m_gen = 0;
    m_words = (m_n + 63) / 64;
    const auto words = static_cast<std::size_t>(m_n) * static_cast<std::size_t>(m_words);
    for (auto* plane : {&m_liveBits, &m_voteBits, &m_cleared, &m_three0, &m_three1, &m_two0, &m_two1, &m_survives, &m_born})
        plane->assign(words, 0);
    m_bitsValid = true;  // all 0, as the board
}

void Automaton::reset_automaton(int n)
{
    clear_board(n);
    set_rule(Rule());
}

void Automaton::set_rule(const Rule& rule)
{
    materialize();
    m_rule = rule;
    m_rule.state_count = std::clamp(m_rule.state_count, -kMaxState, kMaxState);
    m_surviveMask = countMask(m_rule.survive_rule);
    m_birthMask = countMask(m_rule.birth_rule);
    m_bitsValid = false;  // which cells count may change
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
            if (alive(x + dx, y + dy) && (life || state(x + dx, y + dy) == 1))
                ++count;
        }
    return count;
}

namespace {

// Eight cells of 0 or 1, one per byte, as eight bits (byte k to bit k).
std::uint64_t packBytes(const std::uint8_t* cells, int count)
{
    std::uint64_t v = 0;
    std::memcpy(&v, cells, static_cast<std::size_t>(count));
    return (v * 0x0102040810204080ULL) >> 56;
}

// A set of neighbour counts 0..8, matched 64 cells at a time on the bits c0..c3 of their counts,
// by pairs 2h, 2h + 1 (h = 0..4) that differ in c0 only; only the pairs in the set are tested.
struct CountSet {
    int pairs = 0;
    unsigned high[5] = {};       // h of each pair in the set
    std::uint64_t even[5] = {};  // all ones when 2h is in the set
    std::uint64_t odd[5] = {};   // all ones when 2h + 1 is

    explicit CountSet(unsigned mask)
    {
        for (unsigned h = 0; h < 5; ++h) {
            const bool e = (mask >> (2 * h)) & 1u;
            const bool o = h < 4 && ((mask >> (2 * h + 1)) & 1u);  // 9 never occurs
            if (!e && !o)
                continue;
            high[pairs] = h;
            even[pairs] = e ? ~0ULL : 0;
            odd[pairs] = o ? ~0ULL : 0;
            ++pairs;
        }
    }

    // Bits set where the count (c3 is set for 8 only) is in the set.
    std::uint64_t match(std::uint64_t c0, std::uint64_t c1, std::uint64_t c2, std::uint64_t c3) const
    {
        std::uint64_t r = 0;
        for (int i = 0; i < pairs; ++i) {
            const unsigned h = high[i];
            const std::uint64_t at = h == 4 ? c3 : ((h & 1u) ? c1 : ~c1) & ((h & 2u) ? c2 : ~c2) & ~c3;
            r |= at & ((even[i] & ~c0) | (odd[i] & c0));
        }
        return r;
    }
};

int bitCount(std::uint64_t v)
{
    v = v - ((v >> 1) & 0x5555555555555555ULL);
    v = (v & 0x3333333333333333ULL) + ((v >> 2) & 0x3333333333333333ULL);
    v = (v + (v >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((v * 0x0101010101010101ULL) >> 56);
}

}  // namespace

// The bit planes from the byte planes (after a change made outside next_generation).
void Automaton::buildBits()
{
    const int n = m_n;
    const auto un = static_cast<std::size_t>(n);
    const bool generations = m_rule.state_count != 0;
    std::vector<std::uint8_t> votes(generations ? un : 0);
    for (int y = 0; y < n; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * un;
        const std::uint8_t* alive = m_alive.data() + row;
        const std::uint8_t* vote = alive;
        if (generations) {
            const std::int16_t* state = m_state.data() + row;
            for (std::size_t x = 0; x < un; ++x)
                votes[x] = static_cast<std::uint8_t>(alive[x] & (state[x] == 1 ? 1 : 0));
            vote = votes.data();
        }
        std::uint64_t* live = m_liveBits.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(m_words);
        std::uint64_t* voted = m_voteBits.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(m_words);
        for (int w = 0; w < m_words; ++w) {
            std::uint64_t l = 0;
            std::uint64_t v = 0;
            for (int k = 0; k < 64 && 64 * w + k < n; k += 8) {
                const int x = 64 * w + k;
                const int count = std::min(8, n - x);
                l |= packBytes(alive + x, count) << k;
                v |= packBytes(vote + x, count) << k;
            }
            live[w] = l;
            voted[w] = v;
        }
    }
    m_bitsValid = true;
}

// Neighbour counts 64 cells at a time, as four bit planes, from the sums of three votes along
// each row (the row above and below) and of the two side votes (the cell's own row); then the
// cells that would survive and those that would be born, by the rule's counts.
void Automaton::countAndDecide()
{
    const int n = m_n;
    const auto words = static_cast<std::size_t>(m_words);
    const bool life = m_rule.state_count == 0;
    const std::uint64_t* votes = life ? m_liveBits.data() : m_voteBits.data();
    const std::uint64_t* liveBits = m_liveBits.data();
    std::uint64_t* __restrict three0 = m_three0.data();
    std::uint64_t* __restrict three1 = m_three1.data();
    std::uint64_t* __restrict two0 = m_two0.data();
    std::uint64_t* __restrict two1 = m_two1.data();
    std::uint64_t* __restrict survives = m_survives.data();
    std::uint64_t* __restrict born = m_born.data();
    const int lastBit = (n - 1) % 64;
    const std::uint64_t lastMask = lastBit == 63 ? ~0ULL : (2ULL << lastBit) - 1;
    for (int y = 0; y < n; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * words;
        const std::uint64_t* v = votes + row;
        const std::uint64_t wrapWest = (v[words - 1] >> lastBit) & 1;  // cell N - 1, left of cell 0
        for (std::size_t w = 0; w < words; ++w) {
            const std::uint64_t c = v[w];
            // west: each cell's left neighbour; east: its right one; the board wraps around.
            const std::uint64_t west = (c << 1) | (w > 0 ? v[w - 1] >> 63 : wrapWest);
            std::uint64_t east = (c >> 1) | (w + 1 < words ? v[w + 1] << 63 : 0);
            if (w + 1 == words)
                east |= (v[0] & 1) << lastBit;
            three0[row + w] = west ^ c ^ east;
            three1[row + w] = (west & c) | (east & (west ^ c));
            two0[row + w] = west ^ east;
            two1[row + w] = west & east;
        }
    }
    const CountSet survive(m_surviveMask);
    const CountSet birth(m_birthMask);
    for (int y = 0; y < n; ++y) {
        const std::size_t up = static_cast<std::size_t>(y == 0 ? n - 1 : y - 1) * words;
        const std::size_t mid = static_cast<std::size_t>(y) * words;
        const std::size_t down = static_cast<std::size_t>(y == n - 1 ? 0 : y + 1) * words;
        for (std::size_t w = 0; w < words; ++w) {
            const std::uint64_t a0 = three0[up + w], a1 = three1[up + w];
            const std::uint64_t b0 = two0[mid + w], b1 = two1[mid + w];
            const std::uint64_t d0 = three0[down + w], d1 = three1[down + w];
            // a + b + d, each of two bits, into the four bits c0..c3 of a count 0..8.
            const std::uint64_t c0 = a0 ^ b0 ^ d0;
            const std::uint64_t carry0 = (a0 & b0) | (d0 & (a0 ^ b0));
            const std::uint64_t p = a1 ^ b1 ^ d1;
            const std::uint64_t q = (a1 & b1) | (d1 & (a1 ^ b1));
            const std::uint64_t c1 = p ^ carry0;
            const std::uint64_t carry1 = p & carry0;
            const std::uint64_t c2 = q ^ carry1;
            const std::uint64_t c3 = q & carry1;
            const std::uint64_t live = liveBits[mid + w];
            const std::uint64_t valid = w + 1 == words ? lastMask : ~0ULL;
            survives[mid + w] = live & survive.match(c0, c1, c2, c3);
            born[mid + w] = ~live & valid & birth.match(c0, c1, c2, c3);
        }
    }
}

int Automaton::next_generation()
{
    const bool life = m_rule.state_count == 0;
    if (m_lazy && m_gen >= (1 << 30))
        materialize();  // before m_gen - m_stamp could overflow
    if (!m_bitsValid)
        buildBits();
    if (life && !m_lazy)
        enterLazy();
    countAndDecide();
    return life ? commitLife() : commitGenerations();
}

// The byte planes become stale: the live cells' states go to stamps (needs valid bits).
void Automaton::enterLazy()
{
    const auto un = static_cast<std::size_t>(m_n);
    const auto words = static_cast<std::size_t>(m_words);
    m_gen = 0;
    for (std::size_t y = 0; y < un; ++y)
        for (std::size_t w = 0; w < words; ++w)
            for (std::uint64_t b = m_liveBits[y * words + w]; b != 0; b &= b - 1) {
                const std::size_t cell = y * un + w * 64 + static_cast<std::size_t>(std::countr_zero(b));
                m_stamp[cell] = -m_state[cell];
            }
    m_lazy = true;
}

// The byte planes brought up to date from the bits, stamps and cleared cells.
void Automaton::materialize()
{
    if (!m_lazy)
        return;
    const auto un = static_cast<std::size_t>(m_n);
    const auto words = static_cast<std::size_t>(m_words);
    for (std::size_t y = 0; y < un; ++y)
        for (std::size_t w = 0; w < words; ++w) {
            const std::uint64_t live = m_liveBits[y * words + w];
            const std::uint64_t cleared = m_cleared[y * words + w];
            const std::size_t count = std::min<std::size_t>(64, un - w * 64);
            for (std::size_t k = 0; k < count; ++k) {
                const std::size_t cell = y * un + w * 64 + k;
                const bool a = (live >> k) & 1;
                const bool z = (cleared >> k) & 1;
                m_alive[cell] = a ? 1 : 0;
                if (a)
                    m_state[cell] = static_cast<std::int16_t>(std::min(m_gen - m_stamp[cell], kMaxState));
                else if (z)
                    m_state[cell] = 0;
                if (z)
                    m_dying[cell] = m_dyingNext[cell] = 0;
            }
        }
    std::fill(m_cleared.begin(), m_cleared.end(), 0);
    m_lazy = false;
}

// Life-like rule: every cell that lives on or is born ages by one (its state); every cell that
// dies is emptied. Cells that stay empty keep their planes. Only the births touch cells: a new
// cell's stamp gives its state from its state while empty.
int Automaton::commitLife()
{
    const auto un = static_cast<std::size_t>(m_n);
    const auto words = static_cast<std::size_t>(m_words);
    const std::int32_t gen = m_gen + 1;
    int live = 0;
    for (std::size_t y = 0; y < un; ++y) {
        for (std::size_t w = 0; w < words; ++w) {
            const std::size_t i = y * words + w;
            const std::uint64_t was = m_liveBits[i];
            const std::uint64_t born = m_born[i];
            const std::uint64_t now = m_survives[i] | born;
            const std::uint64_t cleared = m_cleared[i];
            const std::size_t first = y * un + w * 64;
            for (std::uint64_t b = born; b != 0; b &= b - 1) {
                const int bit = std::countr_zero(b);
                const std::size_t cell = first + static_cast<std::size_t>(bit);
                const int empty = (cleared >> bit) & 1 ? 0 : m_state[cell];
                m_stamp[cell] = gen - std::min(empty + 1, kMaxState);
            }
            m_cleared[i] = cleared | (was & ~now);
            m_liveBits[i] = now;
            live += bitCount(now);
        }
    }
    m_gen = gen;
    return live;
}

// Generations rule: a live cell that fails survival starts (or goes on) dying while its state is
// below C; a cell in state C - 1 or beyond dies; a surviving cell keeps state 1 unless dying,
// when its state rises by one; a new cell starts at 1 (or goes on from a dying state left by hand).
int Automaton::commitGenerations()
{
    const auto un = static_cast<std::size_t>(m_n);
    const auto words = static_cast<std::size_t>(m_words);
    const int states = m_rule.state_count;
    int live = 0;
    for (std::size_t y = 0; y < un; ++y) {
        for (std::size_t w = 0; w < words; ++w) {
            const std::size_t i = y * words + w;
            const std::uint64_t was = m_liveBits[i];
            const std::uint64_t kept = m_survives[i] | m_born[i];
            std::uint64_t touched = was | m_born[i];
            std::uint64_t now = 0;
            std::uint64_t votes = 0;
            while (touched != 0) {
                const int bit = std::countr_zero(touched);
                touched &= touched - 1;
                const std::size_t cell = y * un + w * 64 + static_cast<std::size_t>(bit);
                const bool a = (was >> bit) & 1;
                bool ok = (kept >> bit) & 1;
                const int s = m_state[cell];
                std::uint8_t dn = m_dyingNext[cell];
                if (a && !ok && s < states) {
                    ok = true;
                    dn = 1;
                }
                if (s >= states - 1)
                    ok = false;
                if (ok) {
                    const int next = dn ? std::min(s + 1, kMaxState) : 1;
                    m_state[cell] = static_cast<std::int16_t>(next);
                    now |= 1ULL << bit;
                    if (next == 1)
                        votes |= 1ULL << bit;
                } else if (a) {
                    m_state[cell] = 0;
                    dn = 0;
                }
                m_alive[cell] = ok ? 1 : 0;
                m_dying[cell] = dn;
                m_dyingNext[cell] = dn;
            }
            m_liveBits[i] = now;
            m_voteBits[i] = votes;
            live += bitCount(now);
        }
    }
    return live;
}

void Automaton::place_cell(int x, int y, int state)
{
    materialize();
    const std::size_t i = index(x, y);
    const int s = std::clamp(state, 0, kMaxState);
    m_alive[i] = 1;
    m_state[i] = static_cast<std::int16_t>(s);
    if (s >= 2) {
        m_dying[i] = 1;
        m_dyingNext[i] = 1;
    }
    m_bitsValid = false;
}

void Automaton::set_alive(int x, int y, bool on)
{
    materialize();
    m_alive[index(x, y)] = on ? 1 : 0;
    m_bitsValid = false;
}

std::size_t Automaton::wordOf(std::size_t cell, int& bit) const
{
    const auto un = static_cast<std::size_t>(m_n);
    const std::size_t x = cell % un;
    bit = static_cast<int>(x % 64);
    return cell / un * static_cast<std::size_t>(m_words) + x / 64;
}

bool Automaton::bitAt(const std::vector<std::uint64_t>& plane, std::size_t word, int bit)
{
    return (plane[word] >> bit) & 1;
}

bool Automaton::cleared(std::size_t cell) const
{
    int bit = 0;
    const std::size_t w = wordOf(cell, bit);
    return bitAt(m_cleared, w, bit);
}

bool Automaton::alive(int x, int y) const
{
    const std::size_t i = index(x, y);
    if (!m_lazy)
        return m_alive[i] != 0;
    int bit = 0;
    const std::size_t w = wordOf(i, bit);
    return bitAt(m_liveBits, w, bit);
}

int Automaton::state(int x, int y) const
{
    const std::size_t i = index(x, y);
    if (!m_lazy)
        return m_state[i];
    int bit = 0;
    const std::size_t w = wordOf(i, bit);
    if (bitAt(m_liveBits, w, bit))
        return std::min(m_gen - m_stamp[i], kMaxState);
    return bitAt(m_cleared, w, bit) ? 0 : m_state[i];
}

bool Automaton::dying(int x, int y) const
{
    const std::size_t i = index(x, y);
    return m_dying[i] != 0 && !(m_lazy && cleared(i));
}

bool Automaton::dying_next(int x, int y) const
{
    const std::size_t i = index(x, y);
    return m_dyingNext[i] != 0 && !(m_lazy && cleared(i));
}

platform::VbColour Automaton::shown_colour(int x, int y, platform::VbColour dead) const
{
    if (!alive(x, y))
        return dead;
    const int s = state(x, y);
    return s == 0 ? kNewCellColour : cell_color(s, m_rule.state_count);
}

int Automaton::live_count() const
{
    if (!m_lazy)
        return static_cast<int>(std::count(m_alive.begin(), m_alive.end(), std::uint8_t{1}));
    int live = 0;
    for (std::uint64_t w : m_liveBits)
        live += bitCount(w);
    return live;
}

}  // namespace automata
