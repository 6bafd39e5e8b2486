// The biorhythm window: persons saved to "bio.txt", reloaded, picked and deleted; the chart
// for a fixed birth and day; the centre date from the scroll bar; tidy date and time boxes.
#include "calculator/ui/bio.h"

#include <cmath>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "calculator/ui/divx.h"
#include "calculator/ui/register_divx_bio.h"
#include "platform/textfile.h"
#include "platform/ui/chart.h"
#include "shell/ui/app_state.h"
#include "shell/ui/placeholder_window.h"
#include "shell/ui/window_registry.h"
#include "support/test_support.h"

namespace {

using calculator::bio;

class BioWindowTest : public testsupport::ProgramFolderTest {
protected:
    bio* open()
    {
        auto* w = new bio([] { return QDate(2024, 6, 15); });
        w->show();
        return w;
    }

    std::vector<std::string> fileLines() const
    {
        return platform::readTextLines(file("bio.txt").toStdString()).value_or(std::vector<std::string>{"unreadable"});
    }

    static void enterPerson(bio* w, const QString& name, const QString& date, const QString& time)
    {
        w->x1->setText(name);
        w->x2->setText(date);
        w->x3->setText(time);
        QTest::mouseClick(w->Command5, Qt::LeftButton);
    }
};

TEST_F(BioWindowTest, MissingFileIsCreatedEmptyAndCentreIsToday)
{
    bio* w = open();
    EXPECT_TRUE(QFile::exists(file("bio.txt")));
    EXPECT_TRUE(fileLines().empty());
    EXPECT_EQ(w->ex[0]->count(), 0);
    EXPECT_EQ(w->va->text(), "15/06/2024");
}

TEST_F(BioWindowTest, PersonAddedSavedAndReloaded)
{
    bio* w = open();
    enterPerson(w, "Élodie", "12/03/1980", "08:15");
    enterPerson(w, "   ", "01/01/2000", "");  // a blank name is not saved
    // Nor a birth date or time the boxes refuse, which could not be picked again.
    enterPerson(w, "Anne", "abc", "10:30");
    enterPerson(w, "Bruno", "31/02/1990", "10:30");
    enterPerson(w, "Chloé", "01/01/1990", "25:00");
    EXPECT_EQ(w->ex[0]->count(), 1);
    EXPECT_EQ(fileLines(), (std::vector<std::string>{"Élodie", "12/03/1980", "08:15"}));
    QTest::mouseClick(w->Command2, Qt::LeftButton);

    bio* again = open();
    ASSERT_EQ(again->ex[0]->count(), 1);
    EXPECT_EQ(again->ex[0]->itemText(0), "Élodie");
    again->x1->clear();
    again->x2->clear();
    emit again->ex[0]->activated(0);
    EXPECT_EQ(again->x1->text(), "Élodie");
    EXPECT_EQ(again->x2->text(), "12/03/1980");
    EXPECT_EQ(again->x3->text(), "08:15");
    // Picking draws.
    again->ch1->refresh();
    EXPECT_EQ(again->ch1->columnCount(), 4);
}

TEST_F(BioWindowTest, DeletingTheFirstKeepsTheSecondWhole)
{
    bio* w = open();
    enterPerson(w, "Anne", "12/03/1980", "08:15");
    enterPerson(w, "Bruno", "30/11/1975", "23:05");
    w->ex[0]->setCurrentIndex(0);
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    ASSERT_EQ(w->ex[0]->count(), 1);
    EXPECT_EQ(w->ex[0]->itemText(0), "Bruno");
    EXPECT_EQ(w->ex[1]->itemText(0), "30/11/1975");
    EXPECT_EQ(w->ex[2]->itemText(0), "23:05");
    EXPECT_EQ(fileLines(), (std::vector<std::string>{"Bruno", "30/11/1975", "23:05"}));
    // Nothing chosen: nothing removed.
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    EXPECT_EQ(w->ex[0]->count(), 1);
    EXPECT_EQ(fileLines().size(), 3u);
}

TEST_F(BioWindowTest, FileEndingInsideAPersonStaysAligned)
{
    ASSERT_TRUE(platform::writeTextLines(file("bio.txt").toStdString(), {"Anne", "12/03/1980", "08:15", "Bruno"}));
    bio* w = open();
    ASSERT_EQ(w->ex[0]->count(), 2);
    ASSERT_EQ(w->ex[1]->count(), 2);
    ASSERT_EQ(w->ex[2]->count(), 2);
    EXPECT_EQ(w->ex[1]->itemText(1), "");
    enterPerson(w, "Chloé", "01/01/2001", "10:00");
    EXPECT_EQ(fileLines(), (std::vector<std::string>{"Anne", "12/03/1980", "08:15", "Bruno", "", "", "Chloé",
                                                     "01/01/2001", "10:00"}));
}

// Birth 1 January 2000 at 12:00, centre 15 June 2024: values from Python's datetime and math.
TEST_F(BioWindowTest, ChartHoldsTheSeriesOfTheBirthAndDay)
{
    shell::set_son_actif(true);
    ASSERT_TRUE(QDir().mkpath(file("sounds")));
    QFile boing(file("sounds/BOING.WAV"));
    ASSERT_TRUE(boing.open(QIODevice::WriteOnly));
    boing.close();
    bio* w = open();
    w->x2->setText("01/01/2000");
    w->x3->setText("12:00");
    w->va->setText("15/06/2024");
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    platform::Chart* c = w->ch1;
    c->refresh();
    ASSERT_EQ(c->columnCount(), 4);
    ASSERT_EQ(c->rowCount(), 300);
    EXPECT_TRUE(c->showLegend());
    const char* const names[] = {"Physique", "Émotion", "Intellect", "Moyenne"};
    const double atCentre[] = {0.8878852184024318, -0.11196447610347288, -0.814575952050286, -0.012885069917109027};
    const double atEnd[] = {-0.13616664909625512, -0.11196447610323627, 0.6181589862205951, 0.1233426203403679};
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(names[k - 1]);
        EXPECT_EQ(c->columnLabel(k), names[k - 1]);
        ASSERT_TRUE(c->cell(150, k).has_value());
        EXPECT_NEAR(*c->cell(150, k), atCentre[k - 1], 1e-9);
        EXPECT_NEAR(*c->cell(300, k), atEnd[k - 1], 1e-9);
        EXPECT_EQ(c->drawnSeries()[static_cast<std::size_t>(k - 1)].size(), 300u);
    }
    EXPECT_EQ(c->rowLabel(1), "31/05");
    EXPECT_EQ(c->rowLabel(150), "15/06");
    EXPECT_EQ(c->rowLabel(300), "30/06");
    ASSERT_FALSE(testsupport::recorded().played.isEmpty());
    EXPECT_TRUE(testsupport::recorded().played.last().endsWith("BOING.WAV", Qt::CaseInsensitive));
}

TEST_F(BioWindowTest, ScrollBarMovesTheCentreFromToday)
{
    bio* w = open();
    w->x2->setText("01/01/2000");
    w->ha->setValue(-50);
    EXPECT_EQ(w->va->text(), "26/04/2024");
    w->ch1->refresh();
    EXPECT_EQ(w->ch1->rowLabel(150), "26/04");
    w->ha->setValue(50);
    EXPECT_EQ(w->va->text(), "04/08/2024");
}

// Days before the birth have no cycles: the chart draws no point there, and from the birth on
// draws the cycles from 0.
TEST_F(BioWindowTest, NoCyclesBeforeTheBirth)
{
    bio* w = open();  // centre 15/06/2024
    w->x2->setText("20/06/2024");
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    platform::Chart* c = w->ch1;
    c->refresh();
    ASSERT_EQ(c->columnCount(), 4);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_FALSE(c->cell(150, k).has_value()) << k;  // 15/06
        EXPECT_FALSE(c->cell(199, k).has_value()) << k;  // 19/06, 23:59
        ASSERT_TRUE(c->cell(200, k).has_value()) << k;   // 20/06 at 0h: the birth
        EXPECT_NEAR(*c->cell(200, k), 0, 1e-9);
        EXPECT_TRUE(c->cell(300, k).has_value()) << k;
    }
}

// Near the last date the boxes take, the scroll bar would move the centre past 31/12/9999:
// that date is not written, and the chart stays the one of the last centre written.
TEST_F(BioWindowTest, ScrollBarStopsAtTheLastDate)
{
    auto* w = new bio([] { return QDate(9999, 12, 20); });
    w->show();
    w->x2->setText("01/01/2000");
    w->ha->setValue(11);
    EXPECT_EQ(w->va->text(), "31/12/9999");
    w->ch1->refresh();
    ASSERT_EQ(w->ch1->columnCount(), 4);
    const auto centre = w->ch1->cell(150, 1);
    w->ha->setValue(12);
    EXPECT_EQ(w->va->text(), "31/12/9999");
    w->ch1->refresh();
    ASSERT_EQ(w->ch1->columnCount(), 4);
    EXPECT_EQ(w->ch1->rowLabel(150), "31/12");
    EXPECT_EQ(w->ch1->cell(150, 1), centre);
}

// A stored person whose date no box takes (a file edited by hand) is not written in: the
// boxes keep the person shown before.
TEST_F(BioWindowTest, PickingAPersonOfNoDateLeavesTheBoxes)
{
    ASSERT_TRUE(platform::writeTextLines(file("bio.txt").toStdString(),
                                         {"Anne", "12/03/1980", "08:15", "Bruno", "31/02/1990", "10:00"}));
    bio* w = open();
    ASSERT_EQ(w->ex[0]->count(), 2);
    emit w->ex[0]->activated(0);
    EXPECT_EQ(w->x2->text(), "12/03/1980");
    emit w->ex[0]->activated(1);
    EXPECT_EQ(w->x1->text(), "Anne");
    EXPECT_EQ(w->x2->text(), "12/03/1980");
    EXPECT_EQ(w->x3->text(), "08:15");
}

// After a chart, a centre date, birth date or birth time that does not read draws nothing:
// no curves of the earlier input stay, and the box keeps what was typed. An empty birth date
// is day 0 and an empty time adds nothing, as before.
TEST_F(BioWindowTest, UnreadableInputLeavesNoEarlierChart)
{
    bio* w = open();
    struct Case {
        QLineEdit* input;
        const char* typed;
        bool drawn;
    };
    const Case cases[] = {
        {w->va, "not a date", false}, {w->x2, "someday", false}, {w->x3, "abc", false},
        {w->x3, "25:00", false},      {w->x2, "", true},         {w->x3, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.input->objectName().toStdString()) + " " + c.typed);
        for (auto [box, good] : {std::pair{w->va, "15/06/2024"}, {w->x2, "01/01/2000"}, {w->x3, "12:00"}}) {
            box->clear();
            QTest::keyClicks(box, QString::fromLatin1(good));
        }
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        w->ch1->refresh();
        ASSERT_EQ(w->ch1->columnCount(), 4);
        c.input->clear();
        QTest::keyClicks(c.input, QString::fromLatin1(c.typed));
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        w->ch1->refresh();
        EXPECT_EQ(c.input->text(), QString::fromLatin1(c.typed));
        EXPECT_EQ(w->ch1->columnCount(), c.drawn ? 4 : 0);
        if (c.drawn) {
            EXPECT_EQ(w->ch1->rowLabel(150), "15/06");
        }
    }
}

TEST_F(BioWindowTest, LeavingDateAndTimeTidiesThem)
{
    bio* w = open();
    const struct {
        QLineEdit* box;
        const char* typed;
        const char* tidy;
    } cases[] = {
        {w->x2, "1/2/99", "01/02/1999"},
        {w->x2, "2000-07-14", "14/07/2000"},
        {w->x2, "someday", "someday"},
        {w->x3, "7h5", "07:05"},
        {w->x3, "25:00", "25:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        c.box->setText(c.typed);
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(c.box, &out);
        EXPECT_EQ(c.box->text(), c.tidy);
    }
}

TEST_F(BioWindowTest, StoredBoxesReplaceTodayOnActivation)
{
    shell::set_param("bio", "va", "01/01/2020");
    shell::set_param("bio", "x1", "Anne");
    bio* w = open();
    EXPECT_EQ(w->va->text(), "01/01/2020");
    EXPECT_EQ(w->x1->text(), "Anne");
    w->x2->setText("05/05/1995");
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    EXPECT_EQ(shell::get_param("bio", "x2"), "05/05/1995");
}

TEST_F(BioWindowTest, LauncherOpensTheRealWindowsInPlaceOfPlaceholders)
{
    shell::register_placeholders();
    calculator::register_divx_bio();
    shell::ToolWindow* d = shell::show_window("divx");
    ASSERT_NE(d, nullptr);
    EXPECT_NE(qobject_cast<calculator::divx*>(d), nullptr);
    EXPECT_EQ(d->windowTitle(), "Divx Bitrate Calculator");
    shell::ToolWindow* b = shell::show_window("bio");
    ASSERT_NE(b, nullptr);
    EXPECT_NE(qobject_cast<calculator::bio*>(b), nullptr);
    EXPECT_EQ(b->windowTitle(), "Biorythmes");
}

}  // namespace
