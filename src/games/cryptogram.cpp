/*
 * Builds and plays the cryptogram. start turns the quotation into one cell per byte, wrapping
 * lines at spaces so words stay whole, and enciphers A-Z by the shift. type fills boxes by cipher
 * symbol. The navigation methods find letter boxes by index or by an equal left edge. Cells are
 * numbered from 1, and at() returns null outside 1..size().
 */
#include "games/cryptogram.h"

namespace games {

std::string cit_upper(const std::string& text)
{
    std::string out = text;
    for (char& ch : out) {
        const auto c = static_cast<unsigned char>(ch);
        // Works byte by byte on a copy. ASCII a-z move down 32. Windows-1252 small letters 0xE0 to
        // 0xFE, except 0xF7 (not a letter), move down 0x20.
        if (c >= 'a' && c <= 'z')
            ch = static_cast<char>(c - 32);
        else if ((c >= 0xE0 && c <= 0xFE && c != 0xF7))  // accented small letters
            ch = static_cast<char>(c - 0x20);
        else if (c == 0x9A || c == 0x9C || c == 0x9E)    // š œ ž
            ch = static_cast<char>(c - 0x10);
        else if (c == 0xFF)                              // ÿ
            ch = static_cast<char>(0x9F);
    }
    return out;
}

char cit_encipher(char c, int shift)
{
    // Characters outside A-Z, lower case included, pass unchanged.
    if (c < 'A' || c > 'Z')
        return c;
    // For example, 'Y' with shift 2 gives 91, which wraps to 'A'.
    int code = c + shift;
    if (code > 'Z')
        code -= 26;
    return static_cast<char>(code);
}

void Cryptogram::start(const std::string& quotation, int shift, double outerWidth)
{
    m_quotation = quotation;
    m_shift = shift;
    m_cells.clear();
    const int n = static_cast<int>(quotation.size());
    int col = 0, line = 1;
    for (int i = 1; i <= n; ++i) {
        const char ch = quotation[static_cast<std::size_t>(i - 1)];
        if (ch == ' ') {
            // The next word must fit on this line, or the space opens a new one. The last
            // word is counted whole too (as if a space followed it), so it never runs past
            // the window's right edge.
            const auto next = quotation.find(' ', static_cast<std::size_t>(i));
            // j is the 1-based place of the next space, or n + 1, so j - i counts the next word
            // plus one. For "AB CD" at i = 3, j = 6; with col 2 the line needs 435 x 6 = 2610
            // twips.
            const int j = next == std::string::npos ? n + 1 : static_cast<int>(next) + 1;
            if (kCitCellWidth * (col + (j - i) + 1) > outerWidth) {
                // The space itself becomes column 1 of the new line after ++col.
                col = 0;
                ++line;
            }
        }
        ++col;
        CitCell cell;
        cell.ch = ch;
        cell.letter = ch >= 'A' && ch <= 'Z';
        cell.caption = cell.letter ? cit_encipher(ch, shift) : ch;
        cell.col = col;
        cell.line = line;
        cell.left = kCitLeft + kCitCellWidth * (col - 1);
        cell.top = kCitTop + kCitLineHeight * (line - 1);
        m_cells.push_back(cell);
    }
}

const CitCell* Cryptogram::at(int cell) const
{
    return cell >= 1 && cell <= size() ? &m_cells[static_cast<std::size_t>(cell - 1)] : nullptr;
}

bool Cryptogram::type(int cell, char key)
{
    // Cells that are not letters, or out of range, take no typing.
    if (!at(cell) || !at(cell)->letter)
        return false;
    CitCell& target = m_cells[static_cast<std::size_t>(cell - 1)];
    if (key >= 'a' && key <= 'z')
        key = static_cast<char>(key - 32);
    // A key outside A-Z leaves the box's letter, which is then applied again below.
    if (key >= 'A' && key <= 'Z')
        target.typed = key;
    const char letter = target.typed;
    if (letter == 0)
        return false;
    // One plain letter stands for one symbol: it leaves every box, then fills the symbol's.
    for (CitCell& c : m_cells)
        if (c.letter && c.typed == letter)
            c.typed = 0;
    for (CitCell& c : m_cells)
        if (c.letter && c.caption == target.caption)
            c.typed = letter;
    return solved();
}

bool Cryptogram::solved() const
{
    // An empty quotation never counts as solved.
    if (m_cells.empty())
        return false;
    for (const CitCell& c : m_cells)
        if (c.letter && c.typed != c.ch)
            return false;
    return true;
}

bool Cryptogram::allEmpty() const
{
    for (const CitCell& c : m_cells)
        if (c.letter && c.typed != 0)
            return false;
    return true;
}

void Cryptogram::clear()
{
    for (CitCell& c : m_cells)
        c.typed = 0;
}

std::optional<int> Cryptogram::sosCell() const
{
    for (int i = 1; i <= size(); ++i)
        if (at(i)->letter && at(i)->typed != at(i)->ch)
            return i;
    return std::nullopt;
}

std::optional<int> Cryptogram::letterBefore(int cell) const
{
    // Cell 0 and below are skipped, which is how firstLetterBox starts from letterAfter(0).
    for (int i = cell - 1; i >= 1; --i)
        if (at(i) && at(i)->letter)
            return i;
    return std::nullopt;
}

std::optional<int> Cryptogram::letterAfter(int cell) const
{
    for (int i = cell + 1; i <= size(); ++i)
        if (at(i)->letter)
            return i;
    return std::nullopt;
}

std::optional<int> Cryptogram::letterAbove(int cell) const
{
    const CitCell* from = at(cell);
    if (!from)
        return std::nullopt;
    // The search stops at the first cell with the same left edge. If that cell is not a letter
    // box, the result is empty, even when a letter box lies further up.
    for (int i = cell - 1; i >= 1; --i)
        if (at(i)->left == from->left)
            return at(i)->letter ? std::optional<int>(i) : std::nullopt;
    return std::nullopt;
}

std::optional<int> Cryptogram::letterBelow(int cell) const
{
    const CitCell* from = at(cell);
    if (!from)
        return std::nullopt;
    for (int i = cell + 1; i <= size(); ++i)
        if (at(i)->left == from->left)
            return at(i)->letter ? std::optional<int>(i) : std::nullopt;
    return std::nullopt;
}

// With no cells, the first line's top kCitTop is returned.
double Cryptogram::lastTop() const { return m_cells.empty() ? kCitTop : m_cells.back().top; }

}  // namespace games
