// The rolling die and the Yam sheet: rest poses and the faces they show, the set-ups of a
// roll, rolls that always stop (also when late ticks are made up at once), and every row of
// the sheet for every throw against an independent scorer.
#include <cmath>
#include <deque>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "games/die_model.h"
#include "games/yam_score.h"
#include "support/reference_tool.h"
#include "platform/uniform_source.h"

namespace {

using games::DieModel;

// Draws handed out in order: a value v stands for the draw that gives Int(Rnd * n) = v when
// given as (v + 0,5) / n.
platform::UniformDraw queue(std::deque<float> draws)
{
    auto shared = std::make_shared<std::deque<float>>(std::move(draws));
    return [shared] {
        const float v = shared->empty() ? 0.0f : shared->front();
        if (!shared->empty())
            shared->pop_front();
        return v;
    };
}
float pick(int v, int n) { return (v + 0.5f) / n; }

// Ticks until the die stops, the roll time passing after `rollTicks` ticks; the ticks taken,
// or -1 beyond the limit.
int rollToRest(DieModel& die, int rollTicks, int limit = 20000)
{
    for (int t = 1; t <= limit; ++t) {
        if (t > rollTicks)
            die.rollTimeElapsed = true;
        die.tick();
        if (!die.rolling)
            return t;
    }
    return -1;
}

TEST(Die, RestPosesShowTheirFace)
{
    // za1, za2 -> values for za3 = 45, 135, 225, 315.
    const std::map<std::pair<int, int>, std::array<int, 4>> table = {
        {{90, 45}, {1, 1, 1, 1}}, {{90, 225}, {6, 6, 6, 6}}, {{0, 0}, {5, 4, 2, 3}},
        {{0, 180}, {3, 5, 4, 2}}, {{180, 0}, {4, 2, 3, 5}},  {{180, 180}, {2, 3, 5, 4}},
    };
    DieModel die;
    for (const auto& [angles, values] : table) {
        for (int k = 0; k < 4; ++k) {
            die.za1 = static_cast<float>(angles.first);
            die.za2 = static_cast<float>(angles.second);
            die.za3 = static_cast<float>(45 + 90 * k);
            ASSERT_TRUE(DieModel::restPose(angles.first, angles.second, 45 + 90 * k));
            const games::DieFrame frame = die.redraw();
            EXPECT_EQ(frame.shownValue, values[static_cast<std::size_t>(k)])
                << angles.first << ", " << angles.second << ", " << 45 + 90 * k;
            // The pips drawn on the face the viewer sees are as many as its value.
            const auto drawn = std::count_if(frame.pips.begin(), frame.pips.end(),
                                             [&](const games::DiePip& p) { return p.face == frame.shownFace; });
            EXPECT_EQ(drawn, frame.shownValue);
        }
    }
    EXPECT_FALSE(DieModel::restPose(90, 44, 0));
    EXPECT_FALSE(DieModel::restPose(0, 0, 44));
}

TEST(Die, SetUpsEndOnTheirFaces)
{
    for (int k = 0; k < 6; ++k) {
        for (int n : {0, 1, 17, 44}) {
            for (int h : {0, 1}) {
                DieModel die;
                // angles, speeds (s1 = 5), n, h, k, roll time 0.
                die.launch(queue({pick(3, 36), pick(7, 36), pick(11, 36), pick(4, 5), pick(1, 5), pick(2, 5),
                                  pick(n, 45), pick(h, 2), pick(k, 6), pick(0, 5000)}));
                ASSERT_EQ(die.setup, k);
                ASSERT_EQ(die.setupTicks, n);
                EXPECT_EQ(die.value, 0);
                EXPECT_TRUE(die.rollTimeElapsed);  // a roll time of 0 has passed at once
                const int ticks = rollToRest(die, 0);
                ASSERT_GT(ticks, 0) << k;
                if (n > 0) {
                    EXPECT_EQ(ticks, n) << "set-up " << k << " reaches its pose after n ticks";
                }
                if (k == 0) {
                    EXPECT_EQ(die.value, 1);
                } else if (k == 1) {
                    EXPECT_EQ(die.value, 6);
                } else {
                    EXPECT_TRUE(die.value >= 2 && die.value <= 5) << k << " " << die.value;
                }
                for (float a : {die.za1, die.za2, die.za3})
                    EXPECT_TRUE(a >= 0 && a < 360);
            }
        }
    }
}

TEST(Die, ValueIsZeroWhileRollingAndEveryRollStops)
{
    platform::UniformSource source(4242);
    DieModel die;
    die.initialise(source.draw());
    EXPECT_GE(die.Color, 1);
    EXPECT_LE(die.Color, 5);
    for (int roll = 0; roll < 300; ++roll) {
        die.launch(source.draw());
        EXPECT_EQ(die.value, 0);
        EXPECT_TRUE(die.rolling);
        const int rollTicks = die.rollTimeMs / 10;
        die.tick();
        if (die.rolling) {
            EXPECT_EQ(die.value, 0);
        }
        const int ticks = rollToRest(die, rollTicks);
        ASSERT_GT(ticks, 0) << "roll " << roll << " never stopped";
        EXPECT_GE(die.value, 1);
        EXPECT_LE(die.value, 6);
        if (roll % 7 == 3) {  // a relaunch in the middle of a roll starts afresh
            die.launch(source.draw());
            die.tick();
            EXPECT_EQ(die.value, 0);
            ASSERT_GT(rollToRest(die, die.rollTimeMs / 10), 0);
        }
    }
}

// Ticks made up at once stop where tick by tick stops: the same rest pose, the same value.
TEST(Die, TicksMadeUpAtOnceStopAsTickByTick)
{
    platform::UniformSource source(77);
    for (int roll = 0; roll < 100; ++roll) {
        DieModel one, late;
        one.launch(source.draw());
        late = one;
        // A late host: nothing for a while, then everything due at once.
        late.tickUntil(250);
        EXPECT_EQ(late.ticks, 250);
        EXPECT_TRUE(late.rolling);  // no rest before the roll time
        late.rollTimeElapsed = true;
        late.tickUntil(100000);
        const int tickByTick = rollToRest(one, 250);
        ASSERT_GT(tickByTick, 0);
        EXPECT_FALSE(late.rolling);
        EXPECT_EQ(late.ticks, tickByTick) << roll;
        EXPECT_EQ(late.value, one.value) << roll;
        // Nothing due: still one tick.
        one.launch(source.draw());
        one.tickUntil(0);
        EXPECT_EQ(one.ticks, 1);
    }
}

TEST(Yam, ScoringTable)
{
    using games::yam_row_score;
    struct Case {
        games::YamDice dice;
        int row, score;
    };
    const Case cases[] = {
        {{3, 3, 3, 3, 3}, 13, 0},  {{3, 3, 3, 3, 3}, 14, 30}, {{3, 3, 3, 3, 3}, 15, 40}, {{3, 3, 3, 3, 3}, 16, 50},
        {{3, 3, 3, 3, 3}, 2, 15},  {{1, 2, 3, 4, 6}, 11, 20}, {{1, 2, 3, 4, 6}, 12, 0},  {{2, 3, 4, 5, 6}, 11, 20},
        {{2, 3, 4, 5, 6}, 12, 30}, {{6, 6, 6, 6, 6}, 9, -30}, {{6, 6, 6, 6, 6}, 10, 30}, {{2, 2, 5, 5, 5}, 13, 20},
        {{2, 2, 5, 5, 5}, 14, 30}, {{2, 2, 5, 5, 5}, 15, 0},  {{0, 0, 4, 4, 4}, 3, 12},  {{0, 0, 4, 4, 4}, 10, 12},
        {{0, 0, 0, 0, 0}, 14, 0},  {{0, 0, 0, 0, 0}, 9, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(yam_row_score(c.row, c.dice), c.score) << "row " << c.row;
    EXPECT_FALSE(yam_row_score(6, {1, 2, 3, 4, 5}).has_value());
    EXPECT_FALSE(yam_row_score(17, {1, 2, 3, 4, 5}).has_value());

    std::array<long long, 17> rows{};
    rows = {3, 8, 9, 12, 15, 16};  // 63
    EXPECT_TRUE(games::yam_totals(rows).bonus);
    EXPECT_EQ(games::yam_totals(rows).total1, 93);
    rows[0] = 2;  // 62
    EXPECT_FALSE(games::yam_totals(rows).bonus);
    rows[9] = -20;
    rows[16] = 50;
    EXPECT_EQ(games::yam_totals(rows).total2, 30);
    EXPECT_EQ(games::yam_totals(rows).total, 92);
}

// Every row of every throw against a scorer written apart, in Python.
TEST(Yam, EveryThrowAgainstAnIndependentScorer)
{
    const std::string script = R"(
import itertools
from collections import Counter
for dice in itertools.product(range(1, 7), repeat=5):
    c = Counter(dice)
    s = set(dice)
    rows = [f * c[f] for f in range(1, 7)]
    rows += [-sum(dice), sum(dice)]
    rows.append(20 if any(set(r) <= s for r in ({1,2,3,4}, {2,3,4,5}, {3,4,5,6})) else 0)
    rows.append(30 if s in ({1,2,3,4,5}, {2,3,4,5,6}) else 0)
    rows.append(20 if sorted(c.values()) == [2, 3] else 0)
    m = max(c.values())
    rows += [30 if m >= 3 else 0, 40 if m >= 4 else 0, 50 if m == 5 else 0]
    print(" ".join(map(str, rows)))
)";
    SKIP_IF_ABSENT(reftool::absentPython({}, "python3"));
    const auto out = reftool::runPython(script, {});
    ASSERT_TRUE(out);
    ASSERT_EQ(out->size(), 7776u);
    std::size_t line = 0;
    int mismatches = 0;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b)
            for (int c = 1; c <= 6; ++c)
                for (int d = 1; d <= 6; ++d)
                    for (int e = 1; e <= 6; ++e) {
                        std::istringstream expected((*out)[line++]);
                        for (int row : {0, 1, 2, 3, 4, 5, 9, 10, 11, 12, 13, 14, 15, 16}) {
                            int want = 0;
                            expected >> want;
                            if (games::yam_row_score(row, {a, b, c, d, e}) != want && ++mismatches < 10)
                                ADD_FAILURE() << a << b << c << d << e << " row " << row << " want " << want;
                        }
                    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
