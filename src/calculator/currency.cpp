/*
 * Keeps currency rates as units per euro, looked up by upper-cased code, and converts amounts to
 * and from euros rounded half-even to cents. buildCurrencyList starts from the fixed rates and
 * adds alternating code and rate lines. parseRateFeed checks a rate feed with a small XML reader
 * and takes the currency and rate attributes of its Cube elements; devisesLines writes those back
 * in the same alternating form that buildCurrencyList reads. Rates are read only as plain dotted
 * decimals above zero, in both the feed and the lines.
 */
#include "calculator/currency.h"

#include <charconv>
#include <cmath>

#include "platform/numtext.h"
#include "platform/text_util.h"

namespace calculator {

using platform::trimmed;

namespace {

// ASCII-only and independent of locale, so code comparison ignores case only for a-z; other bytes
// pass through unchanged.
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string upperCode(std::string_view code)
{
    std::string up(code);
    for (char& c : up)
        c = upper(c);
    return up;
}

// A rate as written in the feed and the file: digits with an optional "." fraction, above 0.
std::optional<double> readDotRate(std::string_view text)
{
    // The scan before from_chars refuses what from_chars would accept: signs, exponents, "inf",
    // "nan" and commas. "1.0842" reads, "1,0842" and "." are refused.
    text = trimmed(text);
    bool digit = false, point = false;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c == '.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    if (!digit)
        return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An overflowing digit string fails through ec; value <= 0 refuses "0" and "0.000".
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value <= 0)
        return std::nullopt;
    return value;
}

// Applied to raw feed codes before any upper-casing, so a feed code "usd" is dropped, while
// lookups through CurrencyRates ignore case.
bool isCurrencyCode(std::string_view code)
{
    if (code.size() != 3)
        return false;
    for (char c : code)
        if (c < 'A' || c > 'Z')
            return false;
    return true;
}

// --- A small well-formedness-checking XML reader ------------------------------------------
// Enough for the rate feed: declarations, comments, CDATA, a DOCTYPE, elements with quoted
// attributes and the predefined and numeric entities. It reports the start tags it meets.

struct Attribute {
    std::string name;
    std::string value;
};

struct StartTag {
    std::string name;
    std::vector<Attribute> attributes;
};

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Looser than XML names: any byte except whitespace and markup delimiters, including non-ASCII
// bytes.
bool isNameChar(char c)
{
    return !isSpace(c) && c != '<' && c != '>' && c != '/' && c != '=' && c != '"' && c != '\'' && c != '&' &&
           c != '\0';
}

// Encodes one code point as UTF-8 bytes; the caller has limited it to 1..0x10FFFF. For example,
// 0xE9 gives C3 A9.
void appendUtf8(std::string& out, unsigned long cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Replaces the entities of an attribute value or a text; false on an unknown or open one.
bool decodeEntities(std::string_view in, std::string* out)
{
    // With out null, only validation is done; the reader does this for element text, which it
    // never keeps.
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '&') {
            if (out)
                *out += in[i];
            continue;
        }
        // The entity runs to the next ';'. For example, "&amp;x" gives "&x".
        const std::size_t semi = in.find(';', i);
        if (semi == std::string_view::npos)
            return false;
        const std::string_view ent = in.substr(i + 1, semi - i - 1);
        std::string decoded;
        if (ent == "lt")
            decoded = "<";
        else if (ent == "gt")
            decoded = ">";
        else if (ent == "amp")
            decoded = "&";
        else if (ent == "quot")
            decoded = "\"";
        else if (ent == "apos")
            decoded = "'";
        else if (ent.size() > 1 && ent[0] == '#') {
            // "&#x41;" reads hex and "&#65;" decimal, both giving "A". An empty digit run,
            // trailing junk, 0 or a value above 0x10FFFF fails.
            const bool hex = ent[1] == 'x';
            const std::string_view digits = ent.substr(hex ? 2 : 1);
            unsigned long cp = 0;
            const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), cp, hex ? 16 : 10);
            if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || cp == 0 || cp > 0x10FFFF)
                return false;
            appendUtf8(decoded, cp);
        } else {
            return false;
        }
        if (out)
            *out += decoded;
        // Set to the ';' itself, so the loop's ++i resumes just after the entity.
        i = semi;
    }
    return true;
}

// A cursor m_i over a borrowed view, m_s, that must outlive the reader. read walks the text once,
// keeps a stack of open element names, and returns the first problem found.
class XmlReader {
public:
    explicit XmlReader(std::string_view text) : m_s(text)
    {
        // A UTF-8 byte order mark at the start is skipped, not treated as text outside the root.
        if (m_s.substr(0, 3) == "\xEF\xBB\xBF")
            m_i = 3;
    }

    // Calls onStart for every start tag; an empty text when the document is well formed,
    // else what is wrong.
    template <class OnStart>
    std::string read(OnStart onStart)
    {
        std::vector<std::string> open;
        // Set once the root element closes; any later element or DOCTYPE is then an error.
        bool rootDone = false;
        while (m_i < m_s.size()) {
            if (m_s[m_i] != '<') {
                // A text run extends to the next '<' or the end. Outside the root only whitespace
                // is allowed, and entities inside it are checked but discarded.
                const std::size_t next = std::min(m_s.find('<', m_i), m_s.size());
                const std::string_view text = m_s.substr(m_i, next - m_i);
                if (open.empty() && !trimmed(text).empty())
                    return "texte hors de l'élément racine";
                if (!decodeEntities(text, nullptr))
                    return "entité inconnue";
                m_i = next;
                continue;
            }
            const std::string_view rest = m_s.substr(m_i);
            if (rest.starts_with("<?")) {
                if (!skipPast("?>"))
                    return "déclaration inachevée";
            } else if (rest.starts_with("<!--")) {
                if (!skipPast("-->"))
                    return "commentaire inachevé";
            } else if (rest.starts_with("<![CDATA[")) {
                // CDATA content is skipped without a look inside, but is only allowed within the
                // root.
                if (open.empty())
                    return "CDATA hors de l'élément racine";
                if (!skipPast("]]>"))
                    return "section CDATA inachevée";
            } else if (rest.starts_with("<!DOCTYPE")) {
                // A DOCTYPE is accepted only before the root opens.
                if (!open.empty() || rootDone || !skipDoctype())
                    return "DOCTYPE invalide";
            } else if (rest.starts_with("</")) {
                m_i += 2;
                const std::string name = readName();
                skipSpaces();
                if (name.empty() || !take('>'))
                    return "balise de fin invalide";
                // An end tag must name the innermost open element: "<a><b></a>" fails here.
                if (open.empty() || open.back() != name)
                    return "balise de fin inattendue </" + name + ">";
                open.pop_back();
                rootDone = open.empty();
            } else {
                if (rootDone)
                    return "second élément racine";
                ++m_i;
                StartTag tag;
                tag.name = readName();
                if (tag.name.empty())
                    return "balise invalide";
                bool selfClosing = false;
                for (;;) {
                    // Each attribute must follow whitespace, so `<a x="1"y="2">` is refused at y.
                    const bool spaced = skipSpaces();
                    if (m_i >= m_s.size())
                        return "balise inachevée <" + tag.name;
                    if (take('>'))
                        break;
                    if (m_s.substr(m_i).starts_with("/>")) {
                        m_i += 2;
                        selfClosing = true;
                        break;
                    }
                    Attribute a;
                    a.name = readName();
                    skipSpaces();
                    if (!spaced || a.name.empty() || !take('='))
                        return "attribut invalide dans <" + tag.name + ">";
                    skipSpaces();
                    if (m_i >= m_s.size() || (m_s[m_i] != '"' && m_s[m_i] != '\''))
                        return "attribut sans guillemets dans <" + tag.name + ">";
                    const char quote = m_s[m_i++];
                    // The value runs to the next matching quote; a '<' inside it or a bad entity
                    // makes the tag invalid.
                    const std::size_t close = m_s.find(quote, m_i);
                    if (close == std::string_view::npos)
                        return "balise inachevée <" + tag.name;
                    const std::string_view raw = m_s.substr(m_i, close - m_i);
                    if (raw.find('<') != std::string_view::npos || !decodeEntities(raw, &a.value))
                        return "valeur d'attribut invalide dans <" + tag.name + ">";
                    m_i = close + 1;
                    tag.attributes.push_back(std::move(a));
                }
                // onStart sees each complete tag, with decoded attribute values, before its
                // children. A self-closing root also ends the document's single root.
                onStart(tag);
                if (selfClosing)
                    rootDone = open.empty();
                else
                    open.push_back(tag.name);
            }
        }
        // At the end, unclosed elements or a missing root are errors; an empty string means well
        // formed.
        if (!open.empty())
            return "document incomplet (<" + open.back() + "> non fermé)";
        if (!rootDone)
            return "document vide";
        return {};
    }

private:
    bool skipPast(std::string_view end)
    {
        const std::size_t at = m_s.find(end, m_i);
        if (at == std::string_view::npos)
            return false;
        m_i = at + end.size();
        return true;
    }

    // Starts after "<!". Bracket depth keeps a '>' inside an internal subset from ending the
    // DOCTYPE.
    bool skipDoctype()
    {
        int brackets = 0;
        for (std::size_t j = m_i + 2; j < m_s.size(); ++j) {
            if (m_s[j] == '[')
                ++brackets;
            else if (m_s[j] == ']')
                --brackets;
            else if (m_s[j] == '>' && brackets <= 0) {
                m_i = j + 1;
                return true;
            }
        }
        return false;
    }

    // Returns whether anything was skipped; read uses this to require space before an attribute.
    bool skipSpaces()
    {
        const std::size_t from = m_i;
        while (m_i < m_s.size() && isSpace(m_s[m_i]))
            ++m_i;
        return m_i > from;
    }

    bool take(char c)
    {
        if (m_i < m_s.size() && m_s[m_i] == c) {
            ++m_i;
            return true;
        }
        return false;
    }

    // Can return an empty name, which each caller turns into an error.
    std::string readName()
    {
        const std::size_t from = m_i;
        while (m_i < m_s.size() && isNameChar(m_s[m_i]))
            ++m_i;
        return std::string(m_s.substr(from, m_i - from));
    }

    std::string_view m_s;
    std::size_t m_i = 0;
};

// Drops a namespace prefix, so "p:Cube" counts as Cube.
std::string_view localName(std::string_view name)
{
    const std::size_t colon = name.rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

}  // namespace

// try_emplace keeps the first rate for a code in any letter case and returns false for a repeat.
// So a fixed rate wins over a file line with the same code.
bool CurrencyRates::add(std::string_view code, double unitsPerEuro)
{
    return m_rates.try_emplace(upperCode(code), unitsPerEuro).second;
}

std::optional<double> CurrencyRates::rate(std::string_view code) const
{
    const auto it = m_rates.find(upperCode(code));
    if (it == m_rates.end())
        return std::nullopt;
    return it->second;
}

// The fixed rates come first; with no lines, the list holds only them.
CurrencyList buildCurrencyList(const std::optional<std::vector<std::string>>& devisesLines)
{
    CurrencyList list;
    for (const FixedRate& f : kFixedRates) {
        list.codes.emplace_back(f.code);
        list.rates.add(f.code, f.unitsPerEuro);
    }
    if (!devisesLines)
        return list;
    const std::vector<std::string>& lines = *devisesLines;
    // Lines come in pairs: code, then rate. A blank code line is skipped along with its rate line.
    // A code with a missing or unreadable rate still enters codes, but gets no rate.
    for (std::size_t i = 0; i < lines.size(); i += 2) {
        const std::string_view code = trimmed(lines[i]);
        if (code.empty())
            continue;
        list.codes.emplace_back(code);
        if (i + 1 < lines.size())
            if (const auto rate = readDotRate(lines[i + 1]))
                list.rates.add(code, *rate);
    }
    return list;
}

// A NaN or non-positive rate is refused. Example: 10 € at 1.0842 gives 10.842, then 10.84.
std::optional<double> fromEuros(double euros, double unitsPerEuro)
{
    if (!(unitsPerEuro > 0))
        return std::nullopt;
    const double v = euros * unitsPerEuro;
    if (!std::isfinite(v))
        return std::nullopt;
    return platform::roundHalfEven(v, 2);
}

// Example: 100 units at 1.0842 gives 92.2330..., then 92.23.
std::optional<double> toEuros(double units, double unitsPerEuro)
{
    if (!(unitsPerEuro > 0))
        return std::nullopt;
    const double v = units / unitsPerEuro;
    if (!std::isfinite(v))
        return std::nullopt;
    return platform::roundHalfEven(v, 2);
}

FeedResult parseRateFeed(std::string_view xml)
{
    FeedResult result;
    CurrencyRates seen;
    XmlReader reader(xml);
    // Only the first currency and the first rate attribute of each Cube count. Cubes without both,
    // like a Cube that only groups others, are ignored.
    const std::string problem = reader.read([&](const StartTag& tag) {
        if (localName(tag.name) != "Cube")
            return;
        const std::string* code = nullptr;
        const std::string* rate = nullptr;
        for (const Attribute& a : tag.attributes) {
            if (a.name == "currency" && !code)
                code = &a.value;
            else if (a.name == "rate" && !rate)
                rate = &a.value;
        }
        if (!code || !rate)
            return;
        const std::string_view c = trimmed(*code);
        const std::string_view r = trimmed(*rate);
        const auto value = readDotRate(r);
        // seen keeps the first valid rate per code, so a later repeat of a code is dropped. The
        // trimmed rate text is kept as written, not reformatted.
        if (!isCurrencyCode(c) || !value || !seen.add(c, *value))
            return;
        result.rates.push_back({std::string(c), std::string(r)});
    });
    // On malformed XML, rates found before the problem are discarded too. A well-formed feed with
    // no usable Cube gives NoRates.
    if (!problem.empty()) {
        result.error = FeedError::BadXml;
        result.detail = "document XML invalide : " + problem;
        result.rates.clear();
    } else if (result.rates.empty()) {
        result.error = FeedError::NoRates;
        result.detail = "aucun cours dans le document";
    }
    return result;
}

// Writes each rate as a code line, then a rate line, the pairing buildCurrencyList reads back.
std::vector<std::string> devisesLines(const std::vector<FeedRate>& rates)
{
    std::vector<std::string> lines;
    lines.reserve(rates.size() * 2);
    for (const FeedRate& r : rates) {
        lines.push_back(r.code);
        lines.push_back(r.rateText);
    }
    return lines;
}

}  // namespace calculator
