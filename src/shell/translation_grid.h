// The translation editor's copy of "translate.txt": a header of language names and rows of
// French text plus one translation per language, all kept (no row or column cap).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace shell {

// TAB, CR and LF typed in a text become spaces, so a cell never breaks the file's layout.
std::string flattenCellText(std::string text);

class TranslationGrid {
public:
    // Line 1 the header ("Français" TAB name TAB name ...), then one row a line, fields split at
    // TAB. No lines (missing or empty file) give one language with an empty name and no rows.
    static TranslationGrid fromLines(const std::vector<std::string>& lines);

    // The header, then every row whose French text, trimmed of spaces, is not empty: the
    // French text and, TAB-separated, its cells for columns 1 .. max(language count, the
    // row's own width), so that nothing read is lost.
    std::vector<std::string> toLines() const;

    const std::vector<std::string>& languages() const { return m_languages; }
    std::size_t rowCount() const { return m_rows.size(); }
    // Column 0 the French text, column n the translation in language n; empty when absent.
    std::string cell(std::size_t row, std::size_t column) const;
    void setCell(std::size_t row, std::size_t column, const std::string& text);

    struct Stored {
        std::size_t row;
        bool appended;
    };
    // The editor's "Ok": the first row whose French text equals `french` exactly gets
    // `translation` in `column`; otherwise, when both texts trimmed are not empty, a row is
    // appended with them trimmed. Texts are flattened first. Nothing for column 0 (the French
    // column itself) or when nothing was stored.
    std::optional<Stored> store(const std::string& french, const std::string& translation,
                                std::size_t column);

private:
    std::vector<std::string> m_languages;
    std::vector<std::vector<std::string>> m_rows;
};

}  // namespace shell
