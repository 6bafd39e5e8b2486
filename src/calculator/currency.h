// Currency rates in units per euro: the twelve fixed former euro-area rates, the rates file
// "devises.dat", conversions, and the daily euro reference-rate feed (XML) read into rates.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace calculator {

struct FixedRate {
    const char* code;
    double unitsPerEuro;
};

// Irrevocable conversion rates of the former euro-area currencies, in list order.
inline constexpr std::array<FixedRate, 12> kFixedRates{{
    {"FRF", 6.55957},
    {"BEF", 40.3399},
    {"ATS", 13.7603},
    {"DEM", 1.95583},
    {"ESP", 166.386},
    {"FIM", 5.94573},
    {"IEP", 0.787564},
    {"ITL", 1936.27},
    {"LUF", 40.3399},
    {"NLG", 2.20371},
    {"PTE", 200.482},
    {"GRD", 340.75},
}};

inline constexpr const char* kDefaultCurrencyCode = "FRF";
inline constexpr double kDefaultCurrencyRate = 6.55957;

// Rates by code, compared without regard to case; the first entry of a code wins.
class CurrencyRates {
public:
    // False (and nothing changes) when the code is already there.
    bool add(std::string_view code, double unitsPerEuro);
    std::optional<double> rate(std::string_view code) const;
    std::size_t size() const { return m_rates.size(); }

private:
    std::unordered_map<std::string, double> m_rates;  // by upper-cased code
};

// What the currency list shows and the rates behind it.
struct CurrencyList {
    std::vector<std::string> codes;  // list entries; a code of the file equal to a fixed one shows twice
    CurrencyRates rates;
};

// The fixed rates, then the (code, rate) line pairs of "devises.dat" in file order (rates
// written with "." as decimal point). An unpaired last code is listed without a rate; a rate
// that does not read keeps its code out of the table. No file: the fixed rates only.
CurrencyList buildCurrencyList(const std::optional<std::vector<std::string>>& devisesLines);

// amount x rate and amount / rate, rounded to cents halves to even. Empty when the rate is not
// above 0 (a default rate of 0 read from the settings converts to no 0) or the result is not
// finite.
std::optional<double> fromEuros(double euros, double unitsPerEuro);
std::optional<double> toEuros(double units, double unitsPerEuro);

struct FeedRate {
    std::string code;      // three letters A-Z
    std::string rateText;  // as the feed gives it, "." as decimal point
};

enum class FeedError { None, BadXml, NoRates };

struct FeedResult {
    FeedError error = FeedError::None;
    std::string detail;  // what went wrong, for the message box (French)
    std::vector<FeedRate> rates;
};

// Reads the daily reference-rate document: every `Cube` element (any namespace prefix) with
// a `currency` attribute, in document order, the first rate of a code kept. Entries whose code
// is not three letters A-Z or whose rate is not a positive "." number are left out. The whole
// document must be well-formed XML (a truncated download is BadXml); no usable rate is NoRates.
FeedResult parseRateFeed(std::string_view xml);

// The lines of "devises.dat" for the rates: code, rate text, code, rate text...
std::vector<std::string> devisesLines(const std::vector<FeedRate>& rates);

}  // namespace calculator
