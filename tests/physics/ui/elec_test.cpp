// The electricity window: panels built per formula, results after every keystroke, display
// rounding, next and previous, and the boxes kept in the settings.
#include "physics/ui/elec.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "physics/elec_formulas.h"
#include "platform/ui/canvas.h"
#include "platform/ui/declared_inputs.h"
#include "shell/ui/app_state.h"
#include "support/test_support.h"

namespace {

using physics::elec;

class ElecWindowTest : public testsupport::ProgramFolderTest {
protected:
    elec* open()
    {
        auto* w = new elec();
        w->show();
        return w;
    }

    static void choose(elec* w, int k)
    {
        w->elecl->setCurrentIndex(k);
        w->select();
    }

    static void type(elec* w, std::size_t row, const char* text)
    {
        w->elece[row]->clear();
        QTest::keyClicks(w->elece[row], QString::fromUtf8(text));
    }

    static QStringList results(elec* w, int n)
    {
        QStringList r;
        for (int j = 0; j < n; ++j)
            r << w->elecr[static_cast<std::size_t>(j)]->text();
        return r;
    }
};

TEST_F(ElecWindowTest, ListAndFirstPanel)
{
    elec* w = open();
    ASSERT_EQ(w->elecl->count(), 44);
    EXPECT_EQ(w->elecl->itemText(31), QString::fromUtf8(" Impédance Z0 d'un câble coaxial"));
    EXPECT_EQ(w->elecl->currentIndex(), 0);
    EXPECT_EQ(w->eleclib->text(), "Loi d'Ohm");
    EXPECT_EQ(w->eleclb[0]->text(), "R");
    EXPECT_EQ(w->elecun[1]->text(), "A");
    EXPECT_TRUE(w->elece[1]->isVisible());
    EXPECT_FALSE(w->elece[2]->isVisible());
    EXPECT_TRUE(w->elecr[0]->isVisible());
    EXPECT_FALSE(w->elecr[1]->isVisible());
    // Results follow each keystroke.
    type(w, 0, "2");
    EXPECT_EQ(w->elecr[0]->text(), "");
    type(w, 1, "3");
    EXPECT_EQ(w->elecr[0]->text(), "6");
    type(w, 1, "");
    EXPECT_EQ(w->elecr[0]->text(), "");  // an empty input answers nothing
    w->close();
}

TEST_F(ElecWindowTest, PanelsAsTheyAreBuilt)
{
    elec* w = open();
    // Emptied panels: a capacitor, a line's impedance and velocity factor are required, so no
    // zero shows for them.
    choose(w, 18);
    EXPECT_EQ(results(w, 2), (QStringList{"", ""}));
    choose(w, 36);
    EXPECT_EQ(w->eleclb[6]->text(), "Sens");
    EXPECT_EQ(results(w, 4), (QStringList{"", "", "", ""}));
    EXPECT_TRUE(w->elece[6]->isVisible());
    choose(w, 37);
    EXPECT_EQ(w->eleclbr[6]->text(), "Z");
    EXPECT_TRUE(w->elecr[6]->isVisible());
    EXPECT_FALSE(w->elece[4]->isVisible());
    choose(w, 17);
    EXPECT_EQ(w->elece[0]->text(), "1");
    EXPECT_EQ(w->elece[1]->text(), "1");
    EXPECT_EQ(w->elece[2]->text(), "");
    type(w, 2, "2");
    EXPECT_EQ(w->elecr[0]->text(), "150");
    // Each formula draws its own schematic.
    choose(w, 22);
    const QImage timer = w->eleci->image();
    choose(w, 31);
    EXPECT_NE(w->eleci->image(), timer);
    w->close();
}

TEST_F(ElecWindowTest, DisplayRoundingWithTheCommaLocale)
{
    testsupport::ScopedLocale fr{QLocale(QLocale::French, QLocale::France)};
    elec* w = open();
    choose(w, 12);
    type(w, 0, "1");
    type(w, 1, "3");
    EXPECT_EQ(w->elecr[0]->text(), "0,333");
    choose(w, 0);
    type(w, 0, "0,0002");
    type(w, 1, "1");
    EXPECT_EQ(w->elecr[0]->text(), "0,0002");
    type(w, 0, "2.5");
    EXPECT_EQ(w->elecr[0]->text(), "2,5");
    choose(w, 35);
    type(w, 0, "1");
    type(w, 1, "1");
    type(w, 2, "3");
    EXPECT_EQ(results(w, 2), (QStringList{"0,75", "0,25"}));
    w->close();
}

TEST_F(ElecWindowTest, NextAndPrevious)
{
    elec* w = open();
    choose(w, 42);
    QTest::mouseClick(w->image1, Qt::LeftButton);
    EXPECT_EQ(w->elecl->currentIndex(), 43);
    EXPECT_EQ(w->eleclib->text(), QString::fromUtf8("Capacimètre"));
    type(w, 0, "3");
    // Past the last formula: the same one, its panel set up again.
    QTest::mouseClick(w->image1, Qt::LeftButton);
    EXPECT_EQ(w->elecl->currentIndex(), 43);
    EXPECT_EQ(w->elece[0]->text(), "");

    choose(w, 1);
    QTest::mouseClick(w->Image2, Qt::LeftButton);
    EXPECT_EQ(w->elecl->currentIndex(), 0);
    // Before the first: none selected, and nothing computes.
    QTest::mouseClick(w->Image2, Qt::LeftButton);
    EXPECT_EQ(w->elecl->currentIndex(), -1);
    type(w, 0, "2");
    type(w, 1, "4");
    EXPECT_EQ(w->elecr[0]->text(), "");
    QTest::mouseClick(w->image1, Qt::LeftButton);
    EXPECT_EQ(w->elecl->currentIndex(), 0);
    w->close();
}

TEST_F(ElecWindowTest, BoxesKeptAndFormulaZeroRecomputedOnReopening)
{
    elec* w = open();
    type(w, 0, "5");
    type(w, 1, "4");
    EXPECT_EQ(w->elecr[0]->text(), "20");
    w->close();
    EXPECT_EQ(shell::get_param("elec", "elece(0)"), "5");
    EXPECT_EQ(shell::get_param("elec", "elece(1)"), "4");
    EXPECT_EQ(shell::get_param("elec", "elecr(0)"), "20");
    shell::set_param("elec", "elecr(0)", "stale");

    elec* again = open();
    EXPECT_EQ(again->elece[0]->text(), "5");
    EXPECT_EQ(again->elece[1]->text(), "4");
    EXPECT_EQ(again->elecr[0]->text(), "20");
    again->close();
}

// A row's declaration names the edges of the formula shown: the capacitor's F and the series
// RLC's F (empty or 0) answer nothing, the same rows of the coil's impedance and of the coil
// and capacitor at any frequency answer there.
TEST_F(ElecWindowTest, RowsAnswerAtTheEdgesOfTheFormulaShown)
{
    elec* w = open();
    const auto takes = [w](std::size_t row, const char* text) {
        return platform::declarationOf(w->elece[row])->mustAccept().contains(QString::fromLatin1(text));
    };
    choose(w, 7);
    EXPECT_FALSE(takes(1, "0"));
    choose(w, 6);
    EXPECT_TRUE(takes(1, "0"));
    choose(w, 18);
    EXPECT_FALSE(takes(0, "0"));
    EXPECT_FALSE(takes(0, ""));
    EXPECT_TRUE(takes(1, "0"));
    choose(w, 21);
    EXPECT_TRUE(takes(0, "0"));
    EXPECT_TRUE(takes(0, ""));
    w->close();
}

}  // namespace
