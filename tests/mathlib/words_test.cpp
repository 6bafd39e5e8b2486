/*
 * Checks the amount-in-words functions: en_lettres spells an amount in French with the given
 * currency and cents names, in_words does the same in English. Two tables hold whole expected
 * strings. Single cases then cover irregular French tens, hundredths that round up to a hundred
 * cents, negative and too-large amounts, empty unit names, and the digit and hundreds helpers on
 * out-of-range or zero input.
 */
#include "mathlib/words.h"

#include <gtest/gtest.h>

namespace {

// One row: an amount and the exact text expected for it.
struct WordsCase {
    double amount;
    const char* words;
};

// The two tables of amounts in words, verbatim.
constexpr WordsCase kFrench[] = {
    {0, "Zéro Euro"},
    {0.5, "Zéro Euro et cinquante cents"},
    {1, "Un Euro"},
    {21.01, "Vingt et un Euros et un cent"},
    {80, "Quatre-vingts Euros"},
    {200, "Deux cents Euros"},
    {1000, "Mille Euros"},
    {200000, "Deux cent mille Euros"},
    {2000000, "Deux millions de Euros"},
    {1234567.89,
     "Un million deux cent trente-quatre mille cinq cent soixante-sept Euros et quatre-vingt-neuf "
     "cents"},
    {1000000000, "Chiffre trop grand !"},
};

constexpr WordsCase kEnglish[] = {
    {0, "Zero $"},
    {100, "Hundred $"},
    {1000000, "One million $"},
    {2000000, "Two millions $"},
    {1234567.89,
     "One million two hundred thirty four thousand five hundred sixty seven $ and eighty nine cent"},
};

TEST(Words, FrenchTable)
{
    for (const WordsCase& c : kFrench) {
        SCOPED_TRACE(c.amount);
        // SCOPED_TRACE prints the amount, so a failure names its row.
        EXPECT_EQ(mathlib::en_lettres(c.amount, "Euro", "cent"), c.words);
    }
}

TEST(Words, EnglishTable)
{
    for (const WordsCase& c : kEnglish) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(mathlib::in_words(c.amount, "$", "cent"), c.words);
    }
}

// Irregular French numbers, the English table's own spelling, and the rounding of hundredths.
TEST(Words, IrregularNumbersAndHundredths)
{
    const WordsCase french[] = {
        {71, "Soixante et onze Euros"},
        {81, "Quatre-vingt-un Euros"},
        {91, "Quatre-vingt-onze Euros"},
        {99, "Quatre-vingt-dix-neuf Euros"},
        {80000, "Quatre-vingts mille Euros"},
        {101, "Cent un Euros"},
        {1001000, "Un million mille Euros"},
        {0.995, "Zéro Euro et cent cents"},
        {-2, "Moins deux Euros"},
    };
    for (const WordsCase& c : french) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(mathlib::en_lettres(c.amount, "Euro", "cent"), c.words);
    }
    EXPECT_EQ(mathlib::in_words(45, "$", "cent"), "Fourty five $");
    // Like 0.995 in French, 0.999 rounds to a hundred cents rather than carrying into the dollar.
    EXPECT_EQ(mathlib::in_words(0.999, "$", "cent"), "Zero $ and hundred cent");
    EXPECT_EQ(mathlib::in_words(1e12, "$", "cent"), "Number too large !");
    EXPECT_EQ(mathlib::en_lettres(5, "", ""), "Cinq");
    // Ten and -1 lie outside a single digit, and both give an empty string.
    EXPECT_EQ(mathlib::chiffre_lettres(10), "");
    EXPECT_EQ(mathlib::digit_word(-1), "");
    // The hundreds helpers return their words with a leading space.
    EXPECT_EQ(mathlib::centaines_lettres(200, true), " deux cent");
    EXPECT_EQ(mathlib::hundreds_words(0), " zero");
}

}  // namespace
