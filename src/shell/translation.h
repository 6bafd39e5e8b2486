// Run-time translation: French texts looked up in the table read from "translate.txt".
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace shell {

// Replaces every occurrence of `find` in `text`. After each replacement the search goes on
// from the last character of the inserted text; an empty `find` changes nothing, and a
// replacement ending with `find` is applied in one plain left-to-right pass.
void remplace(std::string& text, const std::string& find, const std::string& replacement);

// é è ê ë -> e, à â -> a, û -> u, ï -> i; nothing else.
std::string foldAccents(std::string text);

struct TradRow {
    std::string french;
    std::string translated;  // empty: no translation known
};

class Translator {
public:
    // Rows appended by lookups stop at this count; rows read from the file have no cap.
    static constexpr std::size_t kMaxRuntimeRows = 3000;

    int langue() const { return m_langue; }
    void setLangue(int langue) { m_langue = langue; }

    // Fills the table from the file for the current language (nothing when it is 0). A
    // missing file is created empty when `createMissing`. Returns false when unreadable.
    bool read(const std::filesystem::path& file, bool createMissing = true);

    // The text in the chosen language, or the text itself (language 0, empty text, a plain
    // number in the locale with `decimalSep`, or no translation known: such a text is
    // appended to the table with an empty translation). A text with two meanings names its
    // `context`: the row "text [context]" is looked up first, then the text's own row. A text
    // renamed since (a mended spelling) without a row of its own takes the row of its other
    // name, former or current.
    std::string traduit(const std::string& text, char decimalSep = ',', const std::string& context = {});

    // The key of a text's row in a context: "Mars [planète]".
    static std::string contextKey(const std::string& text, const std::string& context);

    // Called with every text a lookup finds no row for (trimmed, accents kept, or the context
    // key), whether or not the table has room to append it.
    using MissListener = std::function<void(const std::string&)>;
    void setMissListener(MissListener listener) { m_missListener = std::move(listener); }

    const std::vector<TradRow>& rows() const { return m_rows; }
    void setRows(std::vector<TradRow> rows) { m_rows = std::move(rows); }

    // The field of a file line for language `langue` (field 0 the French text); a line
    // with fewer fields gives its last field. Trimmed of spaces.
    static std::string fieldFor(const std::string& line, int langue);

private:
    int m_langue = 0;
    std::vector<TradRow> m_rows;
    MissListener m_missListener;
};

}  // namespace shell
