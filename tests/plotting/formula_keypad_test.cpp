// The keypad's text: tokens appended, the function list continuing the shown text,
// backspace rebuilding from the tokens.
#include "plotting/formula_keypad.h"

#include <gtest/gtest.h>

namespace {

using plotting::FormulaKeypad;

TEST(FormulaKeypad, BuildsAndUnbuildsTokenByToken)
{
    FormulaKeypad k;
    k.key("2");
    std::string shown = k.key("*");
    shown = k.function("sin", shown);
    k.key("(");
    k.key("x");
    EXPECT_EQ(k.key(")"), "2*sin(x)");
    EXPECT_EQ(k.backspace(), "2*sin(x");
    EXPECT_EQ(k.tokens().size(), 5u);
}

TEST(FormulaKeypad, TypedTextIsNoToken)
{
    // Backspace with no token empties the box, whatever was typed.
    FormulaKeypad a;
    EXPECT_EQ(a.backspace(), "");
    // A key after typed text starts from the tokens alone.
    FormulaKeypad b;
    EXPECT_EQ(b.key("4"), "4");
    // The function list keeps the typed text, which then belongs to the keypad's text.
    FormulaKeypad c;
    EXPECT_EQ(c.function("cos", "3+"), "3+cos");
    EXPECT_EQ(c.key("("), "3+cos(");
    EXPECT_EQ(c.backspace(), "cos");  // rebuilt from the tokens: the typed "3+" goes
}

TEST(FormulaKeypad, FunctionListsOfBothWindows)
{
    const auto& plotter = plotting::keypadFunctionNames(false);
    const auto& series = plotting::keypadFunctionNames(true);
    ASSERT_EQ(plotter.size(), 31u);
    ASSERT_EQ(series.size(), 32u);
    EXPECT_EQ(plotter.front(), "sin");
    EXPECT_EQ(plotter.back(), "sec");
    EXPECT_EQ(series.back(), "f!");
    EXPECT_TRUE(std::equal(plotter.begin(), plotter.end(), series.begin()));
}

}  // namespace
