/*
 * Checks three steps of the currency feature: building the list of codes and rates, converting
 * amounts to and from euros with rounding to cents, and reading the rate feed's XML.
 * buildCurrencyList puts the twelve fixed rates first, then appends alternating code and rate
 * lines from an optional file. Rate lookups ignore case and keep the first rate seen for each
 * code. parseRateFeed returns an error kind, a detail text and the currency Cubes in order.
 * devisesLines turns those Cubes back into the alternating line form that buildCurrencyList reads.
 */
#include "calculator/currency.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

using calculator::FeedError;

// A daily feed as the bank publishes it: an envelope, a dated Cube, one Cube per currency.
constexpr const char* kDailyFeed = R"(<?xml version="1.0" encoding="UTF-8"?>
<gesmes:Envelope xmlns:gesmes="http://www.gesmes.org/xml/2002-08-01" xmlns="http://www.ecb.int/vocabulary/2002-08-01/eurofxref">
	<gesmes:subject>Reference rates</gesmes:subject>
	<gesmes:Sender>
		<gesmes:name>European Central Bank</gesmes:name>
	</gesmes:Sender>
	<Cube>
		<Cube time='2024-05-17'>
			<Cube currency='USD' rate='1.0866'/>
			<Cube currency='JPY' rate='169.07'/>
			<Cube currency='GBP' rate='0.85500'/>
			<Cube currency='CHF' rate='0.9874'/>
		</Cube>
	</Cube>
</gesmes:Envelope>
)";

TEST(CurrencyList, FreshInstallListsTheTwelveFixedRates)
{
    // nullopt stands for no file, so only the fixed codes are listed, from FRF to GRD.
    const auto list = calculator::buildCurrencyList(std::nullopt);
    ASSERT_EQ(list.codes.size(), 12u);
    EXPECT_EQ(list.codes.front(), "FRF");
    EXPECT_EQ(list.codes.back(), "GRD");
    EXPECT_DOUBLE_EQ(*list.rates.rate("frf"), 6.55957);  // codes compare without case
    EXPECT_DOUBLE_EQ(*list.rates.rate("DEM"), 1.95583);
    EXPECT_FALSE(list.rates.rate("USD"));
}

TEST(CurrencyList, FileRatesFollowTheFixedOnes)
{
    // A fixed code in the file keeps its fixed rate but shows twice; a repeated code keeps
    // its first rate; an unpaired last code is listed without a rate.
    const std::vector<std::string> lines{"USD", "1.0866", "DEM", "2.5", "usd", "9", "JPY", "oops", "CHF"};
    const auto list = calculator::buildCurrencyList(lines);
    const std::vector<std::string> expected{"FRF", "BEF", "ATS", "DEM", "ESP", "FIM", "IEP", "ITL", "LUF",
                                            "NLG", "PTE", "GRD", "USD", "DEM", "usd", "JPY", "CHF"};
    EXPECT_EQ(list.codes, expected);
    EXPECT_DOUBLE_EQ(*list.rates.rate("USD"), 1.0866);
    EXPECT_DOUBLE_EQ(*list.rates.rate("DEM"), 1.95583);
    EXPECT_FALSE(list.rates.rate("JPY"));
    EXPECT_FALSE(list.rates.rate("CHF"));
}

TEST(CurrencyList, LargeFileKeepsTheFirstRateOfEachCode)
{
    // Code C<i> gets rate i+1.5, so C7 holds 8.5 and C79999 holds 80000.5.
    constexpr int kCodes = 80000;
    std::vector<std::string> lines;
    for (int i = 0; i < kCodes; ++i) {
        lines.push_back("C" + std::to_string(i));
        lines.push_back(std::to_string(i + 1) + ".5");
    }
    lines.insert(lines.end(), {"c7", "99", "frf", "1"});  // codes met before, in lower case
    const calculator::CurrencyList list = calculator::buildCurrencyList(lines);
    // Codes count every listing, including the two repeats. Rates count each code once, because c7
    // and frf were already present in other case.
    EXPECT_EQ(list.codes.size(), calculator::kFixedRates.size() + kCodes + 2);
    EXPECT_EQ(list.rates.size(), calculator::kFixedRates.size() + kCodes);
    EXPECT_EQ(list.rates.rate("c7"), 8.5);
    EXPECT_EQ(list.rates.rate("C79999"), 80000.5);
    EXPECT_EQ(list.rates.rate("Frf"), 6.55957);
    EXPECT_FALSE(list.rates.rate("C80000").has_value());
}

TEST(CurrencyConversion, RoundsToCentsHalvesToEven)
{
    struct Case {
        const char* what;
        double amount, rate;
        bool toEuros;
        double expected;
    };
    // Traces: 100 × 6.55957 = 655.957, rounded to 655.96. 655.96 / 6.55957 ≈ 100.0006, rounded to
    // 100. 10 / 1.95583 ≈ 5.1129, rounded to 5.11. Both half-cent cases go to the even cent.
    const Case cases[] = {
        {"100 euros in francs", 100, 6.55957, false, 655.96},
        {"655,96 francs in euros", 655.96, 6.55957, true, 100},
        {"a half cent goes to even (0,125)", 0.125, 1, false, 0.12},
        {"a half cent goes to even (0,135)", 0.135, 1, false, 0.14},
        {"10 marks in euros", 10, 1.95583, true, 5.11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto v = c.toEuros ? calculator::toEuros(c.amount, c.rate) : calculator::fromEuros(c.amount, c.rate);
        ASSERT_TRUE(v);
        EXPECT_DOUBLE_EQ(*v, c.expected);
    }
    // A rate that is not above 0 (a setting edited by hand) converts to nothing, neither 0
    // nor a negative amount.
    for (const double rate : {0.0, -6.55957, std::nan("")}) {
        SCOPED_TRACE(rate);
        EXPECT_FALSE(calculator::toEuros(5, rate));
        EXPECT_FALSE(calculator::fromEuros(5, rate));
    }
}

TEST(RateFeed, ReadsEveryCurrencyCubeInOrder)
{
    // Rates come back in document order, and rateText keeps the attribute text verbatim, including
    // trailing zeros.
    const auto feed = calculator::parseRateFeed(kDailyFeed);
    ASSERT_EQ(feed.error, FeedError::None) << feed.detail;
    ASSERT_EQ(feed.rates.size(), 4u);
    EXPECT_EQ(feed.rates[0].code, "USD");
    EXPECT_EQ(feed.rates[0].rateText, "1.0866");
    EXPECT_EQ(feed.rates[2].rateText, "0.85500");  // kept exactly as written
    EXPECT_EQ(calculator::devisesLines(feed.rates),
              (std::vector<std::string>{"USD", "1.0866", "JPY", "169.07", "GBP", "0.85500", "CHF", "0.9874"}));
}

TEST(RateFeed, KeepsTheFirstRateOfACodeAndOnlyValidEntries)
{
    // Trace: USD kept; "usd" dropped as a repeat that differs only in case; USDX (four letters),
    // "1,95" (comma) and -3 dropped; ZAR kept despite its separate closing tag; the Cube without a
    // currency and the non-Cube Rate element ignored.
    const auto feed = calculator::parseRateFeed(R"(<?xml version="1.0"?>
<!-- daily file --><Envelope><Cube><Cube time="2024-05-17">
  <Cube currency="USD" rate="1.08"/>
  <Cube currency="usd" rate="2"/>
  <Cube currency="USDX" rate="1"/>
  <Cube currency="BGN" rate="1,95"/>
  <Cube currency="HUF" rate="-3"/>
  <Cube currency="ZAR" rate="19.7"></Cube>
  <Cube rate="5"/>
  <Rate currency="SEK" rate="11.6"/>
</Cube></Cube></Envelope>)");
    ASSERT_EQ(feed.error, FeedError::None) << feed.detail;
    ASSERT_EQ(feed.rates.size(), 2u);
    EXPECT_EQ(feed.rates[0].code, "USD");
    EXPECT_EQ(feed.rates[0].rateText, "1.08");
    EXPECT_EQ(feed.rates[1].code, "ZAR");
}

TEST(RateFeed, RejectsDocumentsThatAreNotWholeOrHoldNoRate)
{
    struct Case {
        const char* what;
        std::string xml;
        FeedError error;
    };
    // Each truncated case cuts the valid daily feed, so only the cut makes it fail.
    const std::string whole = kDailyFeed;
    const Case cases[] = {
        {"truncated in the middle of the currency list", whole.substr(0, whole.find("JPY")), FeedError::BadXml},
        {"truncated before the envelope closes", whole.substr(0, whole.rfind("</gesmes")), FeedError::BadXml},
        {"empty body", "", FeedError::BadXml},
        {"an HTML error page", "<html><body><p>Service unavailable<br></p></body></html>", FeedError::BadXml},
        {"plain text", "Not Found", FeedError::BadXml},
        {"crossed tags", "<a><Cube currency='USD' rate='1'></a></Cube>", FeedError::BadXml},
        {"unquoted attribute", "<a><Cube currency=USD rate='1'/></a>", FeedError::BadXml},
        {"unknown entity", "<a><Cube currency='US&x;' rate='1'/></a>", FeedError::BadXml},
        {"two roots", "<a/><b/>", FeedError::BadXml},
        {"well formed without a currency", "<Envelope><Cube><Cube time='2024-05-17'/></Cube></Envelope>",
         FeedError::NoRates},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto feed = calculator::parseRateFeed(c.xml);
        EXPECT_EQ(feed.error, c.error) << feed.detail;
        // Every failure returns no rates at all and a non-empty detail. BadXml means not
        // well-formed; NoRates means well-formed but with no currency Cube.
        EXPECT_TRUE(feed.rates.empty());
        EXPECT_FALSE(feed.detail.empty());
    }
}

TEST(RateFeed, DecodesEntitiesAndSkipsDeclarations)
{
    // Exercises a byte-order mark, an XML declaration, a DOCTYPE with an internal subset, named
    // and numeric character references, CDATA and text. &#85; is 'U', so the currency decodes to
    // USD.
    const auto feed = calculator::parseRateFeed(
        "\xEF\xBB\xBF<?xml version='1.0'?><!DOCTYPE x [<!ELEMENT x ANY>]><x a='&lt;&amp;&#65;&#x42;'>"
        "<![CDATA[<not a tag>]]>text<Cube currency='&#85;SD' rate=\"1.5\"/></x>");
    ASSERT_EQ(feed.error, FeedError::None) << feed.detail;
    ASSERT_EQ(feed.rates.size(), 1u);
    EXPECT_EQ(feed.rates[0].code, "USD");
}

}  // namespace
