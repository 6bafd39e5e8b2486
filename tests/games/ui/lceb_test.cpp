// The "Calcul !" window: the draw at load and after "CLS" (sound, count-up, a second "CLS"
// ignored), the rows, the double-click moves, the solver's text, F12's expression box and the
// factorisation.
#include "games/ui/lceb.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "games/ui/game_timer.h"
#include "games/ui/register_windows.h"
#include "shell/ui/app_state.h"
#include "shell/ui/window_registry.h"
#include "support/declared_inputs_check.h"
#include "support/test_support.h"

namespace {

using games::lceb;

// Fixture for the "Calcul !" window. Before each test it turns sound on, writes an empty
// sounds/BEEP1.WAV in the program folder and registers the game windows, so that show_window can
// find the window by the name "lceb" and its beep can be recorded.
class LcebTest : public testsupport::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        // Sound is on before any window opens, so the test at load shows that the first draw stays
        // silent by choice and not because sound is off.
        shell::set_son_actif(true);
        ASSERT_TRUE(QDir().mkpath(file("sounds")));
        QFile sound(file("sounds/BEEP1.WAV"));
        ASSERT_TRUE(sound.open(QIODevice::WriteOnly));
        games::register_windows();
    }

    // Returns nullptr after a failed EXPECT, so each caller ASSERTs on the result. It waits until
    // the window is exposed and active so that later key and mouse clicks reach it.
    static lceb* open()
    {
        auto* w = qobject_cast<lceb*>(shell::show_window(QStringLiteral("lceb")));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
            w->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        }
        return w;
    }

    // Needs at least six values. Each tile's tag is set to its text, as the window does at load;
    // the double-click moves use that tag to send a number back to its empty tile. Only the text
    // of c[6], the target, is set.
    static void setTiles(lceb* w, const QStringList& values, const QString& target)
    {
        for (int k = 0; k < 6; ++k) {
            w->c[k]->setText(values[k]);
            w->c[k]->setProperty("tag", values[k]);
        }
        w->c[6]->setText(target);
    }

    // QTest double-clicks at the widget's centre when no position is given.
    static void doubleClick(QWidget* box) { QTest::mouseDClick(box, Qt::LeftButton); }
};

// Matches the decimal text exactly, so "07" or " 7" counts as no tile.
bool isTile(const QString& text)
{
    for (int v : games::kTileValues)
        if (text == QString::number(v))
            return true;
    return false;
}

TEST_F(LcebTest, LoadDrawsWithoutSoundAndTheBoxesAreNotRestored)
{
    // Stored values for a tile and a row box are written before the window opens. The checks that
    // follow show that the tiles are drawn anew and s1[0] stays empty.
    shell::set_param("lceb", "c(0)", "999");
    shell::set_param("lceb", "s1(0)", "5");
    lceb* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Calcul !");
    for (int k = 0; k < 6; ++k) {
        EXPECT_TRUE(isTile(w->c[k]->text())) << w->c[k]->text().toStdString();
        EXPECT_EQ(w->c[k]->property("tag").toString(), w->c[k]->text());
    }
    // toInt gives 0 for text that is not a number, so such a target fails the check for at least
    // 100.
    const int target = w->c[6]->text().toInt();
    EXPECT_GE(target, 100);
    EXPECT_LE(target, 1000);
    EXPECT_EQ(w->ht->text(), w->c[6]->text());
    EXPECT_EQ(w->s1[0]->text(), "");
    EXPECT_EQ(w->l[0]->currentText(), "+");
    // At load the drawn target shows at once, with no count-up running.
    EXPECT_FALSE(w->countUp->isEnabled());
    EXPECT_TRUE(testsupport::recorded().played.isEmpty());
    EXPECT_FALSE(w->ht->isVisible());
    EXPECT_FALSE(w->Command4->isVisible());
}

TEST_F(LcebTest, ClsCountsUpToTheTarget)
{
    lceb* w = open();
    ASSERT_TRUE(w);
    w->s1[0]->setText("4");
    w->r->setPlainText("old");
    // Command3 is "CLS": it plays one beep, clears the rows and the solution text, and starts the
    // count-up.
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    ASSERT_EQ(testsupport::recorded().played.size(), 1);
    EXPECT_TRUE(testsupport::recorded().played[0].endsWith("BEEP1.WAV"));
    EXPECT_EQ(w->s1[0]->text(), "");
    EXPECT_EQ(w->r->toPlainText(), "");
    ASSERT_TRUE(w->countUp->isEnabled());
    // A second "CLS" meanwhile draws again.
    w->s1[0]->setText("4");
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    EXPECT_EQ(testsupport::recorded().played.size(), 2);
    EXPECT_EQ(w->s1[0]->text(), "");
    ASSERT_TRUE(w->countUp->isEnabled());
    const QStringList tiles = [&] {
        QStringList t;
        for (int k = 0; k < 6; ++k)
            t << w->c[k]->text();
        return t;
    }();
    // fire() runs one tick by hand and returns false if the tick is refused. The first tick shows
    // the starting value, which is at most 50.
    ASSERT_TRUE(w->countUp->fire());
    int shown = w->c[6]->text().toInt();
    EXPECT_LE(shown, 50);  // from Round(Rnd * 50)
    int steps = 0;
    // Each tick adds one until it reaches the drawn target. The tick that shows the target also
    // stops the timer, so the step of one is checked only while the timer still runs. From at most
    // 50 to at most 1000 takes under 1000 ticks; the bound of 2000 only keeps the loop finite.
    while (w->countUp->isEnabled() && steps < 2000) {
        ASSERT_TRUE(w->countUp->fire());
        const int now = w->c[6]->text().toInt();
        if (w->countUp->isEnabled()) {
            EXPECT_EQ(now, shown + 1);
        }
        shown = now;
        ++steps;
    }
    EXPECT_FALSE(w->countUp->isEnabled());
    EXPECT_GE(shown, 100);
    EXPECT_LE(shown, 1000);
    EXPECT_EQ(w->ht->text(), w->c[6]->text());
    // The count-up changes only the target and leaves every tile as it was.
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(w->c[k]->text(), tiles[k]);
}

// On the game's own timer: a target typed during the count-up stays, and the solution asked
// during it ends the count on the drawn target and solves that.
TEST_F(LcebTest, TheCountUpGivesWayToATypedTargetAndToTheSolution)
{
    lceb* w = open();
    ASSERT_TRUE(w);
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    ASSERT_TRUE(w->countUp->isEnabled());
    w->c[6]->setFocus();
    // Ctrl+A selects the count-up's text, so the typed digits replace it. Typing stops the timer,
    // and 100 ms later the typed "1234" is still shown.
    QTest::keyClick(w->c[6], Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w->c[6], "1234");
    EXPECT_FALSE(w->countUp->isEnabled());
    QTest::qWait(100);
    EXPECT_EQ(w->c[6]->text(), "1234");

    QTest::mouseClick(w->Command3, Qt::LeftButton);
    ASSERT_TRUE(w->countUp->isEnabled());
    // Command1 asks for the solution. During the count-up it stops the timer, shows the drawn
    // target (100 to 999) and fills r.
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_FALSE(w->countUp->isEnabled());
    const int target = w->c[6]->text().toInt();
    EXPECT_GE(target, 100);
    EXPECT_LE(target, 999);
    EXPECT_EQ(w->ht->text(), w->c[6]->text());
    EXPECT_FALSE(w->r->toPlainText().trimmed().isEmpty());
    QTest::qWait(100);
    EXPECT_EQ(w->c[6]->text().toInt(), target);
    w->close();
}

TEST_F(LcebTest, RowsRecompute)
{
    lceb* w = open();
    ASSERT_TRUE(w);
    // Each row shows s1 op s2 in s3. With the default "+", 7 + 2 gives 9.
    QTest::keyClicks(w->s1[2], "7");
    QTest::keyClicks(w->s2[2], "2");
    EXPECT_EQ(w->s3[2]->text(), "9");
    // With "/", 7 / 2 gives no result and 8 / 2 gives 4, so only whole quotients show.
    w->l[2]->setCurrentIndex(3);  // "/"
    EXPECT_EQ(w->s3[2]->text(), "");
    w->s1[2]->setText("8");
    EXPECT_EQ(w->s3[2]->text(), "4");
    w->l[2]->setCurrentIndex(1);  // "-"
    w->s2[2]->setText("10");
    // Subtraction may go below zero: 8 - 10 gives -2.
    EXPECT_EQ(w->s3[2]->text(), "-2");
    w->s2[2]->setText("abc");  // unreadable: no result
    EXPECT_EQ(w->s3[2]->text(), "");
    // Division by zero gives an empty result.
    w->s2[2]->setText("0");
    w->l[2]->setCurrentIndex(3);
    EXPECT_EQ(w->s3[2]->text(), "");
}

TEST_F(LcebTest, DoubleClickMovesAndTheSolver)
{
    lceb* w = open();
    ASSERT_TRUE(w);
    setTiles(w, {"100", "75", "50", "25", "10", "9"}, "175");
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(w->r->toPlainText(), "\n 100 +  75 =  175");

    // The first tile fills s1[0] and the second fills s2[0], and both tiles are emptied. The row
    // then reads 100 + 75 = 175.
    doubleClick(w->c[0]);
    doubleClick(w->c[1]);
    EXPECT_EQ(w->s1[0]->text(), "100");
    EXPECT_EQ(w->s2[0]->text(), "75");
    EXPECT_EQ(w->c[0]->text(), "");
    EXPECT_EQ(w->s3[0]->text(), "175");
    doubleClick(w->c[0]);  // an empty tile: nothing
    EXPECT_EQ(w->s1[1]->text(), "");

    // The result stays in s3[0]. The copy goes into the next free box, s1[1].
    doubleClick(w->s3[0]);  // the result into the next free box, tagged "r"
    EXPECT_EQ(w->s1[1]->text(), "175");
    EXPECT_EQ(w->s1[1]->property("tag").toString(), "r");
    EXPECT_EQ(w->s3[0]->text(), "175");
    doubleClick(w->c[4]);
    EXPECT_EQ(w->s2[1]->text(), "10");
    EXPECT_EQ(w->s3[1]->text(), "185");
    // The tag "r" marks a copy: it is cleared together with its tag and refills no tile.
    doubleClick(w->s1[1]);  // a copied result just goes
    EXPECT_EQ(w->s1[1]->text(), "");
    EXPECT_EQ(w->s1[1]->property("tag").toString(), "");
    doubleClick(w->s1[0]);  // a tile goes back to its empty tile
    EXPECT_EQ(w->s1[0]->text(), "");
    EXPECT_EQ(w->c[0]->text(), "100");
    // A typed number without an empty tile of its value stays.
    w->s1[3]->setText("33");
    // 33 has no empty tile of its value to go back to.
    doubleClick(w->s1[3]);
    EXPECT_EQ(w->s1[3]->text(), "33");

    // The solver works on the drawn values whatever the rows hold.
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    // c[1] is still empty here, yet 75 is still used, so the solver does not read the tiles'
    // current text.
    EXPECT_EQ(w->r->toPlainText(), "\n 100 +  75 =  175");
    // A tile equal to the target.
    w->c[6]->setText("25");
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(w->r->toPlainText(), "\n25");
    // No target: nothing.
    w->c[6]->setText("x");
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(w->r->toPlainText(), "");
    // Double-clicking the target copies it into the expression box.
    w->c[6]->setText("321");
    doubleClick(w->c[6]);
    EXPECT_EQ(w->ht->text(), "321");
}

TEST_F(LcebTest, F12ExpressionBoxAndFactorisation)
{
    lceb* w = open();
    ASSERT_TRUE(w);
    w->s1[0]->setFocus();
    // Shift held and the focus on a row box still let F12 show the expression box and Command4.
    QTest::keyClick(w->s1[0], Qt::Key_F12, Qt::ShiftModifier);  // any shift state, any focus
    EXPECT_TRUE(w->ht->isVisible());
    EXPECT_TRUE(w->Command4->isVisible());
    // The box shown by F12 takes and refuses as declared.
    const QStringList faults = inputcheck::checkShownInputs(w, {w->ht});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();

    w->ht->setText("2*3^2");
    QTest::keyClick(w->ht, Qt::Key_Return);
    // Return evaluates the expression, and "^" binds tighter than "*": 2 * 9 gives 18.
    EXPECT_EQ(w->ht->text(), "18");  // 2*(3^2)
    w->ht->setText("1/0");
    QTest::keyClick(w->ht, Qt::Key_Return);
    EXPECT_EQ(w->ht->text(), "1/0");  // a failure leaves the text
    w->ht->setText("1 234");
    QTest::keyClick(w->ht, Qt::Key_Return);
    EXPECT_EQ(w->ht->text(), "1234");  // digits in groups of three are one number

    // After the heading, each prime factor is written on its own line, with repeated factors as
    // p^k; for example 360 gives 2^3, 3^2 and 5. Numbers below 2, non-numbers and "2,5" give the
    // heading alone. "1 234" is read as 1234 = 2 × 617, and "2*3^2" is evaluated to 18 = 2 × 3^2.
    const struct {
        const char* number;
        const char* lines;  // after the heading
    } cases[] = {
        {"360", "\n2^3\n3^2\n5"}, {"97", "\n97"}, {"1024", "\n2^10"}, {"1", ""},
        {"0", ""},                {"-12", ""},    {"abc", ""},        {"2,5", ""},
        {"1 234", "\n2\n617"},   {"2*3^2", "\n2\n3^2"},
    };
    for (const auto& c : cases) {
        w->ht->setText(c.number);
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        EXPECT_EQ(w->r->toPlainText(), QStringLiteral("\nFactorisation de %1%2").arg(c.number, c.lines)) << c.number;
    }
    EXPECT_TRUE(testsupport::recorded().messages.isEmpty());
    // 2^53 gives the heading with no factors and records exactly one message, where every case
    // above recorded none.
    w->ht->setText("9007199254740992");
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    EXPECT_EQ(w->r->toPlainText(), "\nFactorisation de 9007199254740992");
    EXPECT_EQ(testsupport::recorded().messages.size(), 1);
}

}  // namespace
