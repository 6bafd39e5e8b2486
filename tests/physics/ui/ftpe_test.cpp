// The periodic table window: cell colours by state, the property lists in step, the
// molar-mass panel and its history in tpef.txt.
#include "physics/ui/ftpe.h"

#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "platform/textfile.h"
#include "platform/ui/qt_helpers.h"
#include "shell/ui/app_state.h"
#include "support/test_support.h"

namespace {

using physics::ftpe;

// Fixture built on ProgramFolderTest; file("tpef.txt") names the history file inside that
// fixture's folder, which HistorySurvivesReopeningAndClears expects to be absent when a test
// starts.
class FtpeWindowTest : public testsupport::ProgramFolderTest {
protected:
    // Creates, shows and activates a new window, then processes pending events so layout and
    // activation are done before a test reads geometry or clicks; the caller gets the raw pointer.
    ftpe* open()
    {
        auto* w = new ftpe();
        w->show();
        QApplication::setActiveWindow(w);
        w->activateWindow();
        QCoreApplication::processEvents();
        return w;
    }

    // A cell's state colour is read from the Window role of its palette.
    static QColor colourOf(const QWidget* cell) { return cell->palette().color(QPalette::Window); }

    // Linear search over all kCellCount cells by cellSymbol; it gives -1 when nothing matches, and
    // callers use the result directly as an index, so they pass only symbols in the table.
    static int indexOf(const char* symbol)
    {
        for (int e = 0; e < physics::kCellCount; ++e)
            if (std::string(physics::cellSymbol(e)) == symbol)
                return e;
        return -1;
    }

    // The file is read line by line, and tests compare the result with a vector, so a match means
    // the file held exactly those lines.
    std::optional<std::vector<std::string>> history() const
    {
        return platform::readTextLines(file("tpef.txt").toStdString());
    }

    // The formula goes into the combo box's edit line with any spaces kept, and Command3 computes
    // it and adds it to the history.
    static void compute(ftpe* w, const QString& formula)
    {
        w->f->setEditText(formula);
        QTest::mouseClick(w->Command3, Qt::LeftButton);
    }
};

TEST_F(FtpeWindowTest, CellsColouredByStateUnderTheCommaLocale)
{
    // Under the French locale the decimal separator is a comma, so hydrogen's mass reads 1,00794.
    testsupport::ScopedLocale fr{QLocale(QLocale::French, QLocale::France)};
    ftpe* w = open();
    // Colour 3 is the artificial-element colour; 2, 1 and 0 are checked below for H, Br and Fe.
    const QColor artificial = platform::toQColor(ftpe::stateColour(3));
    for (int e = 0; e < physics::kCellCount; ++e) {
        if (!physics::hasCell(e))
            continue;
        const std::string sym = physics::cellSymbol(e);
        // Index e is the atomic number minus one, so e >= 92 covers neptunium (93) onward; with
        // the six lighter elements named, these are exactly the cells expected in the artificial
        // colour.
        const bool expected = sym == "Tc" || sym == "Pm" || sym == "Po" || sym == "At" || sym == "Fr" || sym == "Ac" || e >= 92;
        EXPECT_EQ(colourOf(w->fe[static_cast<std::size_t>(e)]) == artificial, expected) << sym;
    }
    EXPECT_EQ(colourOf(w->fe[0]), platform::toQColor(ftpe::stateColour(2)));                           // H gas
    EXPECT_EQ(colourOf(w->fe[static_cast<std::size_t>(indexOf("Br"))]), platform::toQColor(ftpe::stateColour(1)));
    EXPECT_EQ(colourOf(w->fe[static_cast<std::size_t>(indexOf("Fe"))]), platform::toQColor(ftpe::stateColour(0)));
    // lg[3] is the legend swatch for that same state.
    EXPECT_EQ(colourOf(w->lg[3]), artificial);
    EXPECT_EQ(w->lm[0]->text(), "1,00794");
    // Tc shows the whole number 98 rather than a decimal mass.
    EXPECT_EQ(w->lm[static_cast<std::size_t>(indexOf("Tc"))]->text(), "98");
    EXPECT_EQ(w->fe[0]->toolTip(), QString::fromUtf8("Hydrogène"));
    // Period 7 complete, to oganesson beside radon's column.
    ASSERT_NE(w->fe[112], nullptr);
    EXPECT_EQ(w->fe[112]->toolTip(), "Nihonium");
    EXPECT_EQ(w->ne[117]->text(), "Og");
    EXPECT_EQ(w->lm[117]->text(), "294");
    // Og at index 117 takes the x of index 85 and the y of index 86.
    EXPECT_EQ(w->fe[117]->x(), w->fe[85]->x());
    EXPECT_EQ(w->fe[117]->y(), w->fe[86]->y());
    // No cell, period 7 included, overlaps the off widget.
    for (std::size_t e = 0; e < w->fe.size(); ++e)
        EXPECT_FALSE(w->off->geometry().intersects(w->fe[e]->geometry())) << e;
    w->close();
}

TEST_F(FtpeWindowTest, PropertyListsOfTheClickedElementMoveTogether)
{
    ftpe* w = open();
    EXPECT_EQ(w->nce->text(), QString::fromUtf8("Hydrogène"));
    // ne[25] is iron's cell, atomic number 26.
    QTest::mouseClick(w->ne[25], Qt::LeftButton);
    EXPECT_EQ(w->nce->text(), "Fer");
    // vel holds the 26 property names, vev their values and veu their units, row for row.
    ASSERT_EQ(w->vel->count(), 26);
    EXPECT_EQ(w->vel->item(0)->text(), "Nom");
    EXPECT_EQ(w->vev->item(0)->text(), "Fer");
    EXPECT_EQ(w->vev->item(17)->text(), "26");  // atomic number
    EXPECT_EQ(w->vel->item(17)->text(), "Nombre atomique");
    // Choosing a row in the values list moves the names and units lists to the same row.
    w->vev->setCurrentRow(9);
    EXPECT_EQ(w->vel->currentRow(), 9);
    EXPECT_EQ(w->veu->currentRow(), 9);
    EXPECT_EQ(w->veu->item(9)->text(), "kJ mol-1");
    // Scrolling the units list to its end brings the names list to the same position.
    w->veu->verticalScrollBar()->setValue(w->veu->verticalScrollBar()->maximum());
    EXPECT_EQ(w->vel->verticalScrollBar()->value(), w->veu->verticalScrollBar()->value());
    w->close();
}

// Every element's name shows whole in the values' list, in French ("Rutherfordium",
// "Darmstadtium") and in a language that names them longer, with no scroll bar across.
TEST_F(FtpeWindowTest, ElementNamesShowWholeInTheValuesList)
{
    // Languages 0 and 2 are tried in turn; the translator rows give Darmstadtium a longer name and
    // map Nom to Name.
    for (const int langue : {0, 2}) {
        SCOPED_TRACE(langue);
        shell::set_langue(langue);
        shell::translator().setRows({{"Darmstadtium", "Darmstadtiumelement"}, {"Nom", "Name"}});
        ftpe* w = open();
        for (const char* symbol : {"Rf", "Ds", "Pr"}) {
            SCOPED_TRACE(symbol);
            QTest::mouseClick(w->ne[static_cast<std::size_t>(indexOf(symbol))], Qt::LeftButton);
            const QListWidgetItem* name = w->vev->item(0);
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(name->text(), w->nce->text());
            // The name's width in the list's font fits its item rectangle, and that rectangle ends
            // inside the viewport.
            EXPECT_LE(w->vev->fontMetrics().horizontalAdvance(name->text()), w->vev->visualItemRect(name).width());
            EXPECT_LE(w->vev->visualItemRect(name).right(), w->vev->viewport()->width() - 1);
            // A horizontal scroll-bar maximum of 0 means nothing can scroll sideways.
            EXPECT_EQ(w->vev->horizontalScrollBar()->maximum(), 0);
        }
        // The units list still fits in its parent, so a wider values list has not pushed it out.
        EXPECT_LE(w->veu->geometry().right(), w->veu->parentWidget()->width() - 1);
        w->close();
        delete w;
    }
}

TEST_F(FtpeWindowTest, MolarMassPanel)
{
    testsupport::ScopedLocale fr{QLocale(QLocale::French, QLocale::France)};
    ftpe* w = open();
    // Frame4 is the molar-mass panel, hidden until Command2 opens it.
    EXPECT_FALSE(w->Frame4->isVisible());
    QTest::mouseClick(w->ne[0], Qt::LeftButton);
    EXPECT_EQ(w->f->currentText(), "");  // symbols go to the formula only while the panel is open
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    ASSERT_TRUE(w->Frame4->isVisible());
    QTest::mouseClick(w->ne[0], Qt::LeftButton);
    // lm[7] is oxygen's mass label; a click on it appends O as a click on a symbol cell would.
    QTest::mouseClick(w->lm[7], Qt::LeftButton);
    EXPECT_EQ(w->f->currentText(), "HO");
    // Surrounding spaces are ignored. Each row gives symbol, count, share and mass: H is 2 ×
    // 1,00794 = 2,01588, O is 15,9994, the total 18,01528, and 2,01588 / 18,01528 ≈ 11,2%.
    compute(w, "  H2O ");
    EXPECT_EQ(w->r->toPlainText(), "H\t2\t11,2%\t2,01588\nO\t1\t88,8%\t15,9994\nTotal\t\t\t18,01528");
    // A bad formula: the message and no earlier result; it still joins the history.
    compute(w, "h2o");
    // Lower-case h is not read as hydrogen, so one Erreur is recorded and the earlier result goes.
    EXPECT_EQ(testsupport::recorded().messages, QStringList{"Erreur"});
    EXPECT_EQ(w->r->toPlainText(), "");
    // H2O computed again adds no second history entry.
    compute(w, "H2O");
    // No element to weigh: a blank formula shows nothing and no message; "()" is an error.
    compute(w, "  ");
    EXPECT_EQ(w->r->toPlainText(), "");
    EXPECT_EQ(testsupport::recorded().messages, QStringList{"Erreur"});
    compute(w, "()");
    EXPECT_EQ(testsupport::recorded().messages, (QStringList{"Erreur", "Erreur"}));
    EXPECT_EQ(w->r->toPlainText(), "");
    // The blank formula adds no entry, and H2O is listed once though computed with and without
    // spaces.
    ASSERT_EQ(w->f->count(), 3);
    EXPECT_EQ(w->f->itemText(0), "H2O");
    EXPECT_EQ(w->f->itemText(1), "h2o");
    // Command1 closes the panel.
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_FALSE(w->Frame4->isVisible());
    w->close();
}

// The molar mass's total is written in the window's language.
TEST_F(FtpeWindowTest, MolarMassTotalInTheLanguageShown)
{
    testsupport::ScopedLocale fr{QLocale(QLocale::French, QLocale::France)};
    struct Case {
        int langue;
        const char* total;
    };
    // Languages 2 and 7 each get a translator row for Total; the numbers keep the French comma,
    // and only the word Total follows the language.
    for (const Case& k : {Case{2, "Gesamt"}, Case{7, "Razem"}}) {
        SCOPED_TRACE(k.langue);
        shell::set_langue(k.langue);
        shell::translator().setRows({{"Total", k.total}});
        ftpe* w = open();
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        compute(w, "H2O");
        EXPECT_EQ(w->r->toPlainText().toStdString(),
                  std::string("H\t2\t11,2%\t2,01588\nO\t1\t88,8%\t15,9994\n") + k.total + "\t\t\t18,01528");
        w->close();
        delete w;
    }
}

TEST_F(FtpeWindowTest, HistorySurvivesReopeningAndClears)
{
    // No history file exists before the first window.
    EXPECT_FALSE(QFile::exists(file("tpef.txt")));
    ftpe* w = open();
    EXPECT_EQ(w->f->count(), 0);
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    compute(w, "CuSO4.5H2O");
    compute(w, "Ca(OH)2");
    // A leading space does not make a new entry, so only two lines are written.
    compute(w, " CuSO4.5H2O");
    // Closing the window writes the history.
    w->close();
    EXPECT_EQ(history(), (std::vector<std::string>{"CuSO4.5H2O", "Ca(OH)2"}));

    // Blank lines of the file are not written back; a line with blanks around counts once.
    ASSERT_TRUE(platform::writeTextLines(file("tpef.txt").toStdString(), {"NaCl", "", "  ", " KCl "}));
    ftpe* again = open();
    // All four lines of the file are loaded, the blank ones included.
    ASSERT_EQ(again->f->count(), 4);
    QTest::mouseClick(again->Command2, Qt::LeftButton);
    compute(again, "KCl");
    // KCl matches the padded " KCl " and adds nothing.
    EXPECT_EQ(again->f->count(), 4);
    again->close();
    // On closing, blank lines are dropped and " KCl " is written as it was read.
    EXPECT_EQ(history(), (std::vector<std::string>{"NaCl", " KCl "}));

    ftpe* third = open();
    // Command4 empties the list and the file at once, before any closing, and leaves an empty file
    // in place.
    QTest::mouseClick(third->Command4, Qt::LeftButton);
    EXPECT_EQ(third->f->count(), 0);
    EXPECT_EQ(history(), std::vector<std::string>{});
    third->close();
    ASSERT_TRUE(QFile::exists(file("tpef.txt")));
    EXPECT_EQ(QFile(file("tpef.txt")).size(), 0);
}

// A history file that cannot be written (read-only) keeps its lines, and the failure is told
// once however often the window closes.
TEST_F(FtpeWindowTest, AHistoryThatCannotBeWrittenIsToldOnce)
{
    ASSERT_TRUE(platform::writeTextLines(file("tpef.txt").toStdString(), {"NaCl"}));
    // The file is made read-only for owner and group, so writing it on close fails.
    ASSERT_TRUE(QFile::setPermissions(file("tpef.txt"), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    // Two windows open and close in turn; both writes fail, yet one message is expected.
    for (int round = 0; round < 2; ++round) {
        ftpe* w = open();
        compute(w, "KCl");
        w->close();
    }
    ASSERT_EQ(testsupport::recorded().messages.size(), 1);
    // The message is the French text followed by the file's path.
    EXPECT_TRUE(testsupport::recorded().messages[0].startsWith("Ce fichier n'a pas pu être écrit :"));
    EXPECT_TRUE(testsupport::recorded().messages[0].endsWith("tpef.txt"));
    EXPECT_EQ(history(), std::vector<std::string>{"NaCl"});
    // Write permission is given back so later file work in the folder is not blocked.
    QFile::setPermissions(file("tpef.txt"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

}  // namespace
