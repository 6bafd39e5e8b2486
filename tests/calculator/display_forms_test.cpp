// The "Fixe" and "Scient" forms of keypad results.
#include <cmath>

#include <gtest/gtest.h>

#include "calculator/display_forms.h"
#include "platform/numtext.h"

namespace {

// A value with its expected Fixe and Scient texts, using a comma separator.
struct FormCase {
    double x;
    const char* fixe;
    const char* scient;
};

TEST(DisplayForms, FixeAndScientTexts)
{
    // Fixe keeps the separator even on whole numbers ("8,"). Scient puts one digit before the
    // separator and a signed exponent after it. Fixe shows 1e-25 as "0," because it lies beyond 20
    // decimals.
    const FormCase cases[] = {
        {8.0, "8,", "8,E+0"},
        {0.25, "0,25", "2,5E-1"},
        {-3.5, "-3,5", "-3,5E+0"},
        {1234.5, "1234,5", "1,2345E+3"},
        {1e20, "100000000000000000000,", "1,E+20"},
        {1.5e-7, "0,00000015", "1,5E-7"},
        {1.0 / 3.0, "0,333333333333333", "3,33333333333333E-1"},
        {0.1 + 0.2, "0,3", "3,E-1"},  // 15 significant digits hide the binary noise
        {0.0, "0,", "0,E+0"},
        {1e-25, "0,", "1,E-25"},  // beyond 20 decimals
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(calculator::formatFixe(c.x, ','), c.fixe);
        EXPECT_EQ(calculator::formatScient(c.x, ','), c.scient);
        // The readout reads its own texts back.
        const auto back = platform::readNumber(calculator::formatScient(c.x, ','));
        ASSERT_TRUE(back.has_value());
        EXPECT_NEAR(*back, c.x, std::abs(c.x) * 1e-14);
    }
}

TEST(DisplayForms, StandIsTheGeneralNumberFormat)
{
    // Stand drops the trailing separator and uses exponent form for 1e20.
    EXPECT_EQ(calculator::formatInMode(8.0, calculator::DisplayMode::Stand, ','), "8");
    EXPECT_EQ(calculator::formatInMode(1e20, calculator::DisplayMode::Stand, ','), "1E+20");
    EXPECT_EQ(calculator::formatInMode(8.0, calculator::DisplayMode::Fixe, '.'), "8.");
}

TEST(DisplayForms, NonFiniteValuesGiveNoText)
{
    // Infinity and NaN give an empty text.
    EXPECT_EQ(calculator::formatFixe(INFINITY, ','), "");
    EXPECT_EQ(calculator::formatScient(NAN, ','), "");
}

}  // namespace
