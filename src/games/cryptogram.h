// The quotation cryptogram: a quotation in capitals (Windows-1252, one byte a character) laid
// out in cells, its letters A-Z enciphered by a shift, and the letters the player types under
// the cipher symbols, one plain letter per symbol.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace games {

// Cell geometry in twips.
inline constexpr double kCitCellWidth = 435, kCitLineHeight = 1110, kCitLeft = 240, kCitTop = 2100,
                        kCitBoxOffset = 525;

struct CitCell {
    char ch = ' ';        // the quotation's character
    bool letter = false;  // A-Z: a letter box under a symbol; else shown as it is
    char caption = ' ';   // the label: the enciphered letter, or the character itself
    int col = 0, line = 1;
    double left = 0, top = 0;  // of the label; the box is kCitBoxOffset lower
    char typed = 0;            // the letter in the box (0: empty)
};

// The quotation's text in capitals, as the window shows it.
std::string cit_upper(const std::string& cp1252);
// A letter A-Z moved on by `shift` (wrapping past Z); other characters unchanged.
char cit_encipher(char c, int shift);

class Cryptogram {
public:
    // Lays the quotation out for a window `outerWidth` twips wide; every box empty.
    void start(const std::string& quotation, int shift, double outerWidth);

    const std::string& quotation() const { return m_quotation; }
    int shift() const { return m_shift; }
    // Cell i (1-based) is cells()[i - 1].
    const std::vector<CitCell>& cells() const { return m_cells; }
    int size() const { return static_cast<int>(m_cells.size()); }

    // The player types `key` into box `cell`: a letter A-Z (either case) fills that box and
    // every box of the same symbol, and leaves every other symbol's box; anything else
    // changes nothing. True when the quotation is then solved.
    bool type(int cell, char key);
    bool solved() const;
    bool allEmpty() const;
    void clear();
    // The first letter box whose text is not the quotation's letter.
    std::optional<int> sosCell() const;

    // Focus moves: the nearest letter box before or after `cell`; the nearest cell above or
    // below with the same left edge, when it is a letter box.
    std::optional<int> firstLetterBox() const { return letterAfter(0); }
    std::optional<int> letterBefore(int cell) const;
    std::optional<int> letterAfter(int cell) const;
    std::optional<int> letterAbove(int cell) const;
    std::optional<int> letterBelow(int cell) const;

    // The last line's top, for the window's height.
    double lastTop() const;

private:
    const CitCell* at(int cell) const;
    std::string m_quotation;
    int m_shift = 2;
    std::vector<CitCell> m_cells;
};

}  // namespace games
