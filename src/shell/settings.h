// The settings table: rows of (section, key, value) texts mirrored in "param_calc.txt".
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace shell {

struct ParamRow {
    std::string section;
    std::string key;
    std::string value;
};

// Rows keep the file's order, new keys go behind; nothing is removed or reordered. Lookups
// compare section and key exactly (case counts) and the first match wins. No row cap.
class Params {
public:
    // The value of the first row (section, key), or empty.
    std::optional<std::string> find(const std::string& section, const std::string& key) const;
    std::string get(const std::string& section, const std::string& key, const std::string& fallback) const;

    // Replaces the value of the first matching row, or appends a row.
    void set(const std::string& section, const std::string& key, const std::string& value);

    // Fills the table from the file (section TAB key TAB value, the value running to the end
    // of the line; a line with one TAB has an empty key; a line without TAB is all value).
    // A missing file is created empty. False when the file could be neither read nor created
    // (the table is then empty). A file that exists but could not be read is kept: write()
    // will not replace it.
    bool read(const std::filesystem::path& file);
    bool unreadable() const { return m_unreadable; }

    // Rewrites the file from the table, atomically, CR LF line ends. False on failure (the
    // old file stays as it was) and after a read of an unreadable file.
    bool write(const std::filesystem::path& file) const;

    const std::vector<ParamRow>& rows() const { return m_rows; }
    void clear()
    {
        m_rows.clear();
        m_unreadable = false;
    }

    static ParamRow parseLine(const std::string& line);

private:
    std::vector<ParamRow> m_rows;
    bool m_unreadable = false;
};

}  // namespace shell
