/*
 * Searches postcode lines by code prefix or, when the code is blank, by town prefix, after folding
 * both to unaccented upper case. Each line splits by UTF-8 code points into a five-character code
 * and a 45-character town, and text after the town may give the place's own department. That
 * department, else the code, picks the table row for the name and region.
 */
#include "calculator/postcodes.h"

#include "platform/text_util.h"

namespace calculator {

using platform::trimmed;

namespace {

// The digits at the start of the text as a number (VB Val of a short digit field).
int leadingDigits(std::string_view s)
{
    // Reads digits up to the first non-digit; empty text or text led by a non-digit gives 0, so
    // "2A" reads as 2.
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            break;
        v = v * 10 + (c - '0');
    }
    return v;
}

// The department number after the 45-character town: two or three digits, or Corsica's "2A"
// and "2B"; else none (the rest of a longer town name).
std::string_view ownDepartement(std::string_view afterTown)
{
    // Once trimmed, an own department reads "74" or "2A"; a town cut at 45 characters leaves
    // letters here, which give none.
    const std::string_view d = trimmed(afterTown);
    if (d == "2A" || d == "2B")
        return d;
    if (d.size() < 2 || d.size() > 3)
        return {};
    for (char c : d)
        if (c < '0' || c > '9')
            return {};
    return d;
}

// Base letters of U+00C0 .. U+00FF ('*' marks the ligature and the signs without one).
constexpr const char* kLatin1Base = "AAAAAA*CEEEEIIIIDNOOOOO*OUUUUYTSAAAAAA*CEEEEIIIIDNOOOOO*OUUUUYTY";

}  // namespace

std::string foldForSearch(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            out += (b >= 'a' && b <= 'z') ? static_cast<char>(b - 'a' + 'A') : static_cast<char>(b);
            continue;
        }
        // Two-byte UTF-8 sequences led by 0xC3 or 0xC5 are decoded: 0xC3 0xA9 gives (0x03 << 6) |
        // 0x29 = 0xE9, table index 0x29. A 0xC5 lead reaches 0x140..0x17F, of which only 0x152,
        // 0x153 and 0x178 are folded.
        if ((b == 0xC3 || b == 0xC5) && i + 1 < text.size()) {
            const auto c = static_cast<unsigned char>(text[i + 1]);
            const unsigned cp = ((b & 0x1Fu) << 6) | (c & 0x3Fu);
            if (cp >= 0xC0 && cp <= 0xFF) {
                const char base = kLatin1Base[cp - 0xC0];
                if (cp == 0xC6 || cp == 0xE6)
                    out += "AE";
                else if (base != '*')
                    out += base;
                else
                    out.append(text.substr(i, 2));
                ++i;
                continue;
            }
            if (cp == 0x152 || cp == 0x153) {
                out += "OE";
                ++i;
                continue;
            }
            if (cp == 0x178) {
                out += 'Y';
                ++i;
                continue;
            }
        }
        // Any other byte is copied unchanged, including both bytes of an unmatched sequence over
        // two iterations.
        out += static_cast<char>(b);
    }
    return out;
}

std::string utf8Left(std::string_view text, int count)
{
    std::size_t end = 0;
    int seen = 0;
    while (end < text.size()) {
        // Only lead bytes (not 10xxxxxx) are counted, and the loop stops at the lead byte after
        // the count-th one, so the last code point keeps its continuation bytes.
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80) {
            if (seen == count)
                break;
            ++seen;
        }
        ++end;
    }
    return std::string(text.substr(0, end));
}

int departementRow(std::string_view code)
{
    // The Corsican codes are checked first, since leadingDigits would read both as 2.
    if (code.starts_with("2A"))
        return shell::kCorseDuSudRow;
    if (code.starts_with("2B"))
        return shell::kHauteCorseRow;
    const int d = leadingDigits(code.substr(0, 2));
    if (d == 98)
        return 102;
    // Overseas codes need three digits: "971" gives 971 - 875 = 96 and "976" gives 101.
    if (d == 97)
        return leadingDigits(code.substr(0, 3)) - 875;
    return d;
}

std::string departementText(std::string_view code)
{
    // "75001" gives "75", "97100" gives "971", and "2A" reads as 2 and keeps "2A".
    return std::string(code.substr(0, leadingDigits(code.substr(0, 2)) < 97 ? 2 : 3));
}

std::vector<PostcodeHit> searchPostcodes(const std::vector<std::string>& lines, std::string_view code,
                                         std::string_view town, const DepartementTable& departements)
{
    std::vector<PostcodeHit> hits;
    code = trimmed(code);
    town = trimmed(town);
    const bool byCode = !code.empty();
    if (!byCode && town.empty())
        return hits;
    const std::string wanted = foldForSearch(byCode ? code : town);

    for (const std::string& line : lines) {
        const std::string lineCode = utf8Left(line, 5);
        // The byte lengths of the cut code and town locate the rest, so multi-byte characters in
        // either stay whole.
        const std::string_view rest = std::string_view(line).substr(lineCode.size());
        const std::string lineTown = utf8Left(rest, kTownWidth);
        if (!foldForSearch(byCode ? lineCode : lineTown).starts_with(wanted))
            continue;
        PostcodeHit hit;
        hit.code = lineCode;
        hit.town = std::string(trimmed(lineTown));
        const std::string_view own = ownDepartement(rest.substr(lineTown.size()));
        const std::string_view departement = own.empty() ? std::string_view(lineCode) : own;
        // Only rows 1..102 and Corsica's two hold departments; any other number reads nothing.
        const int row = departementRow(departement);
        std::string name;
        if ((row >= 1 && row <= 102) || row == shell::kCorseDuSudRow || row == shell::kHauteCorseRow) {
            const shell::Departement& d = departements[static_cast<std::size_t>(row)];
            name = std::string(trimmed(utf8Left(d.name, kDepartementWidth)));
            hit.region = std::string(trimmed(utf8Left(d.region, kDepartementWidth)));
        }
        hit.departement = departementText(departement) + " " + name;
        hits.push_back(std::move(hit));
    }
    return hits;
}

}  // namespace calculator
