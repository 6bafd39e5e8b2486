// Key sequences on the keypad engine, with a decimal comma.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calculator/keypad_engine.h"
#include "platform/numtext.h"

// Named: its helpers share names with other tests compiled in the same batch.
namespace keypad_engine_test {

using calculator::KeypadEngine;
using calculator::LastInput;

// Drives an engine with a sequence of key names separated by blanks:
//   digits and "," press digit and separator keys one by one ("78,5");
//   / + x - = ^ are the operator keys; "+/-", "e", "pi", "+1", "-1", "fsi", "STO", "RCL",
//   "S+", "S-", "CM", "<", ">" the other keys; "CE@t" presses CE/C at second t;
//   "type:T" types T into the readout (replacing its selected text), "enter" presses Enter,
//   "blur" moves the focus away from the readout, "set:T" writes T into the readout.
struct Driver {
    KeypadEngine engine{','};
    std::vector<std::string> tape;
    int messages = 0;
    std::mt19937 rng{12345};

    Driver()
    {
        engine.setEvents({[this] { ++messages; }, [this](const std::string& l) { tape.push_back(l); }});
    }

    void press(const std::string& keys)
    {
        std::istringstream in(keys);
        std::string k;
        while (in >> k)
            key(k);
    }

    void key(const std::string& k)
    {
        static const std::string ops = "/+x-=^";
        if (k.rfind("CE@", 0) == 0)
            engine.cancelEntry(std::stoll(k.substr(3)));
        else if (k.rfind("type:", 0) == 0) {
            engine.readout.clear();
            for (char c : k.substr(5))
                engine.readout += engine.readoutCharTyped(c);
        } else if (k.rfind("set:", 0) == 0)
            engine.readout = k.substr(4);
        else if (k.size() == 1 && ops.find(k[0]) != std::string::npos)
            engine.operatorKey(static_cast<int>(ops.find(k[0])));
        else if (k == "+/-")
            engine.changeSign();
        else if (k == "e")
            engine.eKey();
        else if (k == "pi")
            engine.piKey();
        else if (k == "alea")
            engine.alea(rng);
        else if (k == "+1")
            engine.stepKey(1);
        else if (k == "-1")
            engine.stepKey(-1);
        else if (k == "fsi")
            engine.cycleDisplayMode();
        else if (k == "STO")
            engine.sto();
        else if (k == "RCL")
            engine.rcl();
        else if (k == "S+")
            engine.sPlus();
        else if (k == "S-")
            engine.sMinus();
        else if (k == "CM")
            engine.cm();
        else if (k == "<")
            engine.undo();
        else if (k == ">")
            engine.redo();
        else if (k == "enter")
            engine.readoutEnter();
        else if (k == "blur")
            engine.readoutFocusLost();
        else
            for (char c : k) {
                if (c == ',')
                    engine.separatorKey();
                else if (c >= '0' && c <= '9')
                    engine.digitKey(c - '0');
                else
                    ADD_FAILURE() << "unknown key " << k;
            }
    }
};

struct KeyCase {
    const char* keys;
    const char* readout;
};

TEST(KeypadEngine, WorkedKeySequencesShowTheExpectedReadout)
{
    const KeyCase cases[] = {
        {"", "0,"},
        {"7", "7,"},
        {"78", "78,"},
        {"78,5", "78,5"},
        {", 5", "0,5"},
        {"5 + 3 =", "8"},
        {"5 + 3 +", "8"},
        {"5 + 3 + 2 =", "10"},
        {"5 + 3 = =", "8"},
        {"2 + 3 x 4 =", "20"},  // no precedence
        {"0,1 + 0,2 =", "0,3"},
        {"1,1 x 1,1 =", "1,21"},
        {"0,3 - 0,1 =", "0,2"},
        {"7 / 0 =", ""},  // no result: never the first operand as if it were one
        {"1 / 4 =", "0,25"},
        {"2 ^ 10 =", "1024"},
        {"- 5", "-5,"},
        {"- - 5", "-5,"},
        {"- 5 + 3 =", "-2"},
        {"5 + - 3 =", "2"},
        {"5 + 3 = - 2 =", "6"},  // a minus after "=" subtracts from the result
        {"2 + 3 +/-", "-1"},
        {"2 + e", "4,71828182845905"},
        {"pi", "3,1415926535897932"},
        {"5 = pi", "3,1415926535897932"},  // after a result too: π Sin shows 0
        {"2 + pi", "5,14159265358979"},
        {"5 + 3 CE@100 4 =", "9"},
        {"5 + 3 CE@100 CE@100 4 =", "4,"},  // the addition is gone: 4 is the first operand
        {"5 + 3 CE@100 CE@101 4 =", "9"},
        {"fsi 5 + 3 =", "8,"},
        {"fsi fsi 1234,5 + 0 =", "1,2345E+3"},
        {"1 / 4 = fsi fsi", "2,5E-1"},  // the mode key rewrites the readout at once
        {"5 +1", "6"},
        {"5 -1 -1", "3"},
        {"2 + 3", "3,"},  // a new number starts after an operator
        {"12 set:12 3", "123,"},  // a digit always shows, also when the separator was dropped
        {"2 ^ 0,5 =", "1,4142135623731"},
        {"- 2 ^ 0,5 =", ""},  // impossible power: no result
        {"type:1E300 x type:1E300 =", ""},  // overflow
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.keys);
        Driver d;
        d.press(c.keys);
        EXPECT_EQ(d.engine.readout, c.readout);
    }
}

TEST(KeypadEngine, DivisionByZeroShowsTheMessageAndLeavesNoValue)
{
    Driver d;
    d.press("7 / 0 =");
    EXPECT_EQ(d.messages, 1);
    EXPECT_EQ(d.engine.readout, "");
    EXPECT_TRUE(d.engine.holdsNoValue());
    EXPECT_EQ(std::count(d.tape.begin(), d.tape.end(), ""), 0);  // no empty tape line
    d.press("+ 1 =");
    EXPECT_EQ(d.engine.readout, "1");  // the 7 is no longer shown: nothing adds to it
}

// After a failure operator keys, "=" and function keys wait for a new number: a digit, a typed
// expression, a value key, a memory recall or "C" starts afresh.
TEST(KeypadEngine, AfterAFailureOnlyANewNumberGoesOn)
{
    const KeyCase cases[] = {
        {"7 / 0 = + 1 =", "1"},
        {"3 7 / 0 / 5 8 =", "58"},  // the second "/" fails
        {"3 7 / 0 / 5 8 / 2 =", "29"},
        {"type:3*7 enter type:abc enter + 1 =", "1"},
        {"type:3*7 enter type:abc enter + 1 = x 2 =", "2"},
        {"type:3*7 enter type:sin( enter + 1 =", "1"},
        {"type:3*7 enter type:() enter =", "()"},
        {"type:3*7 enter type:abc enter = = +/- +1", "abc"},
        {"7 / 0 = type:2*3 enter + 1 =", "7"},
        {"7 / 0 = pi", "3,1415926535897932"},  // the text Sin knows, as at a fresh start
        {"4 STO 7 / 0 = RCL + 1 =", "5"},
        {"7 / 0 = CE@5 + 2 =", "2"},
        {"type:1E300 x type:1E300 = + 1 =", "1"},
        {"- 2 ^ 0,5 = x 3 =", "3"},
        // A minus starts a negative number, as at a fresh start.
        {"7 / 0 = - 5 + 1 =", "-4"},
        {"7 / 0 = -", "-0,"},  // the readout of a minus at a fresh start
        {"7 / 0 = - 5", "-5,"},
        {"7 / 0 = - - 5 =", "-5"},
        {"7 / 0 = - , 5 =", "-0,5"},
        {"type:3*7 enter type:abc enter - 2 x 3 =", "-6"},
        {"3 7 / 0 / - 5 8 =", "-58"},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.keys);
        Driver d;
        d.press(c.keys);
        EXPECT_EQ(d.engine.readout, c.readout);
    }
}

// Undo steps back through what was shown, and a value shown again is a value again.
TEST(KeypadEngine, UndoAfterAFailureBringsBackWhatWasShown)
{
    Driver d;
    d.press("5 + 3 = / 0 =");
    ASSERT_TRUE(d.engine.holdsNoValue());
    std::vector<std::string> shown;
    for (int i = 0; i < 8 && d.engine.readout != "8"; ++i) {
        d.press("<");
        shown.push_back(d.engine.readout);
    }
    ASSERT_EQ(d.engine.readout, "8");
    EXPECT_EQ(shown.front(), "0,");
    // Redo comes back to the failure, and it is one again.
    d.press("> > > > > > > >");
    EXPECT_EQ(d.engine.readout, "");
    EXPECT_TRUE(d.engine.holdsNoValue());
    for (int i = 0; i < 8 && d.engine.readout != "8"; ++i)
        d.press("<");
    d.press("+ 1 =");
    EXPECT_EQ(d.engine.readout, "9");
}

TEST(KeypadEngine, ClearingKeepsOrDropsThePendingOperation)
{
    Driver once;
    once.press("5 + 3 CE@100");
    EXPECT_EQ(once.engine.readout, "0,");
    EXPECT_EQ(once.engine.operand1, 5.0);
    EXPECT_EQ(once.engine.pending_op, '+');
    EXPECT_EQ(once.engine.last_input, LastInput::Ce);

    Driver twice;
    twice.press("5 + 3 CE@100 CE@100");
    EXPECT_EQ(twice.engine.operand1, 0.0);
    EXPECT_EQ(twice.engine.operand2, 0.0);
    EXPECT_EQ(twice.engine.operand_count, 0);
    EXPECT_EQ(twice.engine.pending_op, ' ');
    EXPECT_EQ(twice.engine.last_input, LastInput::None);
}

TEST(KeypadEngine, StateAfterAnOperationAndAfterValueKeys)
{
    Driver d;
    d.press("5 + 3 =");
    EXPECT_EQ(d.engine.operand1, 8.0);
    EXPECT_EQ(d.engine.operand2, 3.0);
    EXPECT_EQ(d.engine.operand_count, 1);
    EXPECT_EQ(d.engine.pending_op, '=');
    EXPECT_EQ(d.engine.last_input, LastInput::Ops);

    Driver neg;
    neg.press("-");
    EXPECT_EQ(neg.engine.readout, "-0,");
    EXPECT_EQ(neg.engine.last_input, LastInput::Neg);
    EXPECT_EQ(neg.engine.pending_op, ' ');
}

TEST(KeypadEngine, ReadoutNumbersAreNotReevaluated)
{
    struct Case {
        const char* keys;
        const char* readout;
        double operand1;
    } cases[] = {
        {"type:1E10 x type:1E10 enter blur +", "1E+20", 1e20},
        {"fsi 5 + 3 = blur", "8,", 8.0},
        {"pi blur", "3,1415926535897932", 3.1415926535897932},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Driver d;
        d.press(c.keys);
        EXPECT_EQ(d.engine.readout, c.readout);
        EXPECT_DOUBLE_EQ(d.engine.operand1, c.operand1);
    }
}

TEST(KeypadEngine, TypedExpressionsAreEvaluatedOnEnter)
{
    Driver after;
    after.press("5 + 3 = type:2*3 enter");
    EXPECT_EQ(after.engine.readout, "6");
    ASSERT_GE(after.tape.size(), 2u);
    EXPECT_EQ(after.tape[after.tape.size() - 2], "2*3");
    EXPECT_EQ(after.tape.back(), "6");

    Driver pending;
    pending.press("5 + type:2*3 enter");
    EXPECT_EQ(pending.engine.readout, "11");

    Driver comma;
    comma.press("type:1.5+1 enter");
    EXPECT_EQ(comma.engine.readout, "2,5");

    Driver blur;
    blur.press("type:2*3 blur");
    EXPECT_EQ(blur.engine.readout, "6");
}

TEST(KeypadEngine, AnExpressionThatFailsShowsNoMadeUpNumber)
{
    Driver word;
    word.press("type:abc enter");
    EXPECT_EQ(word.engine.readout, "abc");

    // The unreadable entry is neither replaced by the running result nor taken as an operand,
    // and the multiplication of a value no longer shown is dropped.
    Driver stale;
    stale.press("5 + 3 = 2 x type:3a enter");
    EXPECT_EQ(stale.engine.readout, "3a");
    stale.press("x");
    EXPECT_EQ(stale.engine.readout, "3a");
    stale.press("4 =");
    EXPECT_EQ(stale.engine.readout, "4");
}

// After a result, an expression that fails keeps its text on Enter and on focus loss, also when
// "=" follows: never the result before it.
TEST(KeypadEngine, AFailingExpressionNeverShowsTheEarlierResult)
{
    for (const char* typed : {"5/0", "log(0)+1", "2(3)", "(-2)^0,5", "2 3", "-8^(1/3)"}) {
        for (const char* leave : {"enter", "blur =", "enter ="}) {
            SCOPED_TRACE(std::string(typed) + " " + leave);
            Driver d;
            d.press("type:3*7 enter");
            ASSERT_EQ(d.engine.readout, "21");
            d.engine.readout.clear();
            for (char c : std::string(typed))
                d.engine.readout += d.engine.readoutCharTyped(c);
            d.press(leave);
            EXPECT_EQ(d.engine.readout, typed);
            EXPECT_TRUE(d.engine.holdsNoValue());
            d.press("2 + 1 =");  // the next number starts afresh
            EXPECT_EQ(d.engine.readout, "3");
        }
    }
    // An emptied readout is no expression: it stays empty and holds no value.
    for (const char* leave : {"enter", "blur"}) {
        SCOPED_TRACE(leave);
        Driver d;
        d.press(std::string("5 + 3 = set: ") + leave);
        EXPECT_EQ(d.engine.readout, "");
        EXPECT_TRUE(d.engine.holdsNoValue());
        d.press("+ 1 =");
        EXPECT_EQ(d.engine.readout, "1");
    }
}

TEST(KeypadEngine, TheSeparatorTypedIntoTheReadoutFollowsTheLocale)
{
    Driver d;
    EXPECT_EQ(d.engine.readoutCharTyped('.'), ',');
    EXPECT_TRUE(d.engine.has_decimal);
    EXPECT_EQ(d.engine.last_input, LastInput::Nums);
    EXPECT_EQ(d.engine.readoutCharTyped('+'), '+');

    KeypadEngine point('.');
    EXPECT_EQ(point.readoutCharTyped(','), '.');
    EXPECT_EQ(point.readout, "0.");
}

TEST(KeypadEngine, AleaIsDrawnFromTheGivenGenerator)
{
    Driver a, b;
    a.press("2 + alea");
    b.press("2 + alea");
    EXPECT_EQ(a.engine.readout, b.engine.readout);
    const double sum = *platform::readNumber(a.engine.readout);
    EXPECT_GE(sum, 2.0);
    EXPECT_LT(sum, 3.0);

    for (int i = 0; i < 200; ++i) {
        SCOPED_TRACE(i);
        Driver c;
        c.rng.seed(static_cast<unsigned>(i));
        c.press("alea");
        const auto v = platform::readNumber(c.engine.readout);
        ASSERT_TRUE(v.has_value());
        EXPECT_GE(*v, 0.0);
        EXPECT_LT(*v, 1.0);
        EXPECT_EQ(c.engine.operand1, *v);
    }
}

TEST(KeypadEngine, ValidEntryCompletesAPendingOperation)
{
    Driver d;
    d.press("6 x");
    d.engine.readout = "7";  // a tool page writes its result
    d.engine.valid_entry();
    EXPECT_EQ(d.engine.readout, "42");
    EXPECT_EQ(d.engine.operand1, 42.0);

    Driver r;
    r.press("6 x");
    r.engine.readout = "7";
    r.engine.set_result_from_readout();
    EXPECT_EQ(r.engine.readout, "7");
    EXPECT_EQ(r.engine.operand1, 7.0);
    EXPECT_EQ(r.engine.last_input, LastInput::Ops);
    r.press("+ 1 =");
    EXPECT_EQ(r.engine.readout, "8");  // the multiplication was dropped
}

// A page key's result written in more digits than the standard form's 15 (a prime below 2^53,
// π's text) keeps them when they read as the result, which the 15 would not; a value the
// form writes exactly, a computed result and the other display forms show theirs as always.
TEST(KeypadEngine, ValidEntryKeepsTheDigitsOfAWholeNumberBelow2Pow53)
{
    const struct {
        const char* before;
        const char* written;
        const char* shown;
    } cases[] = {
        {"5 =", "1000000000000091", "1000000000000091"},
        {"5 =", "9007199254740881", "9007199254740881"},
        {"5 =", "-9007199254740881", "-9007199254740881"},
        {"5 =", "3,1415926535897932", "3,1415926535897932"},  // the π key's text
        {"5 =", "1,00000000000001", "1,00000000000001"},
        {"5 =", "3,2898419602508E+15", "3,2898419602508E+15"},  // a measure has its own digits
        {"fsi fsi 5 =", "1000000000000091", "1,00000000000009E+15"},
        {"1000000000000090 +", "1", "1,00000000000009E+15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        Driver d;
        d.press(c.before);
        d.engine.readout = c.written;
        d.engine.valid_entry();
        EXPECT_EQ(d.engine.readout, c.shown);
    }
}

// A page key with no value empties the readout, a failed one may leave text that is no number:
// neither brings back the running result, and the calculator holds no value.
TEST(KeypadEngine, ValidEntryWithoutANumberKeepsTheReadout)
{
    for (const char* text : {"", "abc", "-"}) {
        SCOPED_TRACE(text);
        Driver d;
        d.press("5 + 3 =");
        d.engine.readout = text;
        d.engine.valid_entry();
        EXPECT_EQ(d.engine.readout, text);
        EXPECT_TRUE(d.engine.holdsNoValue());
        d.press("+ =");
        EXPECT_EQ(d.engine.readout, text);
    }

    Driver d;
    d.press("6 x 2 0 0 , 5");
    d.engine.readout.clear();
    d.engine.valid_entry();
    EXPECT_EQ(d.engine.readout, "");
    d.press("7 , 5 =");  // a new number; the product of a 6 no longer shown is dropped
    EXPECT_EQ(d.engine.readout, "7,5");
}

TEST(KeypadEngine, PasteMakesTheTextTheRunningResult)
{
    Driver d;
    d.press("5 + 3 =");
    d.engine.paste("12,5");
    EXPECT_EQ(d.engine.operand1, 12.5);
    d.engine.paste("hello");
    EXPECT_EQ(d.engine.readout, "hello");
    EXPECT_EQ(d.engine.operand1, 12.5);
    d.engine.paste("");
    EXPECT_EQ(d.engine.readout, "");
    EXPECT_EQ(d.engine.operand1, 12.5);
}

TEST(KeypadEngine, LoadResetsAllButTheOperandsAndTheRegister)
{
    Driver d;
    d.press("5 STO + 3 = fsi");
    d.engine.load('.', 2);
    EXPECT_EQ(d.engine.readout, "0.");
    EXPECT_EQ(d.engine.operand1, 8.0);
    EXPECT_EQ(d.engine.memory_register, 5.0);
    EXPECT_TRUE(d.engine.memory_list.empty());
    EXPECT_EQ(d.engine.history().size(), 0u);
    EXPECT_EQ(d.engine.angle_unit, 2);
    EXPECT_EQ(d.engine.display_mode, calculator::DisplayMode::Stand);
    EXPECT_EQ(d.engine.last_input, LastInput::None);
    d.engine.load('.', 7);
    EXPECT_EQ(d.engine.angle_unit, 0);  // a stored unit out of range
}

TEST(KeypadEngine, FroundAndFsgn)
{
    double tiny = 0.00004;
    EXPECT_EQ(calculator::fround(tiny), 0.0);
    EXPECT_EQ(tiny, 0.0);
    double e = 2.71828;
    EXPECT_DOUBLE_EQ(calculator::fround(e), 2.718);
    EXPECT_DOUBLE_EQ(e, 2.71828);
    double tie = 0.0625;  // exact in binary: halves go to even
    EXPECT_DOUBLE_EQ(calculator::fround(tie), 0.062);
    double negTie = -0.0625;
    EXPECT_DOUBLE_EQ(calculator::fround(negTie), -0.062);

    EXPECT_EQ(calculator::fsgn(0.0), "+");
    EXPECT_EQ(calculator::fsgn(3.0), "+");
    EXPECT_EQ(calculator::fsgn(-0.5), "-");
    EXPECT_EQ(calculator::fsgn(std::nan("")), "+");
}

}  // namespace keypad_engine_test