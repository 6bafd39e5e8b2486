// The keypad's function keys on the engine: exact quarter turns, computed values, failures
// that keep the readout, and the hand-over of the result to the engine.
#include "calculator/function_keys.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using calculator::DisplayMode;
using calculator::KeypadEngine;
using calculator::LastInput;

// Only the keys these tests press are named; each value is the key number passed to
// calculator::functionKey, and the numbers between them are left out.
enum Key { Sin = 0, Cos = 1, Tan = 2, Sec = 3, Cosec = 4, Cotan = 5, Sqrt = 6, Ln = 7, Exp = 8, Inv = 9,
           Square = 10, Percent = 11, Asin = 14, Asec = 15, Acos = 16, Acosec = 17, Atan = 18,
           Acotan = 19, Hsin = 20, Htan = 22, HAcos = 27, HAcotn = 30, Log = 32, Pow10 = 33, Fact = 34 };

// One key press: the angle unit and readout loaded first, the key, and the readout expected
// afterwards, where an empty shown text means the key gave no value.
struct KeyCase {
    const char* what;
    int angleUnit;  // 0 radians, 1 degrees, 2 grads
    const char* readout;
    int key;
    const char* shown;
};

// The comma is the decimal separator throughout, and setting last_input to Nums makes the readout
// count as a freshly typed number the key acts on.
KeypadEngine engineWith(int angleUnit, const std::string& readout)
{
    KeypadEngine e(',');
    e.load(',', angleUnit);
    e.readout = readout;
    e.last_input = LastInput::Nums;
    return e;
}

TEST(FunctionKeys, ExactQuarterTurnsAndComputedValues)
{
    // Exact quarter turns give exact 0, ±1 or ±Inf: 450° reduces to 90°, and -3600090° is -10000
    // turns less 90°, so it acts as 270°. The π key's full text counts as π, but a shorter π is
    // computed and shows its rounding error. n! of 5,7 shows 120, the factorial of 5.
    const KeyCase cases[] = {
        {"30° sin", 1, "30", Sin, "0,5"},
        {"90° tan", 1, "90", Tan, "Inf"},
        {"450° sin reduced to 90", 1, "450", Sin, "1"},
        {"-90° cos reduced to 270", 1, "-90", Cos, "0"},
        {"270° tan", 1, "270", Tan, "-Inf"},
        {"180° cosec", 1, "180", Cosec, "Inf"},
        {"270° sec", 1, "270", Sec, "Inf"},
        {"90° cotan", 1, "90", Cotan, "0"},
        {"-3600090° sin, many turns", 1, "-3600090", Sin, "-1"},
        {"300 gon sin", 2, "300", Sin, "-1"},
        {"200 gon cotan", 2, "200", Cotan, "Inf"},
        {"100 gon cos", 2, "100", Cos, "0"},
        {"π key text sin", 0, "3,1415926535897932", Sin, "0"},
        {"π key text cosec", 0, "3,1415926535897932", Cosec, "Inf"},
        {"π key text cos", 0, "3,1415926535897932", Cos, "-1"},
        {"π typed shorter is computed", 0, "3,14159265358979", Sin, "3,23108914886517E-15"},
        {"1 asin in degrees", 1, "1", Asin, "90"},
        {"1 acos in grads", 2, "0", Acos, "100"},
        {"1 atan in degrees", 1, "1", Atan, "45"},
        {"2 asec in degrees", 1, "2", Asec, "60"},
        {"2 acosec in degrees", 1, "2", Acosec, "30"},
        {"1 acotan in degrees", 1, "1", Acotan, "45"},
        {"n! of 5,7", 0, "5,7", Fact, "120"},
        {"log of 1000", 0, "1000", Log, "3"},
        {"10^x of 3", 0, "3", Pow10, "1000"},
        {"square root of 2", 0, "2", Sqrt, "1,4142135623731"},
        {"ln of e", 0, "2,71828182845905", Ln, "1"},
        {"e^x of 1", 0, "1", Exp, "2,71828182845905"},
        {"1/x of 4", 0, "4", Inv, "0,25"},
        {"x² of -3", 0, "-3", Square, "9"},
        {"% of 50", 0, "50", Percent, "0,5"},
        {"hsin of 1", 0, "1", Hsin, "1,1752011936438"},
        {"hacos of 1", 0, "1", HAcos, "0"},
    };
    // Each case gets a fresh engine, so no result carries over from one case to the next.
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        KeypadEngine e = engineWith(c.angleUnit, c.readout);
        calculator::functionKey(e, c.key);
        EXPECT_EQ(e.readout, c.shown);
    }
}

// Outside the function's domain the readout shows no value and the calculator holds none; a
// readout that is no number keeps its text.
TEST(FunctionKeys, FailuresShowNoValue)
{
    // Each failing key leaves the readout empty, except a non-numeric readout, which keeps its
    // text and still holds no value.
    const KeyCase cases[] = {
        {"1/x of 0", 0, "0", Inv, ""},
        {"root of a negative", 0, "-4", Sqrt, ""},
        {"ln of 0", 0, "0", Ln, ""},
        {"log of a negative", 0, "-1", Log, ""},
        {"asin of 2", 0, "2", Asin, ""},
        {"cosec of 0°", 1, "0", Cosec, ""},
        {"cotan of 0", 0, "0", Cotan, ""},
        {"htan past its range", 0, "1000", Htan, ""},
        {"hacotn inside (-1, 1)", 0, "0,5", HAcotn, ""},
        {"n! of 171", 0, "171", Fact, ""},
        {"n! of -1", 0, "-1", Fact, ""},
        {"e^x overflow", 0, "1000", Exp, ""},
        {"x² overflow", 0, "1E+200", Square, ""},
        {"unreadable readout", 0, "abc", Sin, "abc"},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        KeypadEngine e = engineWith(c.angleUnit, c.readout);
        // A held value of 7 lets the test see that the failure clears it.
        e.operand1 = 7;
        calculator::functionKey(e, c.key);
        EXPECT_EQ(e.readout, c.shown);
        EXPECT_TRUE(e.holdsNoValue());
        // Nothing to apply a key to: neither a function key nor an operator brings 7 back.
        calculator::functionKey(e, Square);
        e.operatorKey(1);
        e.operatorKey(calculator::kEqualsKey);
        EXPECT_EQ(e.readout, c.shown);
        e.digitKey(2);
        e.operatorKey(calculator::kEqualsKey);
        EXPECT_EQ(e.readout, "2");
    }
}

TEST(FunctionKeys, ResultBecomesTheRunningResultAndPendingOperationIsDropped)
{
    // 2 + 9 then the root: operand1 is 3; "=" shows 3, not 5.
    KeypadEngine e(',');
    e.load(',', 0);
    e.digitKey(2);
    e.operatorKey(1);
    e.digitKey(9);
    calculator::functionKey(e, Sqrt);
    EXPECT_EQ(e.readout, "3");
    EXPECT_EQ(e.operand1, 3.0);
    EXPECT_EQ(e.operand_count, 1);
    EXPECT_EQ(e.last_input, LastInput::Ops);
    EXPECT_FALSE(e.has_decimal);
    e.operatorKey(calculator::kEqualsKey);
    EXPECT_EQ(e.readout, "3");

    // √9 shows 3 without a separator, so has_decimal stays false; √2 shows decimals, so it becomes
    // true.
    KeypadEngine f = engineWith(0, "2");
    calculator::functionKey(f, Sqrt);
    EXPECT_TRUE(f.has_decimal);
}

// "Inf" at a quarter turn is shown as the key's exact text, and is no value to go on from.
TEST(FunctionKeys, InfinityIsNoValue)
{
    // tan 90° shows "Inf", but + cannot use it as a value; typing 1 and = starts afresh and shows
    // 1.
    KeypadEngine e = engineWith(1, "90");
    e.operand1 = 7;
    calculator::functionKey(e, Tan);
    EXPECT_EQ(e.readout, "Inf");
    EXPECT_TRUE(e.holdsNoValue());
    e.operatorKey(1);
    EXPECT_EQ(e.readout, "Inf");
    e.digitKey(1);
    e.operatorKey(calculator::kEqualsKey);
    EXPECT_EQ(e.readout, "1");
}

TEST(FunctionKeys, ResultsFollowTheDisplayMode)
{
    // Fixe mode keeps the trailing separator, as in "1,", and Scient mode writes log 100 as
    // "2,E+0".
    KeypadEngine e = engineWith(1, "90");
    e.display_mode = DisplayMode::Fixe;
    calculator::functionKey(e, Sin);
    EXPECT_EQ(e.readout, "1,");
    KeypadEngine s = engineWith(0, "100");
    s.display_mode = DisplayMode::Scient;
    calculator::functionKey(s, Log);
    EXPECT_EQ(s.readout, "2,E+0");
}

TEST(FunctionKeys, TapeGetsTheResultButNotAnUnchangedValue)
{
    std::vector<std::string> tape;
    KeypadEngine e(',');
    e.load(',', 0);
    // Only the second handler is set, and it appends each line written to the tape: √16 writes 4,
    // then 4 % writes 0,04.
    e.setEvents({{}, [&tape](const std::string& line) { tape.push_back(line); }});
    e.readout = "16";
    calculator::functionKey(e, Sqrt);
    calculator::functionKey(e, Percent);
    e.readout = "1";
    calculator::functionKey(e, Square);  // 1² = 1: equal to its operand, not written
    EXPECT_EQ(tape, (std::vector<std::string>{"4", "0,04"}));
}

TEST(FunctionKeys, HugeAnglesReduceWithoutLooping)
{
    // These degree angles are up to the largest double, 1,79769313486231E+308; the sine must still
    // come back as a readable value within [-1, 1].
    for (const char* text : {"1E+300", "-1E+300", "1,79769313486231E+308"}) {
        SCOPED_TRACE(text);
        KeypadEngine e = engineWith(1, text);
        calculator::functionKey(e, Sin);
        const auto v = e.readoutValue();
        ASSERT_TRUE(v.has_value());
        EXPECT_LE(std::fabs(*v), 1.0);
    }
}

}  // namespace
