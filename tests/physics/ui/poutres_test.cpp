// The beam window: boxes shown per case, tab changes, "Ok", the stored tab and boxes, the
// drawings, and captions in the chosen language.
#include "physics/ui/poutres.h"

#include <set>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include "physics/ui/register_windows.h"
#include "platform/ui/canvas.h"
#include "platform/ui/tab_rows.h"
#include "shell/ui/app_state.h"
#include "shell/ui/window_registry.h"
#include "support/test_support.h"

namespace {

using physics::poutres;

// Fixture on ProgramFolderTest; the stored tab is read from and written to the poutres settings.
class PoutresTest : public testsupport::ProgramFolderTest {
protected:
    poutres* open()
    {
        auto* w = new poutres();
        w->show();
        return w;
    }

    // Clicks the centre of the tab's rectangle, so the change goes through the tab bar as a user's
    // click would.
    static void clickTab(poutres* w, int index)
    {
        QTest::mouseClick(w->tb, Qt::LeftButton, {}, w->tb->tabRect(index).center());
    }

    // Names of the line edits visible within the window; edits with no object name are left out.
    static std::set<QString> shownBoxes(poutres* w)
    {
        std::set<QString> shown;
        for (QLineEdit* e : w->findChildren<QLineEdit*>())
            if (e->isVisibleTo(w) && !e->objectName().isEmpty())
                shown.insert(e->objectName());
        return shown;
    }
};

TEST_F(PoutresTest, EachTabShowsTheBoxesOfItsCase)
{
    poutres* w = open();
    // Per tab, the boxes besides l, e, iz, ra, t1, m1 and defo1, which every tab shows.
    const std::set<QString> expected[20] = {
        {"p", "a", "ma", "f", "f1", "t2", "m2", "defo2"},
        {"p", "a", "rb", "f", "f1", "t2", "m2", "defo2"},
        {"p", "a", "rb", "mb", "f", "t2", "m2", "defo2"},
        {"p", "a", "rb", "ma", "mb", "mmax", "xmax", "f", "t2", "m2", "defo2"},
        {"p", "ma", "f"},
        {"p", "rb", "f"},
        {"p", "rb", "mb", "mmax", "xmax", "f", "xf"},
        {"p", "rb", "ma", "mb", "mmax", "xmax", "f", "xf"},
        {"p", "ma", "f"},
        {"p", "rb", "f", "t2", "m2"},
        {"p", "rb", "mb", "mmax", "xmax", "f", "xf"},
        {"p", "rb", "ma", "mb", "mmax", "xmax", "f", "xf"},
        {"p", "ma", "f"},
        {"p", "rb", "f", "xf"},
        {"p", "rb", "ma", "mmax", "xmax", "f", "xf"},
        {"p", "rb", "ma", "mb", "mmax", "xmax", "f", "xf"},
        {"c", "a", "ma", "f", "f1", "t2", "m2", "defo2"},
        {"c", "a", "rb", "f", "t2", "m2", "defo2"},
        {"c", "a", "rb", "mb", "t2", "m2", "defo2"},
        {"c", "a", "rb", "ma", "mb", "t2", "m2", "defo2"},
    };
    // On each of the 20 tabs the shown boxes must equal that tab's own set plus the seven every
    // tab shows, no more and no fewer.
    for (int k = 0; k < 20; ++k) {
        SCOPED_TRACE("tab " + std::to_string(k));
        clickTab(w, k);
        ASSERT_EQ(w->tb->currentIndex(), k);
        std::set<QString> want = expected[k];
        want.insert({"l", "e", "iz", "ra", "t1", "m1", "defo1"});
        EXPECT_EQ(shownBoxes(w), want);
        // A caption label shows text exactly when its box is shown.
        EXPECT_EQ(w->lxf->text().isEmpty(), !w->xf->isVisibleTo(w));
        EXPECT_EQ(w->lf1->text().isEmpty(), !w->f1->isVisibleTo(w));
    }

    // Labels change with the tab: lf1 reads differently in cases 0 and 1, and titre[5] is case 5's
    // title.
    const struct {
        int tab;
        QLabel* label;
        const char* text;
    } captions[] = {
        {0, w->lt1, "Effort tranchant entre A et C "},
        {0, w->lf1, "Flèche en C, f1"},
        {1, w->lf1, "Flèche au milieu, f1"},
        {2, w->lmb, "Moment en B, MB"},
        {2, w->umb, "Nmm"},
        {3, w->lf, "Flèche maximale, f"},
        {3, w->lxmax, "en x = "},
        {5, w->titre[5], "Calcul d'une poutre en liaisons pivot et ponctuelle chargée uniformément"},
        {9, w->lt2, "Effort tranchant (moitié droite "},
        {11, w->ldefo1, "Equation de la déformée pour 0 < x < L/2 "},
        {12, w->lp, "Force linéique pm"},
        {12, w->up, "N/mm"},
        {16, w->la, "Position du couple ponctuel a"},
        {18, w->lmb, "Moment en B, MB"},
    };
    for (const auto& c : captions) {
        SCOPED_TRACE(c.text);
        clickTab(w, c.tab);
        EXPECT_EQ(c.label->text(), QString::fromUtf8(c.text));
    }
}

TEST_F(PoutresTest, OkComputesAndATabChangeClearsOnlyTheResults)
{
    testsupport::ScopedLocale french(QLocale(QLocale::French, QLocale::France));
    poutres* w = open();
    clickTab(w, 0);
    w->l->setText("1000");
    w->p->setText("7");
    w->a->setText("300");
    w->e->setText("210000");
    w->iz->setText("1000000");
    w->c->setText("50000");
    // Case 0 with L = 1000, p = 7, a = 300: RA is the load, 7, and MA = 7 × 300 = 2100; the law m1
    // reads 7x − 2100, and decimals use the French comma.
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(w->ra->text(), "7");
    EXPECT_EQ(w->ma->text(), "2100");
    EXPECT_EQ(w->f->text(), "-0,00135");
    EXPECT_EQ(w->f1->text(), "-0,0003");
    EXPECT_EQ(w->m1->text(), "7 x -2100");

    // E cleared: the moments follow the new force, no deflection is left beside it.
    w->e->clear();
    w->p->setText("14");
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(w->ma->text(), "4200");
    EXPECT_EQ(w->f->text(), "");

    // Going to case 5 clears these results but keeps every input, including a, which that tab
    // hides.
    clickTab(w, 5);
    for (physics::BeamBox b : {physics::BeamBox::ra, physics::BeamBox::ma, physics::BeamBox::f, physics::BeamBox::m1,
                               physics::BeamBox::t2})
        EXPECT_EQ(w->resultBox(b)->text(), "");
    EXPECT_EQ(w->p->text(), "14");
    EXPECT_EQ(w->a->text(), "300");  // hidden on this tab, kept
    EXPECT_EQ(w->c->text(), "50000");
    EXPECT_EQ(w->e->text(), "");

    w->e->setText("210000");
    w->p->setText("7");
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    // Case 5 spreads p = 7 along L = 1000, so each support carries 7 × 1000 / 2 = 3500, the shear
    // is −7x + 3500 and the moment −3,5x² + 3500x.
    EXPECT_EQ(w->ra->text(), "3500");
    EXPECT_EQ(w->rb->text(), "3500");
    EXPECT_EQ(w->t1->text(), "-7 x  +3500");
    EXPECT_EQ(w->m1->text(), "-3,5 x2  +3500 x");
    // Laws longer than their boxes show their start, so a leading minus is seen.
    for (physics::BeamBox b : {physics::BeamBox::t1, physics::BeamBox::m1, physics::BeamBox::defo1}) {
        const QLineEdit* box = w->resultBox(b);
        EXPECT_EQ(box->cursorPosition(), 0) << box->objectName().toStdString();
    }
    EXPECT_TRUE(w->defo1->text().startsWith("-")) << w->defo1->text().toStdString();
}

TEST_F(PoutresTest, FirstOpeningShowsNoAnswer)
{
    // With every input empty, not even the laws that are 0 whatever the load show.
    for (int tab : {0, 16}) {
        // The tab is stored before opening, so the window opens on it.
        shell::set_param("poutres", "tab", QString::number(tab));
        poutres* w = open();
        EXPECT_EQ(w->tb->currentIndex(), tab);
        for (int b = 0; b < physics::kBeamBoxCount; ++b)
            EXPECT_EQ(w->resultBox(static_cast<physics::BeamBox>(b))->text(), "") << tab << " box " << b;
        w->unload();
    }
}

TEST_F(PoutresTest, TabAndBoxesComeBackAfterClosing)
{
    poutres* w = open();
    clickTab(w, 12);
    w->l->setText("1000");
    w->p->setText("7");
    w->e->setText("210000");
    w->iz->setText("1000000");
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    const QString f = w->f->text();
    ASSERT_FALSE(f.isEmpty());
    // unload stores the tab as 12 along with the boxes' contents.
    w->unload();
    EXPECT_EQ(shell::get_param("poutres", "tab"), "12");

    poutres* again = open();
    EXPECT_EQ(again->tb->currentIndex(), 12);
    EXPECT_EQ(again->lp->text(), "Force linéique pm");
    EXPECT_EQ(again->p->text(), "7");
    // The reopened window shows the same deflection text, results as well as inputs coming back.
    EXPECT_EQ(again->f->text(), f);
    EXPECT_EQ(again->ra->text(), "3500");
}

TEST_F(PoutresTest, StoredTabIsReadAsANearestIndex)
{
    const struct {
        const char* stored;
        int tab;
    } rows[] = {{"7", 7}, {"2.5", 2}, {"3,6", 4}, {"19", 19}, {"20", 0}, {"-1", 0}, {"abc", 0}, {"99999", 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.stored);
        shell::set_param("poutres", "tab", r.stored);
        // The window is never shown; building it is enough to read the setting.
        auto* w = new poutres();
        EXPECT_EQ(w->tb->currentIndex(), r.tab);
        // The page stack follows the tab bar.
        EXPECT_EQ(w->pages->currentIndex(), r.tab);
        delete w;
    }
}

TEST_F(PoutresTest, EveryCaseHasItsTwoDrawings)
{
    poutres* w = open();
    for (int k = 0; k < 20; ++k) {
        SCOPED_TRACE("case " + std::to_string(k));
        for (platform::Canvas* image : {w->Image1[static_cast<std::size_t>(k)], w->Image2[static_cast<std::size_t>(k)]}) {
            const QImage picture = image->image();
            // Counts pixels that are not white; every drawing needs more than 400.
            int ink = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    ink += picture.pixel(x, y) != qRgb(255, 255, 255);
            EXPECT_GT(ink, 400);
        }
    }
    // The drawings differ from one case to the next.
    EXPECT_NE(w->Image1[0]->image(), w->Image1[1]->image());
    EXPECT_NE(w->Image2[4]->image(), w->Image2[12]->image());
}

TEST_F(PoutresTest, CaptionsOfLaterTabsAreTranslatedToo)
{
    // Language 1 with four translator rows; any caption without a row stays in French.
    shell::set_langue(1);
    shell::translator().setRows({{"Effort tranchant", "Shear force"},
                                 {"Cas 4", "Case 4"},
                                 {"Force linéique p", "Line load p"},
                                 {"Poutres", "Beams"}});
    poutres* w = open();
    EXPECT_EQ(w->windowTitle(), "Beams");
    EXPECT_EQ(w->tb->tabText(4), "Case 4");
    clickTab(w, 4);
    // lt1 is translated although it belongs to a tab past the first.
    EXPECT_EQ(w->lt1->text(), "Shear force");
    EXPECT_EQ(w->lp->text(), "Line load p");
    EXPECT_EQ(w->lm1->text(), "Moment fléchissant ");  // no translation known
}

TEST_F(PoutresTest, LauncherOpensTheWindow)
{
    physics::register_windows();
    shell::ToolWindow* w = shell::show_window("poutres");
    ASSERT_NE(w, nullptr);
    // Opened by name, the registry gives an actual poutres window, titled Poutres.
    EXPECT_NE(qobject_cast<poutres*>(w), nullptr);
    EXPECT_EQ(w->windowTitle(), "Poutres");
}

}  // namespace
