// The "Rubivel" window: cells and counters, the refusal of an eleventh red cell, records under
// the standard rule only, "oth.dat", "Meilleur", speeds, "Alea", Shift+F1 and the search.
#include "automata/ui/frubi.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "automata/ui/register_windows.h"
#include "platform/ui/step_runner.h"
#include "shell/ui/app_state.h"
#include "shell/ui/calculator.h"
#include "shell/ui/startup.h"
#include "shell/ui/window_registry.h"
#include "support/declared_inputs_check.h"
#include "support/test_support.h"

namespace {

using automata::frubi;

class FrubiTest : public testsupport::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        automata::register_windows();
    }

    static frubi* open()
    {
        auto* w = qobject_cast<frubi*>(shell::show_window(QStringLiteral("frubi")));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
            w->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        }
        return w;
    }

    static void clickCell(frubi* w, int k) { QTest::mouseClick(w->t[static_cast<std::size_t>(k)], Qt::LeftButton); }

    static QColor colourOf(const frubi* w, int k)
    {
        return w->t[static_cast<std::size_t>(k)]->palette().color(QPalette::Base);
    }

    QByteArray oth() const
    {
        QFile f(file("oth.dat"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(FrubiTest, ClicksPaintCellsAndCountThem)
{
    frubi* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Rubivel");
    EXPECT_EQ(w->s1->text(), "2");
    EXPECT_EQ(w->s2->text(), "3");
    EXPECT_TRUE(w->Command4->isVisible());
    EXPECT_FALSE(w->Command6->isVisible());
    clickCell(w, 0);
    clickCell(w, 55);
    EXPECT_EQ(colourOf(w, 0), QColor(192, 0, 0));
    EXPECT_EQ(colourOf(w, 1), QColor(Qt::white));
    EXPECT_EQ(w->t3->text(), "2");
    EXPECT_EQ(w->t4->text(), "2");
    clickCell(w, 55);
    EXPECT_EQ(colourOf(w, 55), QColor(Qt::white));
    EXPECT_EQ(w->t4->text(), "1");
    // Text typed into a cell is erased at once.
    QTest::keyClicks(w->t[3], "x");
    EXPECT_EQ(w->t[3]->text(), "");
}

TEST_F(FrubiTest, AnEleventhCellIsRefusedWithTheMessage)
{
    frubi* w = open();
    ASSERT_TRUE(w);
    for (int k = 0; k < 10; ++k)
        clickCell(w, k * 9);
    EXPECT_TRUE(testsupport::recorded().messages.isEmpty());
    clickCell(w, 99);
    ASSERT_EQ(testsupport::recorded().messages.size(), 1);
    EXPECT_EQ(testsupport::recorded().messages[0], "Pas plus de 10 cases rouges au départ !");
    EXPECT_EQ(colourOf(w, 99), QColor(Qt::white));
    EXPECT_EQ(automata::red_count(w->puzzle().start_cells()), 10);
    EXPECT_EQ(w->t3->text(), "10");
    EXPECT_EQ(w->t4->text(), "10");
}

TEST_F(FrubiTest, RecordsOnlyUnderTheStandardRuleAndStrictlyHigher)
{
    frubi* w = open();
    ASSERT_TRUE(w);
    // Two cells side by side: under 2/3 the three cells above and below... grow the board.
    clickCell(w, 44);
    clickCell(w, 45);
    const automata::RubiBoard start = w->puzzle().start_cells();
    w->cj->click();
    const int first = w->t4->text().toInt();
    ASSERT_GT(first, 2);
    EXPECT_EQ(shell::get_param("oth", "msc"), QString::number(first));
    EXPECT_EQ(oth(), QByteArray::fromStdString(automata::oth_text(start)));
    EXPECT_EQ(oth().size(), 500);
    EXPECT_EQ(w->t5->text(), QString::number(first));

    // Under another rule a higher count raises the counters but sets no record.
    QFile::remove(file("oth.dat"));
    w->c1->click();  // births from 2 red neighbours on
    EXPECT_FALSE(w->Command4->isVisible());
    for (int i = 0; i < 3; ++i)
        w->cj->click();
    EXPECT_GT(w->t5->text().toInt(), first);
    EXPECT_EQ(shell::get_param("oth", "msc"), QString::number(first));
    EXPECT_FALSE(QFile::exists(file("oth.dat")));

    // The same count again under the standard rule is no record either.
    w->c1->click();
    EXPECT_TRUE(w->Command4->isVisible());
    w->Command1->click();
    clickCell(w, 44);
    clickCell(w, 44);  // the start memory changes, the board is as before
    clickCell(w, 44);
    clickCell(w, 45);
    w->cj->click();
    EXPECT_EQ(w->t4->text().toInt(), first);
    EXPECT_FALSE(QFile::exists(file("oth.dat")));
    // A count box that is not a number counts as 0 and is no standard rule.
    w->s1->setText("deux");
    EXPECT_FALSE(w->standard_rule());
    EXPECT_FALSE(w->Command4->isVisible());
    w->s1->setText(" 2 ");
    EXPECT_TRUE(w->standard_rule());
}

// A count box that is not a number is no rule: a generation does nothing, rather than evolve
// the board under a birth count of 0. An empty box still counts as 0.
TEST_F(FrubiTest, ARuleThatIsNotANumberEvolvesNothing)
{
    frubi* w = open();
    ASSERT_TRUE(w);
    clickCell(w, 44);
    clickCell(w, 45);
    const automata::RubiBoard before = w->puzzle().board();
    w->s1->setFocus();
    w->s1->selectAll();
    QTest::keyClicks(w->s1, "deux");
    w->cj->click();
    EXPECT_EQ(w->puzzle().board(), before);
    EXPECT_EQ(w->t4->text(), "2");
    EXPECT_EQ(w->s1->text(), "deux");
    w->s1->clear();
    w->cj->click();
    EXPECT_NE(w->puzzle().board(), before);
}

// A read-only oth.dat keeps its start: the record is then not stored in the settings either,
// so the two never disagree, and the failure is told once.
TEST_F(FrubiTest, ARecordIsStoredOnlyWithItsStart)
{
    const automata::RubiBoard old{};
    ASSERT_TRUE(automata::write_oth(file("oth.dat").toStdString(), old));
    ASSERT_TRUE(QFile::setPermissions(file("oth.dat"), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    frubi* w = open();
    ASSERT_TRUE(w);
    clickCell(w, 44);
    clickCell(w, 45);
    w->cj->click();
    w->cj->click();
    ASSERT_GT(w->t4->text().toInt(), 2);
    EXPECT_EQ(shell::get_param("oth", "msc"), "");
    EXPECT_EQ(oth(), QByteArray::fromStdString(automata::oth_text(old)));
    ASSERT_EQ(testsupport::recorded().messages.size(), 1);
    EXPECT_TRUE(testsupport::recorded().messages[0].endsWith("oth.dat"));

    // Writable again: the next record goes to both.
    QFile::setPermissions(file("oth.dat"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    w->cj->click();
    const int count = w->t4->text().toInt();
    ASSERT_GT(count, 0);
    EXPECT_EQ(shell::get_param("oth", "msc"), QString::number(count));
    EXPECT_EQ(oth(), QByteArray::fromStdString(automata::oth_text(w->puzzle().start_cells())));
}

TEST_F(FrubiTest, MeilleurPutsTheBestStartBack)
{
    frubi* w = open();
    ASSERT_TRUE(w);
    clickCell(w, 12);
    w->Command1->click();
    // No oth.dat: the start memory comes back.
    w->Command4->click();
    EXPECT_EQ(colourOf(w, 12), QColor(192, 0, 0));
    EXPECT_EQ(w->t4->text(), "1");
    // A file with odd lines: only whole nonzero numbers are red.
    QFile f(file("oth.dat"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(" 0 \r\n 1 \r\nabc\r\n 1 \r\n");
    f.close();
    w->s1->setText("4");
    w->Command4->click();
    EXPECT_EQ(w->puzzle().board(), (automata::RubiBoard{0, 1, 0, 1}));
    EXPECT_EQ(w->t3->text(), "2");
    EXPECT_EQ(w->s1->text(), "2");  // the standard rule is set again
}

TEST_F(FrubiTest, SpeedAndAnimation)
{
    shell::set_param("init", "vpo", "3");
    frubi* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->vp->value(), 3);
    w->Command3->click();
    EXPECT_TRUE(w->Timer1->isActive());
    EXPECT_EQ(w->Timer1->interval(), 333);
    w->vp->setValue(5);
    EXPECT_EQ(w->Timer1->interval(), 200);
    EXPECT_EQ(shell::get_param("init", "vpo"), "5");
    w->Command3->click();
    EXPECT_FALSE(w->Timer1->isActive());
    w->Command3->click();
    w->Command1->click();  // a clear stops it
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_EQ(w->t3->text(), "0");
}

TEST_F(FrubiTest, AleaMakesAMirroredStartAndRuns)
{
    frubi* w = open();
    ASSERT_TRUE(w);
    w->rng().seed(3);
    w->s1->setText("5");
    w->Command5->click();
    EXPECT_EQ(w->s1->text(), "2");
    const auto& b = w->puzzle().board();
    const int n = automata::red_count(b);
    EXPECT_TRUE(n == 2 || n == 4 || n == 6) << n;
    for (int k = 0; k < 100; ++k)
        EXPECT_EQ(b[static_cast<std::size_t>(k)], b[static_cast<std::size_t>(99 - k)]);
    EXPECT_TRUE(w->Timer1->isActive());
    EXPECT_EQ(w->Timer1->interval(), 1000);
}

TEST_F(FrubiTest, ShiftF1ShowsTheSearch)
{
    frubi* w = open();
    ASSERT_TRUE(w);
    QTest::keyClick(w->t[5], Qt::Key_F1);
    EXPECT_FALSE(w->Command6->isVisible());
    QTest::keyClick(w->t[5], Qt::Key_F1, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_FALSE(w->Command6->isVisible());
    QTest::keyClick(w->t[5], Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_TRUE(w->Command6->isVisible());
    EXPECT_TRUE(w->t5->isVisible());
    EXPECT_TRUE(w->t6->isVisible());
}

// The search's budget box, shown by Shift+F1, takes a count of cells and refuses the rest as
// the program-wide check does; a refused budget ends the search rather than drawing from the
// budget before it.
TEST_F(FrubiTest, TheSearchBudgetTakesAndRefusesAsDeclared)
{
    frubi* w = open();
    ASSERT_TRUE(w);
    QTest::keyClick(w->t[5], Qt::Key_F1, Qt::ShiftModifier);
    ASSERT_TRUE(w->t6->isVisible());
    const QStringList faults = inputcheck::checkShownInputs(w, {w->t6});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n")).toStdString();

    w->t6->setText("abc");
    w->Command6->click();
    EXPECT_TRUE(QTest::qWaitFor([w] { return !w->findChild<platform::StepRunner*>()->busy(); }, 60000));
    EXPECT_FALSE(w->search_on());
    EXPECT_EQ(w->t6->text(), "abc");
}

TEST_F(FrubiTest, SearchKeepsAHigherStoredRecord)
{
    shell::set_param("oth", "msc", "99");
    frubi* w = open();
    ASSERT_TRUE(w);
    w->rng().seed(5);
    w->t6->setText("500");  // more than a start can take: the draws end without a message
    w->Command6->click();
    EXPECT_TRUE(w->search_on());
    QTest::qWait(300);
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([w] { return !w->findChild<platform::StepRunner*>()->busy(); }, 60000));
    EXPECT_EQ(shell::get_param("oth", "msc"), "99");
    EXPECT_FALSE(QFile::exists(file("oth.dat")));
    EXPECT_TRUE(testsupport::recorded().messages.isEmpty());
    EXPECT_LE(automata::red_count(w->puzzle().start_cells()), 10);
}

// On the window's own timers: "Search best" pressed again starts the search over from the
// budget as it now stands, under the busy cursor; Escape ends it.
TEST_F(FrubiTest, SearchStartsOverOnASecondPressAndStopsOnEscape)
{
    frubi* w = open();
    ASSERT_TRUE(w);
    w->rng().seed(7);
    auto* search = w->findChild<platform::StepRunner*>();
    w->t6->setText("500");
    w->Command6->click();
    ASSERT_TRUE(QTest::qWaitFor([w] { return automata::red_count(w->puzzle().start_cells()) > 0; }, 60000));
    EXPECT_EQ(w->cursor().shape(), Qt::BusyCursor);
    w->t6->setText("0");
    w->Command6->click();
    QTest::qWait(300);
    ASSERT_TRUE(search->busy());
    EXPECT_TRUE(w->search_on());
    EXPECT_EQ(automata::red_count(w->puzzle().board()), 0);  // each trial starts with no cell
    EXPECT_EQ(w->t4->text(), "0");
    QTest::keyClick(w->s1, Qt::Key_Escape);
    EXPECT_FALSE(search->busy());
    EXPECT_FALSE(w->search_on());
    EXPECT_NE(w->cursor().shape(), Qt::BusyCursor);
    w->close();
}

TEST_F(FrubiTest, SearchSetsARecordAboveTheStoredOne)
{
    shell::set_param("oth", "msc", "3");
    frubi* w = open();
    ASSERT_TRUE(w);
    w->rng().seed(11);
    w->Command6->click();
    ASSERT_TRUE(QTest::qWaitFor([] { return shell::get_param("oth", "msc").toInt() > 3; }, 60000));
    w->close();  // closing ends the search
    EXPECT_EQ(oth().size(), 500);
    // The stored start leads back to the record under the standard rule.
    automata::Rubivel replay;
    replay.load_start(*automata::read_oth(file("oth.dat").toStdString()));
    int best = 0;
    for (int i = 0; i < 40; ++i)
        best = std::max(best, replay.generation(automata::RubiRule()));
    EXPECT_GE(best, shell::get_param("oth", "msc").toInt());
}

TEST_F(FrubiTest, EvolutionOpensTheStdViewer)
{
    frubi* w = open();
    ASSERT_TRUE(w);
    w->Command7->click();
    EXPECT_NE(shell::open_window("evolution"), nullptr);
}

TEST_F(FrubiTest, ComingBackClearsTheBoardButKeepsCountersAndBoxes)
{
    frubi* w = open();
    ASSERT_TRUE(w);
    clickCell(w, 10);
    clickCell(w, 11);
    w->c1->click();
    w->s2->setText("4");
    QWidget* other = shell::show_window(QStringLiteral("evolution"));
    ASSERT_TRUE(other);
    other->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([other] { return other->isActiveWindow(); }, 60000));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->isActiveWindow(); }, 60000));
    EXPECT_TRUE(QTest::qWaitFor([w] { return automata::red_count(w->puzzle().board()) == 0; }, 60000));
    EXPECT_EQ(automata::red_count(w->puzzle().start_cells()), 2);
    EXPECT_EQ(w->t4->text(), "2");
    EXPECT_EQ(w->s2->text(), "3");
    EXPECT_TRUE(w->c1->isChecked());
}

TEST_F(FrubiTest, FirstStartWritesThePatternLibrary)
{
    shell::reset_startup_hooks();
    automata::register_windows();
    delete shell::Main(folder());
    EXPECT_EQ(QDir(file("jdlv")).entryList(QDir::Files).size(), 595);
    QFile::remove(file("jdlv/1 cell.mcl"));
    QFile::remove(file("jdlv/Zygote.mcl"));
    delete shell::Main(folder());
    // Every missing file comes back, the first and the last alike.
    EXPECT_TRUE(QFile::exists(file("jdlv/1 cell.mcl")));
    EXPECT_TRUE(QFile::exists(file("jdlv/Zygote.mcl")));
}

}  // namespace
