/*
 * Keeps settings as rows of section, key and value in file order, read from and written to a
 * tab-separated text file. find, get and set search the rows linearly by exact section and key.
 */
#include "shell/settings.h"

#include <fstream>

#include "platform/textfile.h"

namespace shell {

std::optional<std::string> Params::find(const std::string& section, const std::string& key) const
{
    for (const auto& r : m_rows)
        if (r.section == section && r.key == key)
            return r.value;
    return std::nullopt;
}

std::string Params::get(const std::string& section, const std::string& key, const std::string& fallback) const
{
    auto v = find(section, key);
    return v ? *v : fallback;
}

void Params::set(const std::string& section, const std::string& key, const std::string& value)
{
    for (auto& r : m_rows)
        if (r.section == section && r.key == key) {
            r.value = value;
            return;
        }
    m_rows.push_back({section, key, value});
}

// Example: "a\tb\tc\td" gives section a, key b and value "c\td", since only the first two tabs
// split the line.
ParamRow Params::parseLine(const std::string& line)
{
    const auto t1 = line.find('\t');
    if (t1 == std::string::npos)
        return {"", "", line};
    const auto t2 = line.find('\t', t1 + 1);
    if (t2 == std::string::npos)
        return {line.substr(0, t1), "", line.substr(t1 + 1)};
    return {line.substr(0, t1), line.substr(t1 + 1, t2 - t1 - 1), line.substr(t2 + 1)};
}

bool Params::read(const std::filesystem::path& file)
{
    // clear() also drops the unreadable mark left by an earlier read.
    clear();
    auto lines = platform::readTextLines(file);
    if (!lines) {
        std::error_code ec;
        // A failed existence check counts as present, so write() will not overwrite a file that
        // may exist until a later read clears the mark.
        if (std::filesystem::exists(file, ec) || ec) {
            m_unreadable = true;  // present but unreadable: leave it alone
            return false;
        }
        // The stream closes at the end of the branch, leaving an empty file; the table stays empty
        // and read() reports true.
        std::ofstream create(file, std::ios::binary);
        if (!create)
            return false;
        return true;
    }
    m_rows.reserve(lines->size());
    for (const auto& l : *lines)
        m_rows.push_back(parseLine(l));
    return true;
}

bool Params::write(const std::filesystem::path& file) const
{
    if (m_unreadable)
        return false;
    std::vector<std::string> lines;
    lines.reserve(m_rows.size());
    for (const auto& r : m_rows)
        lines.push_back(r.section + '\t' + r.key + '\t' + r.value);
    return platform::writeTextLines(file, lines);
}

}  // namespace shell
