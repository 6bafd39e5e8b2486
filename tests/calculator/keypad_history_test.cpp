// Memory keys, undo and redo, and the tape lines of the keypad engine.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calculator/keypad_engine.h"

namespace {

using calculator::KeypadEngine;
using calculator::LastInput;

// Test fixture: an engine built with ',' as its decimal separator (readouts such as "0,25" and
// "7,25"), and a tape that collects each line the engine's second event hands out. The first event
// is a no-op.
struct Keypad {
    KeypadEngine engine{','};
    std::vector<std::string> tape;

    Keypad()
    {
        // The tape lambda captures this, so a Keypad must stay where it was built. A copy's engine
        // would still append to the original's tape.
        engine.setEvents({[] {}, [this](const std::string& l) { tape.push_back(l); }});
    }

    // Digits, "," and the operators / + x - = ^.
    void press(const std::string& keys)
    {
        // A key's position in this string is the operator number passed to operatorKey, so '/' is
        // 0, '+' is 1, 'x' is 2, '-' is 3, '=' is 4 and '^' is 5.
        static const std::string ops = "/+x-=^";
        for (char c : keys) {
            // Spaces are skipped so a test can write "5 + 3 =" readably.
            if (c == ' ')
                continue;
            if (c == ',')
                engine.separatorKey();
            else if (c >= '0' && c <= '9')
                engine.digitKey(c - '0');
            else
                engine.operatorKey(static_cast<int>(ops.find(c)));
        }
    }
};

// The register follows the keys, 5 + 3 - 1 = 7. The list keeps one signed entry per key, so the
// subtracted 1 shows as "-1".
TEST(KeypadMemory, StoreAddAndSubtractFillTheList)
{
    Keypad k;
    k.press("5");
    k.engine.sto();
    k.press("3");
    k.engine.sPlus();
    k.press("1");
    k.engine.sMinus();
    EXPECT_EQ(k.engine.memory_register, 7.0);
    EXPECT_EQ(k.engine.memory_list, (std::vector<std::string>{"5", "3", "-1"}));
    EXPECT_EQ(k.engine.readout, "1");  // each key validates its entry

    k.engine.readout = "0,25";
    // The ',' readout is read as 0.25: the register becomes 7.25 and the list keeps the text as
    // typed.
    k.engine.sPlus();
    EXPECT_EQ(k.engine.memory_list.back(), "0,25");
    EXPECT_EQ(k.engine.memory_register, 7.25);

    // rcl writes the register back with ',' as separator and also makes it the first operand.
    k.engine.rcl();
    EXPECT_EQ(k.engine.readout, "7,25");
    EXPECT_EQ(k.engine.operand1, 7.25);
}

// sto replaces the register and appends to the list. After the loop the register is 1 and the list
// is {"5", "3", "1"}. Entry 0 is the register and entries from 1 are list rows, so entry 2 is the
// list's "3".
TEST(KeypadMemory, ChoosingADropDownEntryMakesItTheRunningResult)
{
    Keypad k;
    for (const char* v : {"5", "3", "1"}) {
        k.press(v);
        k.engine.sto();
    }
    k.press("2 +");
    k.engine.chooseMemoryEntry(2);  // the list's 3
    EXPECT_EQ(k.engine.readout, "3");
    EXPECT_EQ(k.engine.operand1, 3.0);
    EXPECT_EQ(k.engine.last_input, LastInput::Ops);
    EXPECT_EQ(k.engine.operand_count, 1);

    k.engine.chooseMemoryEntry(0);  // the register, 1
    EXPECT_EQ(k.engine.readout, "1");

    k.engine.readout = "9";
    // Indexes past the list rows pick lines that carry no number, so the readout and operand1 both
    // stay as they were.
    k.engine.chooseMemoryEntry(4);  // the unit line
    k.engine.chooseMemoryEntry(5);  // the mode line
    EXPECT_EQ(k.engine.readout, "9");
    EXPECT_EQ(k.engine.operand1, 1.0);
}

TEST(KeypadMemory, ClearMemoryLeavesReadoutAndHistory)
{
    Keypad k;
    k.press("5");
    k.engine.sto();
    // The row count is taken before cm to show that clearing memory records no undo step.
    const auto rows = k.engine.history().size();
    k.engine.readout = "42";
    k.engine.cm();
    EXPECT_TRUE(k.engine.memory_list.empty());
    EXPECT_EQ(k.engine.memory_register, 0.0);
    EXPECT_EQ(k.engine.readout, "42");
    EXPECT_EQ(k.engine.history().size(), rows);
}

TEST(KeypadMemory, AnUnreadableReadoutStoresNothing)
{
    Keypad k;
    k.press("5");
    k.engine.sto();
    // Each memory key is reached through a member pointer. The readout is reset before every key
    // because a key may rewrite it when it validates its entry.
    for (auto key : {&KeypadEngine::sto, &KeypadEngine::sPlus, &KeypadEngine::sMinus}) {
        k.engine.readout = "abc";
        (k.engine.*key)();
    }
    EXPECT_EQ(k.engine.memory_register, 5.0);
    EXPECT_EQ(k.engine.memory_list.size(), 1u);
}

TEST(KeypadHistory, UndoStepsBackThroughACalculationAndRedoForward)
{
    Keypad k;
    k.press("5 + 3 =");
    // Four keys leave four rows, and the table below walks through them both ways.
    ASSERT_EQ(k.engine.history().size(), 4u);
    struct Step {
        bool undo;
        const char* readout;
        double operand1;
    } steps[] = {
        {true, "3,", 5.0},   // just before the result
        {true, "3,", 5.0},   // "=" pressed
        {true, "5,", 5.0},   // after "+"
        {true, "5,", 5.0},   // nothing older
        {false, "3,", 5.0},
        {false, "3,", 5.0},
        {false, "8", 8.0},
        {false, "8", 8.0},   // the latest stays
    };
    int i = 0;
    for (const Step& s : steps) {
        // SCOPED_TRACE gives each step's index, so a failure names the step that broke.
        SCOPED_TRACE(i++);
        if (s.undo)
            k.engine.undo();
        else
            k.engine.redo();
        EXPECT_EQ(k.engine.readout, s.readout);
        EXPECT_EQ(k.engine.operand1, s.operand1);
    }
}

TEST(KeypadHistory, TheKeypadStillWorksAfterUndo)
{
    Keypad k;
    k.press("5 + 3 =");
    k.engine.undo();
    k.press("=");
    EXPECT_EQ(k.engine.readout, "8");

    // Every restored state lets the next operator key work.
    for (int undos = 1; undos <= 3; ++undos) {
        SCOPED_TRACE(undos);
        Keypad u;
        u.press("5 + 3 + 2 =");
        for (int n = 0; n < undos; ++n)
            u.engine.undo();
        // A restored state holds at most one operand, so the "+ 1 =" that follows starts a fresh
        // operation from it.
        EXPECT_LE(u.engine.operand_count, 1);
        const std::string before = u.engine.readout;
        u.press("+ 1 =");
        // Only a change of readout is checked, not its value.
        EXPECT_NE(u.engine.readout, before);
    }
}

TEST(KeypadHistory, ANewStepAfterUndoDropsTheRedoRows)
{
    Keypad k;
    k.press("5 + 3 =");
    k.engine.undo();
    k.engine.undo();
    // Two undos from four rows leave the position at 2.
    EXPECT_EQ(k.engine.history().position(), 2u);
    k.press("+");
    // The operator key computes 5 + 3 and cuts the rows past the position, so size equals
    // position. The redo that follows has nothing left to replay.
    EXPECT_EQ(k.engine.history().size(), k.engine.history().position());
    EXPECT_EQ(k.engine.readout, "8");
    k.engine.redo();
    EXPECT_EQ(k.engine.readout, "8");
    EXPECT_EQ(k.engine.pending_op, '+');
}

TEST(KeypadHistory, UndoOnAnEmptyHistoryChangesNothing)
{
    Keypad k;
    // On a fresh engine undo and redo do nothing: the readout keeps its starting "0," and no row
    // appears.
    k.engine.undo();
    k.engine.redo();
    EXPECT_EQ(k.engine.readout, "0,");
    EXPECT_EQ(k.engine.history().size(), 0u);
}

TEST(KeypadTape, NewReadoutTextsGoToTheTapeOnce)
{
    Keypad k;
    k.press("5 + 3 = =");
    // The second "=" yields "8" again, the same text, so it adds no tape line.
    EXPECT_EQ(k.tape, (std::vector<std::string>{"5,", "3,", "8"}));

    Keypad z;
    z.press("+ 0 =");  // "0," is recorded but never taped
    EXPECT_TRUE(z.tape.empty());
    EXPECT_EQ(z.engine.readout, "0,");
    EXPECT_GT(z.engine.history().size(), 0u);
    EXPECT_EQ(z.engine.history().row(0).readout, "0,");
}

TEST(KeypadTape, UndoWritesNothingToTheTape)
{
    Keypad k;
    k.press("5 + 3 =");
    const auto lines = k.tape.size();
    // Undo and redo restore readouts without calling the tape event, so the line count is
    // unchanged.
    k.engine.undo();
    k.engine.undo();
    k.engine.redo();
    EXPECT_EQ(k.tape.size(), lines);
}

}  // namespace

namespace {

TEST(KeypadHistory, LeavingAnUntouchedReadoutAddsNoUndoStep)
{
    Keypad k;
    k.press("5 + 3 =");
    const auto rows = k.engine.history().size();
    // Leaving a readout that was not edited adds no row, so the next undo lands on "3," as in the
    // table above.
    k.engine.readoutFocusLost();
    EXPECT_EQ(k.engine.history().size(), rows);
    k.engine.undo();
    EXPECT_EQ(k.engine.readout, "3,");

    Keypad typed;
    typed.press("5 + 3 =");
    // A typed expression is evaluated on focus loss: "2*3" becomes "6", and both texts reach the
    // tape.
    typed.engine.readout = "2*3";
    typed.engine.readoutFocusLost();
    EXPECT_EQ(typed.engine.readout, "6");
    EXPECT_EQ(typed.engine.history().size(), rows + 2);  // the typed text, then its value
    EXPECT_EQ(typed.tape.back(), "6");
    EXPECT_EQ(typed.tape[typed.tape.size() - 2], "2*3");
}

}  // namespace
