// The flag quiz's counters after an answer.
#include "geography/flag_quiz.h"

#include <gtest/gtest.h>

namespace {

// scoreAnswer reads the answer and right counts from their text, adds the new answer, and returns
// fresh text with the rate formatted to one decimal and the given separator. The rate passed in is
// ignored: "50.0 %" and "?" are both replaced by a rate computed from the counts. Worked numbers:
// 5 of 8 gives 62.5 and 3 of 13 gives 23.08, shown as 23.1.
TEST(FlagQuiz, CountersAfterAnAnswer)
{
    struct Case {
        const char* what;
        geography::FlagScore before;
        bool right;
        char sep;
        geography::FlagScore after;
    };
    const Case kCases[] = {
        {"first answer, right", {"", "", ""}, true, ',', {"1", "1", "100,0 %"}},
        {"first answer, wrong: the right count stays empty", {"", "", ""}, false, ',', {"1", "", "0,0 %"}},
        {"point locale", {"2", "1", "50.0 %"}, true, '.', {"3", "2", "66.7 %"}},
        {"wrong after some right", {"7", "5", ""}, false, ',', {"8", "5", "62,5 %"}},
        {"half a tenth rounds away from zero", {"15", "1", ""}, false, '.', {"16", "1", "6.3 %"}},
        {"unreadable counts start from 0", {"abc", "x", "?"}, true, ',', {"1", "1", "100,0 %"}},
        {"leading number of a text", {"12 réponses", "3", ""}, false, ',', {"13", "3", "23,1 %"}},
        {"past 16 bits", {"40000", "39999", ""}, true, '.', {"40001", "40000", "100.0 %"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const auto s = geography::scoreAnswer(c.before, c.right, c.sep);
        EXPECT_EQ(s.answers, c.after.answers);
        EXPECT_EQ(s.right, c.after.right);
        EXPECT_EQ(s.rate, c.after.rate);
    }
}

}  // namespace
