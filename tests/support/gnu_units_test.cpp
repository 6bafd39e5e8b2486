// The GNU units helper: each answer stays with its question whatever units refuses before it.
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/gnu_units.h"

namespace {

struct Question {
    const char* have;
    const char* want;
    std::optional<double> answer;  // empty where units refuses
};

void expectAnswers(const std::vector<Question>& questions)
{
    std::vector<std::pair<std::string, std::string>> queries;
    for (const Question& q : questions)
        queries.emplace_back(q.have, q.want);
    const auto reply = gnuunits::convert(queries);
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->size(), questions.size());
    for (std::size_t i = 0; i < questions.size(); ++i) {
        SCOPED_TRACE(std::string(questions[i].have) + " -> " + questions[i].want);
        const auto& got = (*reply)[i];
        ASSERT_EQ(got.has_value(), questions[i].answer.has_value());
        if (got) {
            EXPECT_NEAR(*got, *questions[i].answer, std::abs(*questions[i].answer) * 1e-12);
        }
    }
}

}  // namespace

TEST(GnuUnitsHelper, AnUnknownUnitLeavesTheLaterAnswersInPlace)
{
    SKIP_IF_ABSENT(gnuunits::absent());
    expectAnswers({{"1 m", "foo", std::nullopt}, {"1 inch", "cm", 2.54}, {"2 m", "cm", 200}});
}

// Every kind of refusal in the middle of a batch, and at its ends.
TEST(GnuUnitsHelper, EveryRefusalKeepsTheBatchInStep)
{
    SKIP_IF_ABSENT(gnuunits::absent());
    expectAnswers({
        {"foo", "cm", std::nullopt},          // an unknown unit to convert
        {"1 inch", "cm", 2.54},
        {"1 m", "kg", std::nullopt},          // not conformable
        {"3 ft", "inch", 36},
        {"1 +", "cm", std::nullopt},          // a parse error
        {"1 km", "m", 1000},
        {"tempC(-300)", "K", std::nullopt},   // outside the function's domain
        {"tempC(100)", "K", 373.15},
        {"tempF", "K", std::nullopt},         // a function's name alone: units shows its definition
        {"1 hour", "s", 3600},
        {"", "cm", std::nullopt},             // blank sides are not asked
        {"1 m", " ", std::nullopt},
        {"1 mile", "m", 1609.344},
        {"1 m\ncm", "cm", std::nullopt},      // two lines for one side
        {"2 m", "foo", std::nullopt},
        {"1 m", "1 +", std::nullopt},
        {"1 lb", "kg", 0.45359237},
        {"1 m", "bar", std::nullopt},
    });
    EXPECT_EQ(gnuunits::convert("1 m", "foo"), std::nullopt);
    EXPECT_EQ(gnuunits::convert("1 yard", "ft"), 3.0);
}
