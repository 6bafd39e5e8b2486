// The départements quiz window: opening, finds, misses, passes and hints, the marks, the best
// per mode in the settings, and a game that goes on across openings.
#include "geography/ui/fgeo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "shell/ui/app_state.h"
#include "support/test_support.h"

namespace {

using geography::DepartementQuiz;
using geography::fgeo;

// Every open() builds a new window on the same m_game, so a game started in one window goes on in
// the next.
class FgeoWindowTest : public testsupport::ProgramFolderTest {
protected:
    fgeo* open()
    {
        auto* w = new fgeo(m_game);
        // A fixed seed makes the order of the questions the same on every run.
        w->randomSource().seed(33);
        w->show();
        return w;
    }

    // nn holds the marker key of the asked département.
    static int target(fgeo* w) { return w->nn->text().toInt(); }
    // In these tests the tag is "1" on a marker not yet found and "0" once it is found.
    static QString tag(fgeo* w, int marker) { return w->id.at(marker)->property("tag").toString(); }
    static void click(fgeo* w, int marker) { QTest::mouseClick(w->id.at(marker), Qt::LeftButton); }
    // Returns the first marker, in id's order, that is not the target and is still unfound.
    static int wrongMarker(fgeo* w)
    {
        for (const auto& [k, m] : w->id)
            if (k != target(w) && m->property("tag").toString() == "1")
                return k;
        return 0;
    }
    static QString text(const QLabel* l) { return l->text(); }

    // Answers every question right, checking the marker of a few of them.
    static void playToTheEnd(fgeo* w)
    {
        // Stops when the question label hides, which marks the end of the game. The limit of 200
        // bounds the loop should the game never end.
        for (int i = 0; i < 200 && w->nd->isVisible(); ++i) {
            const QString asked = w->nd->text();
            // Corsica's départements have the markers 201 and 202, whether the question is the
            // département or its seat.
            if (asked == "Corse-du-Sud" || asked == "Ajaccio") {
                EXPECT_EQ(target(w), 201);
            }
            if (asked == "Haute-Corse" || asked == "Bastia") {
                EXPECT_EQ(target(w), 202);
            }
            if (asked == "Paris") {
                EXPECT_EQ(target(w), 75);
            }
            click(w, target(w));
        }
    }

    DepartementQuiz m_game;
};

TEST_F(FgeoWindowTest, OpeningShowsNoGame)
{
    fgeo* w = open();
    EXPECT_EQ(w->windowTitle(), "Géographie");
    EXPECT_TRUE(w->chd[0]->isChecked());
    // There are 96 markers, and key 20 is not among them.
    EXPECT_EQ(w->id.size(), 96u);
    EXPECT_FALSE(w->id.count(20));
    for (const auto& [k, m] : w->id)
        EXPECT_FALSE(m->isVisible()) << k;
    EXPECT_FALSE(w->nd->isVisible());
    EXPECT_FALSE(w->Command2->isVisible());
    EXPECT_TRUE(w->nh[2]->isVisible());
    EXPECT_TRUE(w->nh[4]->isVisible());
    EXPECT_EQ(w->scg->text(), "0");
    EXPECT_EQ(w->lhsc->text(), "0");
    EXPECT_EQ(text(w->nh[0]), "");
    // With no game on, F10 counts no click and starts no hint.
    QTest::keyClick(w, Qt::Key_F10);
    EXPECT_EQ(w->scg->text(), "0");
    EXPECT_FALSE(w->hintRunning());
}

TEST_F(FgeoWindowTest, FindsMissesPassesAndHints)
{
    // The expected marks fit found ÷ clicks × 20: a best of 128 clicks gives 96 of 128, which is
    // 15/20.
    shell::set_param("init", "geo0", "128");
    fgeo* w = open();
    EXPECT_EQ(text(w->nh[0]), "15/20");
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    for (const auto& [k, m] : w->id) {
        EXPECT_TRUE(m->isVisible()) << k;
        EXPECT_EQ(m->property("tag").toString(), "1");
    }
    EXPECT_TRUE(w->nd->isVisible());
    EXPECT_EQ(w->scg->text(), "0");
    EXPECT_EQ(text(w->nh[1]), "");
    EXPECT_EQ(text(w->nh[2]), "0");
    // 32 is 128 − 96, the best's clicks above the 96 of a perfect game. The later values 0 and 1
    // fit the same difference.
    EXPECT_EQ(text(w->nh[3]), "32");
    const int row = w->ni->text().toInt();
    // Mode 0 asks for the département's name; ni holds its 1-based row.
    EXPECT_EQ(w->nd->text().toStdString(), geography::departementTable()[static_cast<std::size_t>(row - 1)].name);

    // A miss: one click, one error, the same question.
    const QString asked = w->nd->text();
    click(w, wrongMarker(w));
    EXPECT_EQ(w->scg->text(), "1");
    EXPECT_EQ(text(w->nh[2]), "1");
    EXPECT_EQ(w->nd->text(), asked);
    EXPECT_EQ(text(w->nh[1]), "0/20");

    // A find: one click, the marker found, no new error, the next question.
    const int found = target(w);
    click(w, found);
    EXPECT_EQ(w->scg->text(), "2");
    EXPECT_EQ(tag(w, found), "0");
    EXPECT_EQ(text(w->nh[2]), "1");
    // One find in two clicks gives 10/20.
    EXPECT_EQ(text(w->nh[1]), "10/20");
    EXPECT_EQ(m_game.remaining(), 95);
    // A found marker takes no more clicks.
    click(w, found);
    EXPECT_EQ(w->scg->text(), "2");

    // A pass costs a click and an error.
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    // A pass adds one click (scg 3) and one error (nh[2] 2).
    EXPECT_EQ(w->scg->text(), "3");
    EXPECT_EQ(text(w->nh[2]), "2");

    // The hint blinks the target on a timer, costs a click, and ends in the red look.
    const int hinted = target(w);
    // Captured before the hint, so it is the target's look at rest.
    const QPixmap red = w->id.at(hinted)->pixmap();
    QTest::keyClick(w->nd, Qt::Key_F10);
    EXPECT_EQ(w->scg->text(), "4");
    EXPECT_TRUE(w->hintRunning());
    EXPECT_NE(w->id.at(hinted)->pixmap().toImage(), red.toImage());
    QTest::keyClick(w, Qt::Key_F10);  // while it blinks: ignored
    EXPECT_EQ(w->scg->text(), "4");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w->hintRunning(); }, 20000));
    EXPECT_EQ(w->id.at(hinted)->pixmap().toImage(), red.toImage());
    EXPECT_EQ(tag(w, hinted), "1");
    EXPECT_EQ(target(w), hinted);
    // The hint also counts as an error: nh[2] goes from 2 to 3.
    EXPECT_EQ(text(w->nh[2]), "3");
}

TEST_F(FgeoWindowTest, PerfectGameBecomesTheBest)
{
    fgeo* w = open();
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    playToTheEnd(w);
    EXPECT_EQ(m_game.remaining(), 0);
    EXPECT_FALSE(w->nd->isVisible());
    EXPECT_FALSE(w->Command2->isVisible());
    EXPECT_EQ(w->scg->text(), "96");
    EXPECT_EQ(text(w->nh[1]), "20/20");
    EXPECT_EQ(text(w->nh[2]), "0");
    EXPECT_EQ(w->lhsc->text(), "96");
    EXPECT_EQ(text(w->nh[0]), "20/20");
    EXPECT_EQ(text(w->nh[3]), "0");
    // Only the best of mode 0 is written; geo1 stays unset.
    EXPECT_EQ(shell::get_param("init", "geo0"), "96");
    EXPECT_EQ(shell::get_param("init", "geo1"), "");
    // Game over: markers take no clicks and F10 does nothing.
    click(w, 1);
    QTest::keyClick(w, Qt::Key_F10);
    EXPECT_EQ(w->scg->text(), "96");
}

TEST_F(FgeoWindowTest, OnlyAFewerCountReplacesTheBest)
{
    // A best written "100.0" is rewritten only when a game beats it.
    shell::set_param("init", "geo0", "100.0");
    fgeo* w = open();
    // The stored "100.0" is read as 100 clicks, and 96 of 100 gives 19/20.
    EXPECT_EQ(w->lhsc->text(), "100");
    EXPECT_EQ(text(w->nh[0]), "19/20");
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(w->Command2, Qt::LeftButton);
    playToTheEnd(w);
    // 4 passes plus 96 finds make 100 clicks. That equals the best and does not beat it, so the
    // setting keeps its text "100.0".
    EXPECT_EQ(w->scg->text(), "100");
    EXPECT_EQ(shell::get_param("init", "geo0"), "100.0");
    EXPECT_EQ(w->lhsc->text(), "100");

    QTest::mouseClick(w->Command1, Qt::LeftButton);
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    playToTheEnd(w);
    // 1 pass plus 96 finds make 97 clicks, which is fewer than 100, so the best becomes 97 and
    // nh[3] shows 97 − 96 = 1.
    EXPECT_EQ(shell::get_param("init", "geo0"), "97");
    EXPECT_EQ(w->lhsc->text(), "97");
    EXPECT_EQ(text(w->nh[3]), "1");
}

TEST_F(FgeoWindowTest, ModesKeepTheirOwnBest)
{
    shell::set_param("init", "geo0", "128");
    shell::set_param("init", "geo1", "100");
    fgeo* w = open();
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    click(w, target(w));
    // Switching mode starts a new game and shows that mode's own best.
    QTest::mouseClick(w->chd[1], Qt::LeftButton);
    EXPECT_EQ(w->lhsc->text(), "100");
    EXPECT_EQ(w->scg->text(), "0");  // a new game
    EXPECT_EQ(m_game.remaining(), 96);
    const int row = w->ni->text().toInt();
    // Mode 1 asks for the département's seat.
    EXPECT_EQ(w->nd->text().toStdString(), geography::departementTable()[static_cast<std::size_t>(row - 1)].prefecture);
    playToTheEnd(w);
    EXPECT_EQ(shell::get_param("init", "geo1"), "96");
    EXPECT_EQ(shell::get_param("init", "geo0"), "128");
    QTest::mouseClick(w->chd[0], Qt::LeftButton);
    EXPECT_EQ(w->lhsc->text(), "128");
}

TEST_F(FgeoWindowTest, GameGoesOnAcrossOpenings)
{
    fgeo* w = open();
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    click(w, target(w));
    click(w, wrongMarker(w));
    const QString asked = w->nd->text();
    // unload stores the click count and the current question under the "fgeo" section.
    w->unload();
    EXPECT_EQ(shell::get_param("fgeo", "scg"), "2");
    EXPECT_EQ(shell::get_param("fgeo", "nd"), asked);

    fgeo* again = open();
    EXPECT_EQ(again->scg->text(), "2");
    EXPECT_EQ(again->nd->text(), asked);
    EXPECT_FALSE(again->nd->isVisible());
    // The reopened window shares m_game, so the one found département is still counted.
    EXPECT_EQ(m_game.remaining(), 95);
    EXPECT_EQ(text(again->nh[1]), "10/20");  // the counter against the found départements
    EXPECT_EQ(text(again->nh[2]), "1");
    // No game on screen: the markers take no clicks until a new game.
    for (const auto& [k, m] : again->id)
        EXPECT_FALSE(m->isVisible());
    // F10 adds no click while no game is on screen.
    QTest::keyClick(again, Qt::Key_F10);
    EXPECT_EQ(again->scg->text(), "2");
}

}  // namespace
