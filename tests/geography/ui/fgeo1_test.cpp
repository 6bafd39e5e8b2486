// The towns and barycentre window: the list of towns, points from the list and from the map,
// the barycentre and its town, the hover name and its side, clearing, and translation.
#include "geography/ui/fgeo1.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "shell/ui/app_state.h"
#include "support/test_support.h"

namespace {

using geography::fgeo1;
using geography::townTable;

class Fgeo1WindowTest : public testsupport::ProgramFolderTest {
protected:
    fgeo1* open()
    {
        auto* w = new fgeo1();
        w->show();
        return w;
    }

    static void choose(fgeo1* w, const QString& town)
    {
        const int index = w->v->findText(town);
        ASSERT_GE(index, 0) << town.toStdString();
        w->v->setCurrentIndex(index);
        emit w->v->activated(index);
    }

    // Centre of a disc in map units.
    static QPointF centre(const QWidget* disc)
    {
        const QPointF c = QRectF(disc->geometry()).center();
        return {fgeo1::unitsX(c.x()), fgeo1::unitsY(c.y())};
    }
};

TEST_F(Fgeo1WindowTest, OpeningAndTheListOfTowns)
{
    fgeo1* w = open();
    EXPECT_EQ(w->windowTitle(), "Géographie");
    ASSERT_EQ(w->v->count(), 323);
    EXPECT_EQ(w->v->itemText(0), "Abbeville");
    EXPECT_EQ(w->v->itemText(227), "Paris");
    EXPECT_EQ(w->v->itemText(322), "Yssingeaux");
    EXPECT_EQ(w->np->text(), "");
    EXPECT_EQ(w->bv->text(), "");
    EXPECT_FALSE(w->sh.at(4)->isVisible());
    EXPECT_FALSE(w->sh.at(0)->isVisible());
    EXPECT_TRUE(w->sh.at(1)->isVisible());
    EXPECT_TRUE(w->sh.at(2)->isVisible());
    EXPECT_EQ(w->Label1.at(2)->text(), "Points choisis");
    EXPECT_EQ(w->Label1.at(1)->text(), "Barycentre");
}

TEST_F(Fgeo1WindowTest, PointsAndBarycentre)
{
    fgeo1* w = open();
    choose(w, "Paris");
    EXPECT_EQ(w->np->text(), "1");
    EXPECT_FALSE(w->sh.at(4)->isVisible());
    EXPECT_EQ(w->bv->text(), "");
    ASSERT_TRUE(w->sh.count(5));
    EXPECT_NEAR(centre(w->sh.at(5)).x(), 54.67, 0.2);
    EXPECT_NEAR(centre(w->sh.at(5)).y(), 25.38, 0.2);

    choose(w, "Lyon");
    EXPECT_EQ(w->np->text(), "2");
    ASSERT_TRUE(w->sh.at(4)->isVisible());
    EXPECT_NEAR(centre(w->sh.at(4)).x(), 64.735, 0.2);
    EXPECT_NEAR(centre(w->sh.at(4)).y(), 43.09, 0.2);
    EXPECT_EQ(w->bv->text().toStdString(), geography::nearestTownName(64.735, 43.09));

    // Clearing: no point, and the next one is number 1 again.
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(w->np->text(), "");
    EXPECT_EQ(w->bv->text(), "");
    EXPECT_FALSE(w->sh.at(4)->isVisible());
    EXPECT_FALSE(w->sh.count(5));
    EXPECT_FALSE(w->sh.count(6));
    choose(w, "Brest");
    EXPECT_EQ(w->np->text(), "1");
    EXPECT_TRUE(w->sh.count(5));
    EXPECT_FALSE(w->sh.count(6));

    // Twice the same town: the barycentre is that town.
    choose(w, "Brest");
    EXPECT_EQ(w->np->text(), "2");
    EXPECT_EQ(w->bv->text(), "Brest");
}

TEST_F(Fgeo1WindowTest, PressOnTheMapPlacesAPoint)
{
    fgeo1* w = open();
    QWidget* map = w->findChild<QWidget*>("map");
    ASSERT_TRUE(map);
    const auto& lille = townTable()[165];
    const QPoint at(qRound(fgeo1::pixelsX(lille.across)), qRound(fgeo1::pixelsY(lille.down)));
    QTest::mouseClick(map, Qt::RightButton, Qt::NoModifier, at);
    QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(w->np->text(), "2");
    EXPECT_EQ(w->bv->text(), "Lille");
}

TEST_F(Fgeo1WindowTest, HoverNameAndItsSide)
{
    fgeo1* w = open();
    const auto& paris = townTable()[227];
    w->hover(paris.across, paris.down);
    EXPECT_EQ(w->pll->text(), "Paris");
    // West of the middle line the name stands right of the pointer, from it on left of it.
    w->hover(49.9, 30);
    EXPECT_GT(w->pll->x(), fgeo1::pixelsX(49.9));
    w->hover(50, 30);
    EXPECT_LT(w->pll->x() + w->pll->width(), fgeo1::pixelsX(50));
    EXPECT_NEAR(w->pll->y(), fgeo1::pixelsY(31), 1);
    // Far from every town: no name.
    w->hover(2, 95);
    EXPECT_EQ(w->pll->text(), "");

    // Through the mouse.
    QWidget* map = w->findChild<QWidget*>("map");
    const auto& nantes = townTable()[209];
    QTest::mouseMove(map, QPoint(qRound(fgeo1::pixelsX(nantes.across)), qRound(fgeo1::pixelsY(nantes.down))));
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->pll->text() == "Nantes"; }, 2000));
}

TEST_F(Fgeo1WindowTest, TranslatedListKeepsItsOrder)
{
    ASSERT_TRUE(useEnglishRows("Géographie\tGeography\r\nDunkerque\tDunkirk\r\n"));
    fgeo1* w = open();
    EXPECT_EQ(w->windowTitle(), "Geography");
    ASSERT_EQ(w->v->count(), 323);
    EXPECT_EQ(w->v->itemText(115), "Dunkirk");
    EXPECT_EQ(w->v->itemText(114), "Dreux");  // unknown: unchanged
    choose(w, "Dunkirk");
    EXPECT_NEAR(centre(w->sh.at(5)).y(), 0.57, 0.2);
}

}  // namespace
