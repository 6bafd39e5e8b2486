// The flags window: consult from the list and the map, the quiz and its counters in the
// settings, the redirected rows, "France...", translated names, and the pictures written at
// start-up.
#include "geography/ui/flags_window.h"

#include <deque>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "geography/countries.h"
#include "geography/flag_writer.h"
#include "geography/ui/flag_files.h"
#include "geography/ui/register_windows.h"
#include "shell/ui/app_state.h"
#include "shell/ui/tool_window.h"
#include "shell/ui/window_registry.h"
#include "support/test_support.h"

namespace {

using geography::flags;

// The draw that gives row `row`: the middle of its slice of [0, 1).
double drawOf(int row) { return (row - 0.5) / geography::kCountryCount; }

class FlagsWindowTest : public testsupport::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        geography::build_flag_files();
    }

    // A window whose draws give these rows in turn, then row 1.
    flags* open(std::deque<int> rows = {})
    {
        auto* w = new flags;
        w->set_random_source([rows]() mutable {
            const int r = rows.empty() ? 1 : rows.front();
            if (!rows.empty())
                rows.pop_front();
            return drawOf(r);
        });
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        return w;
    }

    static void clickRow(flags* w, int row)
    {
        QListWidgetItem* item = w->pays->item(row - 1);
        w->pays->scrollToItem(item);
        QTest::mouseClick(w->pays->viewport(), Qt::LeftButton, {}, w->pays->visualItemRect(item).center());
    }

    static QStringList counters(const flags* w) { return {w->sc[0]->text(), w->sc[1]->text(), w->sc[2]->text()}; }

    // The picture the flag box shows, and a flag file as Qt reads it.
    static QImage shownFlag(const flags* w) { return w->fli->pixmap().toImage(); }
    QImage flagFile(int row) const
    {
        return QImage(file(QStringLiteral("flags/") + QString::fromUtf8(geography::tab_pays(row).file.data(),
                                                                         geography::tab_pays(row).file.size())));
    }

    // The marker's top-left for a row: the map point less half the marker's width and height.
    static QPoint markerAt(const flags* w, int row)
    {
        const auto p = geography::mapPosition(row, w->pl->width(), w->pl->height());
        return {qRound(w->pl->x() + p.x - w->spl->width() / 2.0), qRound(w->pl->y() + p.y - w->spl->height() / 2.0)};
    }
};

TEST_F(FlagsWindowTest, StartUpWritesEveryPictureFromTheProgram)
{
    const QStringList written = QDir(file("flags")).entryList(QDir::Files);
    ASSERT_EQ(written.size(), static_cast<int>(geography::kFlagFileCount));
    for (const QString& f : written)
        EXPECT_FALSE(QImage(file("flags/" + f)).isNull()) << f.toStdString();
    EXPECT_EQ(QImage(file("flags/nepal.gif")).size(), QSize(100, 122));
}

TEST_F(FlagsWindowTest, OpensInConsultModeWithStoredCounters)
{
    shell::set_param("init", "flags0", "12");
    shell::set_param("init", "flags1", "9");
    shell::set_param("init", "flags2", "75,0 %");
    flags* w = open();
    EXPECT_EQ(w->windowTitle(), "Flags");
    EXPECT_TRUE(w->op[1]->isChecked());
    EXPECT_EQ(w->pays->count(), 246);
    EXPECT_EQ(w->pays->item(0)->text(), "Açores");
    EXPECT_EQ(w->pays->item(199)->text(), "Sao Tomé-et-Principe");
    EXPECT_EQ(w->pays->item(245)->text(), "Zimbabwe (Rhodésie)");
    EXPECT_FALSE(w->spl->isVisible());
    EXPECT_TRUE(w->fli->pixmap().isNull());
    EXPECT_EQ(counters(w), (QStringList{"12", "9", "75,0 %"}));
    EXPECT_EQ(w->pl->size(), QSize(750, 375));
}

TEST_F(FlagsWindowTest, ConsultFromTheListShowsFlagMarkerAndName)
{
    flags* w = open();
    clickRow(w, 73);
    EXPECT_EQ(shownFlag(w), flagFile(73));
    EXPECT_TRUE(w->spl->isVisible());
    EXPECT_EQ(w->spl->pos(), markerAt(w, 73));
    EXPECT_EQ(w->pll->text(), "France");
    EXPECT_EQ(w->pll->pos(), QPoint(w->spl->x() + w->spl->width(), w->spl->y()));
    EXPECT_EQ(w->num_pays, 0);  // a list choice is no draw
    EXPECT_EQ(counters(w), (QStringList{"", "", ""}));

    // Guadeloupe shows its own flag and place.
    clickRow(w, 82);
    EXPECT_EQ(shownFlag(w), flagFile(82));
    EXPECT_EQ(w->spl->pos(), markerAt(w, 82));
    EXPECT_EQ(w->pll->text(), "Guadeloupe");
    // Tuvalu lies a degree from the map's right edge: its name goes left of the marker, inside the map.
    clickRow(w, 235);
    EXPECT_LE(w->pll->geometry().right(), w->pl->geometry().right());
    EXPECT_EQ(w->pll->geometry().right() + 1, w->spl->x());
}

// A picture missing from the folder: the box is emptied, never left on the previous country's
// flag, and the user is told which file is missing.
TEST_F(FlagsWindowTest, AMissingPictureIsToldAndShowsNoOtherFlag)
{
    flags* w = open();
    clickRow(w, 73);
    ASSERT_FALSE(w->fli->pixmap().isNull());
    const QString missing = file(QStringLiteral("flags/") + QString::fromUtf8(geography::tab_pays(82).file.data(),
                                                                                geography::tab_pays(82).file.size()));
    ASSERT_TRUE(QFile::remove(missing));
    clickRow(w, 82);
    EXPECT_TRUE(w->fli->pixmap().isNull());
    ASSERT_EQ(testsupport::recorded().messages.size(), 1);
    EXPECT_TRUE(testsupport::recorded().messages[0].endsWith(QDir::toNativeSeparators(missing)))
        << testsupport::recorded().messages[0].toStdString();
    EXPECT_EQ(w->pll->text(), "Guadeloupe");  // the marker and name as usual
    clickRow(w, 73);
    EXPECT_EQ(shownFlag(w), flagFile(73));
}

TEST_F(FlagsWindowTest, MapPressFindsTheNearestRowInConsultModeOnly)
{
    flags* w = open({120});
    // A press beside Biélorussie's point, on no country's own: the nearest row.
    const auto belarus = geography::mapPosition(29, w->pl->width(), w->pl->height());
    QTest::mousePress(w->pl, Qt::RightButton, {}, QPoint(qRound(belarus.x) + 2, qRound(belarus.y) - 1));
    EXPECT_EQ(w->num_pays, 29);
    EXPECT_EQ(w->pays->currentRow(), 28);
    EXPECT_EQ(w->pll->text(), "Biélorussie");
    EXPECT_EQ(shownFlag(w), flagFile(29));

    w->op[0]->click();  // quiz: asks row 120
    ASSERT_EQ(w->num_pays, 120);
    const QPoint marker = w->spl->pos();
    const auto france = geography::mapPosition(73, w->pl->width(), w->pl->height());
    QTest::mousePress(w->pl, Qt::LeftButton, {}, QPoint(qRound(france.x), qRound(france.y)));
    EXPECT_EQ(w->num_pays, 120);
    EXPECT_EQ(w->spl->pos(), marker);
    EXPECT_EQ(counters(w), (QStringList{"", "", ""}));
    EXPECT_EQ(shownFlag(w), flagFile(120));
}

// For every country, a click at the middle of the marker drawn for it chooses that country,
// never a neighbour (Belgique beside Pays Bas, Burundi beside Rwanda, CEI beside Biélorussie).
TEST_F(FlagsWindowTest, ClickOnEveryMarkerChoosesItsCountry)
{
    flags* w = open();
    std::vector<std::string> wrong;
    for (int row = 1; row <= geography::kCountryCount; ++row) {
        clickRow(w, row);
        ASSERT_TRUE(w->spl->isVisible());
        const QPoint middle = w->spl->geometry().center() - w->pl->pos();
        QTest::mouseClick(w->pl, Qt::LeftButton, {}, middle);
        if (w->num_pays != row || w->pays->currentRow() != row - 1)
            wrong.push_back(std::string(geography::tab_pays(row).name) + " chooses " +
                            std::string(geography::tab_pays(w->num_pays).name));
    }
    std::string list;
    for (const std::string& s : wrong)
        list += "\n" + s;
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " markers:" << list;
}

TEST_F(FlagsWindowTest, QuizRightAndWrongAnswersUnderFrenchLocale)
{
    testsupport::ScopedLocale fr(QLocale(QLocale::French, QLocale::France));
    flags* w = open({10, 120});
    w->op[0]->click();
    ASSERT_EQ(w->num_pays, 10);
    EXPECT_EQ(shownFlag(w), flagFile(10));
    EXPECT_EQ(w->spl->pos(), markerAt(w, 10));
    EXPECT_TRUE(w->pll->text().isEmpty());  // the quiz hides the name

    clickRow(w, 11);  // wrong: question, flag and marker stay
    EXPECT_EQ(counters(w), (QStringList{"1", "", "0,0 %"}));
    EXPECT_EQ(w->num_pays, 10);
    EXPECT_EQ(w->spl->pos(), markerAt(w, 10));
    clickRow(w, 11);  // a click on the row already selected counts too
    EXPECT_EQ(counters(w), (QStringList{"2", "", "0,0 %"}));

    clickRow(w, 10);  // right: the next question comes at once
    EXPECT_EQ(counters(w), (QStringList{"3", "1", "33,3 %"}));
    EXPECT_EQ(w->num_pays, 120);
    EXPECT_EQ(shownFlag(w), flagFile(120));
    EXPECT_EQ(w->spl->pos(), markerAt(w, 120));
    EXPECT_TRUE(w->pll->text().isEmpty());

    // The star clears the counters; the next answer counts from 1.
    QTest::mouseClick(w->Command6, Qt::LeftButton);
    EXPECT_EQ(counters(w), (QStringList{"", "", ""}));
    clickRow(w, 120);
    EXPECT_EQ(counters(w), (QStringList{"1", "1", "100,0 %"}));
}

TEST_F(FlagsWindowTest, RedirectedDrawAsksFrance)
{
    flags* w = open({82, 5});
    w->op[0]->click();
    EXPECT_EQ(w->num_pays, 73);
    EXPECT_EQ(shownFlag(w), flagFile(73));
    EXPECT_EQ(w->spl->pos(), markerAt(w, 73));
    clickRow(w, 82);  // "Guadeloupe" is wrong
    EXPECT_EQ(counters(w), (QStringList{"1", "", "0.0 %"}));
    clickRow(w, 73);  // "France" is right
    EXPECT_EQ(counters(w), (QStringList{"2", "1", "50.0 %"}));
    EXPECT_EQ(w->num_pays, 5);
}

TEST_F(FlagsWindowTest, SwitchingModesShowsTheQuestionThenDrawsAnother)
{
    flags* w = open({200, 34});
    w->op[0]->click();
    ASSERT_EQ(w->num_pays, 200);
    w->op[1]->click();  // consult: the answer can be read
    EXPECT_EQ(w->pays->currentRow(), 199);
    EXPECT_EQ(w->pll->text(), "Sao Tomé-et-Principe");
    EXPECT_EQ(counters(w), (QStringList{"", "", ""}));
    w->op[0]->click();
    EXPECT_EQ(w->num_pays, 34);
    EXPECT_TRUE(w->pll->text().isEmpty());
    // Go in consult mode draws a country and shows it with its name.
    w->op[1]->click();
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(w->num_pays, 1);
    EXPECT_EQ(w->pll->text(), "Açores");
    EXPECT_EQ(w->pays->currentRow(), 0);
}

TEST_F(FlagsWindowTest, CountersStoredWhenClosedByOffOrByFrance)
{
    bool fgeoShown = false;
    shell::register_window("fgeo", [&fgeoShown] {
        fgeoShown = true;
        return new shell::ToolWindow("fgeo", "Géographie");
    });
    flags* w = open({7});
    w->op[0]->click();
    clickRow(w, 7);
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    EXPECT_EQ(shell::get_param("init", "flags0"), "1");
    EXPECT_EQ(shell::get_param("init", "flags1"), "1");
    EXPECT_EQ(shell::get_param("init", "flags2"), "100.0 %");

    flags* again = open({3});
    EXPECT_EQ(counters(again), (QStringList{"1", "1", "100.0 %"}));
    again->op[0]->click();
    clickRow(again, 4);
    QTest::mouseClick(again->Command3, Qt::LeftButton);
    EXPECT_TRUE(fgeoShown);
    EXPECT_TRUE(again->isUnloaded());
    EXPECT_EQ(shell::get_param("init", "flags0"), "2");
    EXPECT_EQ(shell::get_param("init", "flags1"), "1");
    EXPECT_EQ(shell::get_param("init", "flags2"), "50.0 %");
    if (auto* g = shell::open_window("fgeo"))
        g->close();
}

TEST_F(FlagsWindowTest, TranslatedNamesInListAndBesideMarker)
{
    shell::set_langue(1);
    shell::translator().setRows({{"Allemagne", "Germany"}, {"Consulter", "Browse"}, {"Jouer", "Play"}});
    flags* w = open();
    EXPECT_EQ(w->pays->item(5)->text(), "Germany");
    EXPECT_EQ(w->op[1]->text(), "Browse");
    EXPECT_EQ(w->op[0]->text(), "Play");
    clickRow(w, 6);
    EXPECT_EQ(w->pll->text(), "Germany");
}

TEST_F(FlagsWindowTest, LauncherNameOpensTheWindow)
{
    geography::register_windows();
    auto* w = shell::show_window("flags");
    ASSERT_NE(w, nullptr);
    EXPECT_NE(qobject_cast<flags*>(w), nullptr);
    w->close();
}

}  // namespace
