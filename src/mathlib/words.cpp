/*
 * Writes an amount of money in words as on a cheque, in French or in English. Each entry point
 * checks the range and handles a negative amount by calling itself on the magnitude. It then
 * splits the amount into millions, thousands, units and hundredths with split. It writes each
 * three-digit group with centaines_lettres or hundreds_words, which take 0 to 99 from motsFrancais
 * or englishWords, and skips a group that comes out as zero. Every group text starts with a space,
 * so the pieces are joined as they are, and capitalised trims the first blank.
 */
#include "mathlib/words.h"

#include <array>
#include <cmath>

#include "platform/text_util.h"

namespace mathlib {

using platform::trimSpaces;

namespace {

// Indexed by the digit itself; kDix and kTeens are indexed by the number minus 10.
constexpr std::array<const char*, 10> kChiffres = {"zéro", "un",  "deux", "trois", "quatre",
                                                   "cinq", "six", "sept", "huit",  "neuf"};
constexpr std::array<const char*, 10> kDix = {"dix",    "onze",     "douze",    "treize",
                                              "quatorze", "quinze", "seize",    "dix-sept",
                                              "dix-huit", "dix-neuf"};
constexpr std::array<const char*, 10> kDigits = {"zero", "one", "two",   "three", "four",
                                                 "five", "six", "seven", "eight", "nine"};
constexpr std::array<const char*, 10> kTeens = {"ten",      "eleven",  "twelve",    "thirteen",
                                                "fourteen", "fifteen", "sixteen",   "seventeen",
                                                "eighteen", "nineteen"};
// Tens 20 to 90; the English table keeps its historical spelling "fourty".
constexpr std::array<const char*, 10> kDizaines = {"", "", "vingt", "trente", "quarante",
                                                   "cinquante", "soixante", "", "", ""};
constexpr std::array<const char*, 10> kTens = {"", "", "twenty", "thirty", "fourty",
                                               "fifty", "sixty", "seventy", "eighty", "ninety"};

// True when trimSpaces leaves nothing, so a unit or subunit made only of blanks takes no plural
// "s".
bool isBlank(const std::string& s)
{
    return trimSpaces(s).empty();
}

// Lowers only an ASCII capital. It is applied to the capitalised result of the recursive call for
// a negative amount, so "Deux" reads "deux" after "Moins ".
std::string lowerFirst(std::string s)
{
    if (!s.empty() && s[0] >= 'A' && s[0] <= 'Z')
        s[0] = static_cast<char>(s[0] - 'A' + 'a');
    return s;
}

std::string capitalised(std::string s)
{
    // Trimming removes the leading space that every group text carries; " mille un euros" becomes
    // "Mille un euros".
    s = trimSpaces(s);
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z')
        s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}

// Words of 0 to 99.
std::string motsFrancais(int r)
{
    if (r < 10)
        return kChiffres[static_cast<std::size_t>(r)];
    if (r < 20)
        return kDix[static_cast<std::size_t>(r - 10)];
    // 20 to 69 come from kDizaines: 21 gives "vingt et un", 45 gives "quarante-cinq" and 60 gives
    // "soixante".
    if (r < 70) {
        const std::string tens = kDizaines[static_cast<std::size_t>(r / 10)];
        const int unit = r % 10;
        if (unit == 0)
            return tens;
        if (unit == 1)
            return tens + " et un";
        return tens + "-" + chiffre_lettres(unit);
    }
    // 70 to 99 are built on 60 and 80, whose kDizaines slots are empty. 72 gives "soixante-" +
    // "douze", 81 gives "quatre-vingt-un" and 91 gives "quatre-vingt-onze"; only 80 itself takes
    // the "s".
    if (r == 70)
        return "soixante-dix";
    if (r == 71)
        return "soixante et onze";
    if (r < 80)
        return "soixante-" + motsFrancais(r - 60);
    if (r == 80)
        return "quatre-vingts";
    return "quatre-vingt-" + motsFrancais(r - 80);
}

std::string englishWords(int r)
{
    if (r < 10)
        return kDigits[static_cast<std::size_t>(r)];
    if (r < 20)
        return kTeens[static_cast<std::size_t>(r - 10)];
    // 42 gives "fourty" + " " + "two".
    const std::string tens = kTens[static_cast<std::size_t>(r / 10)];
    const int unit = r % 10;
    if (unit == 0)
        return tens;
    return tens + " " + digit_word(unit);
}

// Millions, thousands, units and hundredths of an amount in [0, 999999999.99].
struct Groups {
    int millions = 0;
    int thousands = 0;
    int units = 0;
    int hundredths = 0;
    double whole = 0;
};

Groups split(double amount)
{
    // Groups are peeled off by subtraction. For 1234.5: millions 0, thousands 1, units 234,
    // remainder 0,5, hundredths 50, whole 1234. Both callers have already limited the amount to
    // the range and made it non-negative.
    Groups g;
    g.whole = std::floor(amount);
    g.millions = static_cast<int>(std::floor(amount / 1000000));
    double r = amount - g.millions * 1000000.0;
    g.thousands = static_cast<int>(std::floor(r / 1000));
    r -= g.thousands * 1000.0;
    g.units = static_cast<int>(std::floor(r));
    r -= g.units;
    g.hundredths = static_cast<int>(std::nearbyint(r * 100));  // halves to even
    return g;
}

}  // namespace

std::string chiffre_lettres(int d)
{
    return d >= 0 && d <= 9 ? kChiffres[static_cast<std::size_t>(d)] : "";
}

std::string digit_word(int d)
{
    return d >= 0 && d <= 9 ? kDigits[static_cast<std::size_t>(d)] : "";
}

std::string centaines_lettres(int n, bool beforeThousand)
{
    if (n < 0 || n > 999)
        return {};
    std::string s;
    const int h = n / 100;
    const std::string hw = chiffre_lettres(h);
    const int r = n - 100 * h;
    // "un" is dropped before "cent", and "cents" takes its "s" only for a round hundred not
    // followed by mille. 200 gives " deux cents", 200 before a thousand gives " deux cent", and
    // 101 gives " cent un".
    if (hw != "zéro") {
        if (hw != "un")
            s += " " + hw;
        s += " cent";
        if (hw != "un" && r == 0 && !beforeThousand)
            s += "s";
    }
    // A zero tens part is left out after a hundred. It is written as " zéro" only when the whole
    // group is 0, which the callers test to skip the group.
    const std::string t = motsFrancais(r);
    if (t != "zéro" || s.empty())
        s += " " + t;
    return s;
}

std::string hundreds_words(int n)
{
    if (n < 0 || n > 999)
        return {};
    // Works as centaines_lettres does, but without any plural: 305 gives " three hundred five" and
    // 0 gives " zero".
    std::string s;
    const int h = n / 100;
    const std::string hw = digit_word(h);
    if (hw != "zero") {
        if (hw != "one")
            s += " " + hw;
        s += " hundred";
    }
    const std::string t = englishWords(n - 100 * h);
    if (t != "zero" || s.empty())
        s += " " + t;
    return s;
}

std::string en_lettres(double amount, const std::string& unit, const std::string& subunit)
{
    if (!std::isfinite(amount) || amount > 999999999.99 || amount < -999999999.99)
        return "Chiffre trop grand !";
    if (amount < 0)
        return "Moins " + lowerFirst(en_lettres(-amount, unit, subunit));
    const Groups g = split(amount);
    std::string s;
    std::string w = centaines_lettres(g.millions, false);
    if (trimSpaces(w) != "zéro") {
        s += w + " million";
        if (trimSpaces(w) != "un")
            s += "s";
        // " de" follows the millions when no other group comes before the unit: 2000000 with
        // "euro" gives "Deux millions de euros".
        if (g.thousands == 0 && g.units == 0)
            s += " de";
    }
    w = centaines_lettres(g.thousands, true);
    // One thousand is "mille" alone. beforeThousand keeps the group free of the plural "s", as in
    // "deux cent mille".
    if (trimSpaces(w) != "zéro")
        s += (trimSpaces(w) == "un" ? std::string() : w) + " mille";
    w = centaines_lettres(g.units, false);
    if (trimSpaces(w) != "zéro")
        s += w;
    if (s.empty())
        s = "zéro";
    if (!unit.empty()) {
        s += " " + unit;
        // The plural comes from the whole part: 1,5 gives "un euro" and 2 gives "deux euros".
        if (!isBlank(unit) && g.whole > 1)
            s += "s";
    }
    w = centaines_lettres(g.hundredths, false);
    if (trimSpaces(w) != "zéro") {
        // w carries its own leading space. For 1234.5 with "euro" and "centime" this gives "Mille
        // deux cent trente-quatre euros et cinquante centimes".
        s += " et" + w;
        if (!subunit.empty())
            s += " " + subunit;
        if (!isBlank(subunit) && g.hundredths > 1)
            s += "s";
    }
    return capitalised(s);
}

std::string in_words(double amount, const std::string& unit, const std::string& subunit)
{
    if (!std::isfinite(amount) || amount > 999999999.99 || amount < -999999999.99)
        return "Number too large !";
    if (amount < 0)
        return "Minus " + lowerFirst(in_words(-amount, unit, subunit));
    const Groups g = split(amount);
    std::string s;
    std::string w = hundreds_words(g.millions);
    if (trimSpaces(w) != "zero") {
        s += w + " million";
        if (trimSpaces(w) != "one")
            s += "s";
    }
    w = hundreds_words(g.thousands);
    if (trimSpaces(w) != "zero")
        s += (trimSpaces(w) == "one" ? std::string() : w) + " thousand";
    w = hundreds_words(g.units);
    if (trimSpaces(w) != "zero")
        s += w;
    if (s.empty())
        s = "zero";
    if (!unit.empty())
        s += " " + unit;
    w = hundreds_words(g.hundredths);
    if (trimSpaces(w) != "zero") {
        s += " and" + w;
        if (!subunit.empty())
            s += " " + subunit;
    }
    return capitalised(s);
}

}  // namespace mathlib
