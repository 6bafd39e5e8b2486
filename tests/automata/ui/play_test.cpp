// The automaton viewers and Rubivel played as a user plays them: opened by name as the launcher
// opens them, cells painted with the mouse, the run started with its button, and the window's
// own timer left to compute generations.
#include <functional>
#include <set>
#include <utility>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "automata/ui/evolution.h"
#include "automata/ui/frubi.h"
#include "automata/ui/register_windows.h"
#include "shell/ui/window_registry.h"
#include "support/play.h"
#include "support/test_support.h"

namespace {

using testsupport::openByName;
using testsupport::waitFor;

class AutomataPlayTest : public testsupport::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        automata::register_windows();
    }

    static std::set<std::pair<int, int>> liveCells(const automata::AutomatonWindow* w)
    {
        std::set<std::pair<int, int>> out;
        const automata::Automaton& a = w->automaton();
        for (int y = 0; y < a.size(); ++y)
            for (int x = 0; x < a.size(); ++x)
                if (a.alive(x, y))
                    out.insert({x, y});
        return out;
    }
};

TEST_F(AutomataPlayTest, PaintedGliderTravelsOnceRunIsClicked)
{
    for (const char* name : {"evolution", "evolution1"}) {
        SCOPED_TRACE(name);
        auto* w = openByName<automata::AutomatonWindow>(name);
        ASSERT_TRUE(w);
        const std::set<std::pair<int, int>> glider = {{11, 10}, {12, 11}, {10, 12}, {11, 12}, {12, 12}};
        for (const auto& [x, y] : glider)
            QTest::mouseClick(w->board, Qt::LeftButton, {}, w->board->cellCentre(x, y));
        ASSERT_EQ(liveCells(w), glider);
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        EXPECT_TRUE(waitFor([&] { return liveCells(w) != glider; }));
        EXPECT_EQ(w->automaton().live_count(), 5);  // a glider at every phase
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        EXPECT_FALSE(w->Timer1->isActive());
        w->close();
    }
}

TEST_F(AutomataPlayTest, RubivelBoardEvolvesUnderTheAnimation)
{
    auto* w = openByName<automata::frubi>("frubi");
    ASSERT_TRUE(w);
    QTest::mouseClick(w->t[44], Qt::LeftButton);
    QTest::mouseClick(w->t[45], Qt::LeftButton);
    ASSERT_EQ(w->t4->text(), "2");
    const automata::RubiBoard start = w->puzzle().board();
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    EXPECT_TRUE(waitFor([&] { return w->t4->text() != "2"; }));
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    EXPECT_FALSE(w->Timer1->isActive());
    // The cells show a later generation of the painted start, and its count.
    automata::RubiBoard b = start;
    bool shown = false;
    for (int g = 1; g <= 100 && !shown; ++g) {
        b = automata::rubi_generation(b, automata::RubiRule());
        shown = b == w->puzzle().board();
    }
    ASSERT_TRUE(shown);
    EXPECT_EQ(w->t4->text(), QString::number(automata::red_count(b)));
    for (int k = 0; k < automata::kRubiCells; ++k) {
        const QColor c = w->t[static_cast<std::size_t>(k)]->palette().color(QPalette::Base);
        EXPECT_EQ(c != Qt::white, b[static_cast<std::size_t>(k)] != 0) << k;
    }
}

}  // namespace
