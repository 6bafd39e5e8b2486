// The triangle explorer window: its opening state, grabbing and dragging the markers, the
// options, the solver panel with its angle rows and their guard, the digits of e and π,
// "Stats" and the file of π's digits, and the boxes kept in the settings.
#include "graphics/ui/dessins.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "graphics/ui/register_windows.h"
#include "platform/ui/canvas.h"
#include "shell/ui/app_state.h"
#include "shell/ui/tool_window.h"
#include "shell/ui/window_registry.h"
#include "support/test_support.h"

namespace {

using graphics::dessins;
using graphics::Pt;

class DessinsWindowTest : public testsupport::ProgramFolderTest {
protected:
    dessins* open()
    {
        auto* w = new dessins();
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }

    // Mouse events on the drawing at a point in twips.
    static QPoint pixel(dessins* w, Pt twips)
    {
        return w->surface->toPixels(twips.x, twips.y).toPoint() + w->surface->contentsRect().topLeft();
    }
    static void press(dessins* w, Pt at) { QTest::mousePress(w->surface, Qt::LeftButton, {}, pixel(w, at)); }
    static void move(dessins* w, Pt at) { QTest::mouseMove(w->surface, pixel(w, at)); }
    static void release(dessins* w, Pt at) { QTest::mouseRelease(w->surface, Qt::LeftButton, {}, pixel(w, at)); }

    static QString text(const QLineEdit* e) { return e->text(); }
    static void type(QLineEdit* e, const QString& t)
    {
        e->setFocus();
        QApplication::processEvents();
        e->selectAll();
        QTest::keyClicks(e, t);
    }

    static int visibleLines(const dessins* w)
    {
        int n = 0;
        for (const auto& l : w->surface->lineElements())
            n += l.visible;
        return n;
    }
};

TEST_F(DessinsWindowTest, LauncherOpensTheExplorerOnTheDesignTriangle)
{
    graphics::register_windows();
    auto* w = qobject_cast<dessins*>(shell::show_window("dessins"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Géométrie du Triangle");
    EXPECT_EQ(w->markerCorner(graphics::kPointA), (Pt{4680, 3300}));
    EXPECT_EQ(w->markerCorner(graphics::kPointB), (Pt{3300, 7980}));
    EXPECT_EQ(w->markerCorner(graphics::kPointC), (Pt{7140, 5760}));
    // P, hidden, was pulled onto the circumcircle.
    const auto& circle = w->figure().cl[graphics::kCircumcircle];
    ASSERT_TRUE(circle);
    const Pt p = w->markerCorner(graphics::kPointP);
    EXPECT_NEAR(std::hypot(p.x + 50 - circle->centre.x, p.y + 50 - circle->centre.y), circle->radius, 1e-6);
    EXPECT_FALSE(w->pShown());
    // Readouts: AB, AC, BC in whole twips; the three angles add up to 180°.
    EXPECT_EQ(w->tpos[9]->text(), QString::number(int(std::hypot(1380, 4680))));
    EXPECT_EQ(w->tpos[10]->text(), QString::number(int(std::hypot(2460, 2460))));
    EXPECT_TRUE(w->tpos[0]->text().endsWith("''"));
    EXPECT_TRUE(w->tpos[2]->text().endsWith(" rd"));
    // Only the three sides and the three vertex markers are drawn; panel and digits hidden.
    EXPECT_EQ(visibleLines(w), 3);
    EXPECT_EQ(w->surface->shapeElements().size(), 3u);
    for (QCheckBox* c : w->choix)
        EXPECT_FALSE(c->isChecked());
    EXPECT_FALSE(w->pmore->isVisible());
    EXPECT_FALSE(w->npi->isVisible());
    w->Command4->click();
    EXPECT_TRUE(w->isUnloaded());
}

TEST_F(DessinsWindowTest, PressGrabsTheLaterOfOverlappingMarkersAndDragRecomputes)
{
    dessins* w = open();
    // A and B overlap; C lies apart.
    w->setMarkerCorner(graphics::kPointA, {1500, 1500});
    w->setMarkerCorner(graphics::kPointB, {1545, 1545});
    w->setMarkerCorner(graphics::kPointC, {6000, 6000});
    w->tract();
    press(w, {1575, 1575});
    EXPECT_EQ(w->point_deplace, graphics::kPointB);
    release(w, {1575, 1575});
    EXPECT_EQ(w->point_deplace, graphics::kNoPoint);
    press(w, {1515, 1515});  // A's box only
    EXPECT_EQ(w->point_deplace, graphics::kPointA);
    release(w, {1515, 1515});

    // P over C: P wins. P is put on C's marker, then snapped by the recompute onto the
    // circle, which passes through C.
    w->setMarkerCorner(graphics::kPointA, {4680, 3300});
    w->setMarkerCorner(graphics::kPointB, {3300, 7980});
    w->setMarkerCorner(graphics::kPointC, {7140, 5760});
    w->setMarkerCorner(graphics::kPointP, {7140, 5760});
    w->tract();
    const Pt p = w->markerCorner(graphics::kPointP);
    ASSERT_LT(std::hypot(p.x - 7140, p.y - 5760), 30);
    press(w, {std::max(p.x, 7140.0) + 20, std::max(p.y, 5760.0) + 20});
    EXPECT_EQ(w->point_deplace, graphics::kPointP);
    release(w, {0, 0});

    // A press outside every marker, then a move: nothing moves.
    press(w, {2000, 2000});
    const Pt before = w->markerCorner(graphics::kPointA);
    move(w, {2500, 2600});
    EXPECT_EQ(w->markerCorner(graphics::kPointA), before);
    release(w, {2500, 2600});

    // P out of the way, then dragging C: the pointer becomes the marker's corner, the readouts follow.
    w->setMarkerCorner(graphics::kPointP, {4680, -5000});
    w->tract();
    const QString bc = w->tpos[11]->text(), angleC = w->tpos[6]->text();
    press(w, {7170, 5790});
    ASSERT_EQ(w->point_deplace, graphics::kPointC);
    move(w, {9000, 4500});
    release(w, {9000, 4500});
    const Pt c = w->markerCorner(graphics::kPointC);
    EXPECT_NEAR(c.x, 9000, 15);
    EXPECT_NEAR(c.y, 4500, 15);
    EXPECT_NE(w->tpos[11]->text(), bc);
    EXPECT_NE(w->tpos[6]->text(), angleC);
    EXPECT_EQ(w->tpos[11]->text(), QString::number(int(std::hypot(c.x - 3300, c.y - 7980))));

    // Dragged onto A: no triangle, the angles go blank, the drawing stays.
    const auto centres = w->figure().pl;
    press(w, {c.x + 30, c.y + 30});
    move(w, {4680, 3300});
    release(w, {4680, 3300});
    ASSERT_EQ(w->markerCorner(graphics::kPointC), w->markerCorner(graphics::kPointA));
    EXPECT_EQ(w->tpos[0]->text(), "");
    EXPECT_EQ(w->tpos[7]->text(), "");
    EXPECT_EQ(w->tpos[10]->text(), "0");  // AC
    EXPECT_EQ(w->figure().pl, centres);
}

TEST_F(DessinsWindowTest, OptionsShowTheLastComputedElementsWithoutRecomputing)
{
    dessins* w = open();
    w->Command2->click();
    ASSERT_TRUE(w->npi->isVisible());
    w->choix[2]->click();  // perpendicular bisectors
    EXPECT_FALSE(w->npi->isVisible());
    EXPECT_TRUE(w->circleShown(graphics::kCircumcircle));
    EXPECT_TRUE(w->lineShown(6) && w->lineShown(7) && w->lineShown(8));
    EXPECT_EQ(visibleLines(w), 6);
    w->choix[6]->click();  // Simson line: P shows
    EXPECT_TRUE(w->pShown());
    w->choix[2]->click();  // clearing the bisectors keeps the circle of the Simson option
    EXPECT_TRUE(w->circleShown(graphics::kCircumcircle));
    EXPECT_FALSE(w->lineShown(6));
    EXPECT_EQ(visibleLines(w), 3 + 5);

    // A marker moved without a recompute: ticking shows the elements where they were.
    const auto centroid = w->figure().pl[graphics::kCentroid];
    w->setMarkerCorner(graphics::kPointA, {100, 100});
    w->choix[1]->click();
    EXPECT_EQ(w->figure().pl[graphics::kCentroid], centroid);
    // Everything at once: every pool line of the options and the Euler line in red.
    for (QCheckBox* c : w->choix)
        if (!c->isChecked())
            c->click();
    EXPECT_EQ(visibleLines(w), 3 + 30);
    bool euler = false;
    for (const auto& l : w->surface->lineElements())
        euler |= l.colour == 192 && l.widthPx == 2;
    EXPECT_TRUE(euler);
}

// An option ticked without a click (the keyboard's accessible action, an accessibility tool's
// "toggle") acts as a click does.
TEST_F(DessinsWindowTest, OptionsSetWithoutAClickActToo)
{
    dessins* w = open();
    w->Command2->click();
    w->choix[2]->setChecked(true);
    EXPECT_FALSE(w->npi->isVisible());
    EXPECT_TRUE(w->lineShown(6) && w->lineShown(7) && w->lineShown(8));
    w->choix[2]->setChecked(false);
    EXPECT_FALSE(w->lineShown(6));
    EXPECT_EQ(visibleLines(w), 3);
}

TEST_F(DessinsWindowTest, CalcWithSides345DrawsARightAngle)
{
    testsupport::ScopedLocale french{QLocale(QLocale::French, QLocale::France)};
    dessins* w = open();
    w->Command3->click();
    EXPECT_TRUE(w->pmore->isVisible());
    EXPECT_EQ(w->pmore->geometry().topLeft(), QPoint(76, 96));  // 1140, 1440 twips
    w->ab->setText("5");
    w->ac->setText("4");
    w->bc->setText("3");
    w->Command7->click();
    EXPECT_EQ(w->ar->text(), "0,643501108793284");
    EXPECT_EQ(w->br->text(), "0,927295218001612");
    EXPECT_EQ(w->cr->text(), "1,5707963267949");
    // The solver's radians convert into every form of their row.
    EXPECT_EQ(w->ad->text(), "36");
    EXPECT_EQ(w->am->text(), "52");
    EXPECT_EQ(w->ase->text(), "11");
    EXPECT_EQ(w->cd->text(), "90");
    EXPECT_EQ(w->cm->text(), "0");
    // Drawn with a perimeter of 20000 twips: the angle at C reads 90 degrees.
    EXPECT_EQ(w->tpos[7]->text(), "90, °");
    EXPECT_EQ(w->tpos[8]->text(), "1,571 rd");
    EXPECT_EQ(w->markerCorner(graphics::kPointB), (Pt{500, 1500 + 0.707 * 8333}));
    // "X" hides the panel; "CLS" empties the eighteen boxes.
    w->Command6->click();
    for (QLineEdit* e : w->pmore->findChildren<QLineEdit*>())
        EXPECT_EQ(e->text(), "") << e->objectName().toStdString();
    w->Command5->click();
    EXPECT_FALSE(w->pmore->isVisible());
}

// An angle typed in degrees solves as those degrees, not as the 15 digits of its radians: no
// noise in the sides found, and the right triangle whose side faces 30° at its height is found;
// an angle typed in radians solves as typed.
TEST_F(DessinsWindowTest, AnAngleTypedInDegreesSolvesWithoutNoise)
{
    testsupport::ScopedLocale french{QLocale(QLocale::French, QLocale::France)};
    dessins* w = open();
    w->Command3->click();
    struct Case {
        const char* degrees;
        QLineEdit *side1, *side2;
        const char *value1, *value2;
        QLineEdit* found;
        const char* expected;
    };
    const Case cases[] = {
        {"90", w->ab, w->ac, "3", "4", w->bc, "5"},
        {"30", w->ab, w->bc, "10", "5", w->ac, "8,66025403784439"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.degrees);
        w->Command6->click();
        type(w->adc, k.degrees);
        type(k.side1, k.value1);
        type(k.side2, k.value2);
        w->Command7->click();
        EXPECT_EQ(k.found->text(), k.expected);
        EXPECT_TRUE(w->figureDrawn());
    }
    // The 30° one has its right angle at C.
    EXPECT_EQ(w->cdc->text(), "90");
    EXPECT_EQ(w->bdc->text(), "60");
    // Angles typed in radians are read as typed: A = B = 1 with AB = 10.
    w->Command6->click();
    type(w->ar, "1");
    type(w->br, "1");
    type(w->ab, "10");
    w->Command7->click();
    EXPECT_EQ(w->bc->text(), "9,25407858840463");
    EXPECT_EQ(w->ac->text(), "9,25407858840463");
}

// A picture is an answer: boxes that give no triangle leave no figure of the last one, neither
// its lines nor its markers and letters, and no measures; two elements draw nothing either.
TEST_F(DessinsWindowTest, NoTriangleDrawsAndMeasuresNothing)
{
    testsupport::ScopedLocale french{QLocale(QLocale::French, QLocale::France)};
    dessins* w = open();
    w->Command3->click();
    const auto nothingShown = [&] {
        EXPECT_FALSE(w->figureDrawn());
        EXPECT_EQ(visibleLines(w), 0);
        EXPECT_TRUE(w->surface->shapeElements().empty());
        // The letters were printed on the picture: it is all background now.
        const QImage image = w->surface->image();
        const QRgb back = image.pixel(0, 0);
        bool plain = true;
        for (int y = 0; y < image.height() && plain; ++y)
            for (int x = 0; x < image.width() && plain; ++x)
                plain = image.pixel(x, y) == back;
        EXPECT_TRUE(plain);
        for (const QLabel* t : w->tpos)
            EXPECT_EQ(t->text(), "") << t->property("index").toInt();
    };
    const auto sides = [&](const char* ab, const char* ac, const char* bc) {
        type(w->ab, QString::fromLatin1(ab));
        type(w->ac, QString::fromLatin1(ac));
        type(w->bc, QString::fromLatin1(bc));
        w->Command7->click();
    };
    sides("3", "4", "5");
    ASSERT_TRUE(w->figureDrawn());
    ASSERT_EQ(visibleLines(w), 3);
    ASSERT_FALSE(w->tpos[9]->text().isEmpty());  // AB, in twips of the drawing

    {
        SCOPED_TRACE("a side refused");
        sides("-1", "4", "5");
        nothingShown();
        // Ticking an option shows nothing of the earlier triangle either.
        w->choix[2]->setChecked(true);
        nothingShown();
    }
    {
        SCOPED_TRACE("two sides only");
        sides("", "4", "5");
        nothingShown();
    }
    {
        SCOPED_TRACE("sides that admit no triangle");
        sides("1", "4", "10");
        nothingShown();
    }
    // A triangle solved again is drawn with its measures.
    sides("3", "4", "5");
    EXPECT_TRUE(w->figureDrawn());
    EXPECT_GE(visibleLines(w), 3);
    EXPECT_FALSE(w->tpos[9]->text().isEmpty());
}

// Two angles of 60° and a side: the third angle, found in radians and read back from their
// 15-digit texts, shows 60° 0' 0" and 60 in its row, as the first two do.
TEST_F(DessinsWindowTest, EquilateralTriangleShowsItsThirdAngleWhole)
{
    testsupport::ScopedLocale french{QLocale(QLocale::French, QLocale::France)};
    dessins* w = open();
    w->Command3->click();
    type(w->ad, "60");
    type(w->bd, "60");
    type(w->ab, "10");
    w->Command7->click();
    EXPECT_EQ(w->ac->text(), "10");
    EXPECT_EQ(w->bc->text(), "10");
    EXPECT_FALSE(w->cr->text().isEmpty());
    EXPECT_EQ(w->cd->text(), "60");
    EXPECT_EQ(w->cm->text(), "0");
    EXPECT_EQ(w->cse->text(), "0");
    EXPECT_EQ(w->cdc->text(), "60");
}

// An element typed stays as typed when a rule works it out again (two angles give the third);
// only the elements not given, blank or 0, show what the solver finds. Six elements given still
// draw their triangle.
TEST_F(DessinsWindowTest, ElementsGivenKeepTheirTextsAndOnlyTheOthersAreFound)
{
    testsupport::ScopedLocale french{QLocale(QLocale::French, QLocale::France)};
    dessins* w = open();
    w->Command3->click();
    type(w->ad, "30");
    type(w->bd, "60");
    type(w->cd, "80");
    type(w->ab, "4");
    w->Command7->click();
    EXPECT_EQ(w->cd->text(), "80");  // 90 from 30 and 60, yet 80 was typed
    EXPECT_EQ(w->cdc->text(), "80");
    EXPECT_EQ(w->ad->text(), "30");
    EXPECT_EQ(w->bd->text(), "60");
    EXPECT_EQ(w->ab->text(), "4");
    EXPECT_EQ(w->bc->text(), "2");
    EXPECT_TRUE(w->ac->text().startsWith("3,4641016151377")) << w->ac->text().toStdString();  // 2·√3
    EXPECT_TRUE(w->figureDrawn());

    // The two sides found, typed in turn: six elements given, none rewritten, still drawn.
    type(w->bc, "2");
    type(w->ac, "3,4641016151");
    w->Command7->click();
    for (const auto& [box, typed] : {std::pair{w->ad, "30"}, {w->bd, "60"}, {w->cd, "80"}, {w->ab, "4"}, {w->bc, "2"}})
        EXPECT_EQ(box->text(), QString::fromLatin1(typed)) << box->objectName().toStdString();
    EXPECT_TRUE(w->figureDrawn());

    // An angle of 0 is not given: the first rule finds it.
    type(w->cd, "0");
    w->Command7->click();
    EXPECT_EQ(w->cd->text(), "90");
    EXPECT_EQ(w->ab->text(), "4");
    EXPECT_TRUE(w->figureDrawn());
}

// The angle rows' captions translated wider than the French ("eller" for "ou", as Swedish,
// Danish and Norwegian write it): each shows whole, clear of the boxes, inside the panel.
TEST_F(DessinsWindowTest, TranslatedRowCaptionsShowWholeBesideTheirBoxes)
{
    shell::set_langue(8);
    shell::translator().setRows({{"ou", "eller"}, {"° dec.", "° decimal"}, {"rd", "radianer"}});
    dessins* w = open();
    w->Command3->click();
    ASSERT_TRUE(w->pmore->isVisible());
    EXPECT_EQ(w->lmo[4]->text(), "eller");
    const QList<QLineEdit*> boxes = w->pmore->findChildren<QLineEdit*>();
    for (const QLabel* l : w->pmore->findChildren<QLabel*>()) {
        if (l->text().isEmpty() || l->wordWrap())
            continue;
        SCOPED_TRACE(l->text().toStdString());
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width());
        for (const QLineEdit* e : boxes)
            EXPECT_FALSE(l->geometry().intersects(e->geometry())) << e->objectName().toStdString();
        EXPECT_LE(l->geometry().right(), w->pmore->contentsRect().right());
    }
    EXPECT_LE(w->Command5->geometry().right(), w->pmore->contentsRect().right());
    EXPECT_LE(w->pmore->geometry().right(), w->width());
}

TEST_F(DessinsWindowTest, OnlyTheBoxTypedInConverts)
{
    testsupport::ScopedLocale french{QLocale(QLocale::French, QLocale::France)};
    dessins* w = open();
    w->Command3->click();
    type(w->adc, "400");
    EXPECT_EQ(w->champ_source, graphics::AngleField::Decimal);
    // The box keeps what was typed; the others show its remainder of a turn.
    EXPECT_EQ(w->adc->text(), "400");
    EXPECT_EQ(w->ad->text(), "40");
    EXPECT_EQ(w->ar->text(), "0,698131700797732");
    // A negative angle: the minus for the whole angle, -(10° 30').
    type(w->bdc, "-10,5");
    EXPECT_EQ(w->bd->text(), "-10");
    EXPECT_EQ(w->bm->text(), "30");
    EXPECT_EQ(w->bse->text(), "0");
    type(w->cr, "7");
    EXPECT_EQ(w->cd->text(), "41");
    EXPECT_EQ(w->cm->text(), "4");
    EXPECT_EQ(w->cse->text(), "13");
    // With the seconds box in use, a text set into another kind of box converts nothing.
    type(w->ase, "");
    w->adc->setText("12");
    EXPECT_EQ(w->ad->text(), "40");
    // ... and "Calc" still converts its radians: two angles and a side.
    w->Command6->click();
    type(w->ase, "");
    w->ar->setText("1");
    w->br->setText("1");
    w->ab->setText("10");
    w->Command7->click();
    EXPECT_NEAR(w->bc->text().replace(',', '.').toDouble(), 9.25407858840463, 1e-12);
    EXPECT_NEAR(w->ac->text().replace(',', '.').toDouble(), 9.25407858840463, 1e-12);
    EXPECT_EQ(w->cd->text(), "65");  // π − 2 = 65.4°
    EXPECT_FALSE(w->cdc->text().isEmpty());
}

// Degrees, minutes and seconds read as everywhere in the program: the minus before the degrees
// for the whole angle, "-0" too; minutes and seconds from 0 to below 60 with a fraction.
TEST_F(DessinsWindowTest, AMinusBeforeTheDegreesTakesTheWholeAngle)
{
    testsupport::ScopedLocale french{QLocale(QLocale::French, QLocale::France)};
    dessins* w = open();
    w->Command3->click();
    struct Case {
        const char *deg, *min, *sec, *dec;
    };
    const Case cases[] = {
        {"-33", "51", "24", "-33,8566666666667"},
        {"-0", "30", "0", "-0,5"},
        {"-0", "0", "36", "-0,01"},
        {"10", "30,5", "0", "10,5083333333333"},
        {"10", "60", "0", ""},  // 60 minutes are refused: nothing converted
        {"10", "0", "-1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.deg) + " " + c.min + " " + c.sec);
        type(w->bd, QString::fromLatin1(c.deg));
        type(w->bm, QString::fromLatin1(c.min));
        type(w->bse, QString::fromLatin1(c.sec));
        EXPECT_EQ(w->bdc->text(), QString::fromLatin1(c.dec));
        EXPECT_EQ(w->br->text().isEmpty(), *c.dec == 0);
    }
    // The decimal form of a negative angle under a degree comes back as "-0".
    type(w->bdc, "-0,5");
    EXPECT_EQ(w->bd->text(), "-0");
    EXPECT_EQ(w->bm->text(), "30");
    EXPECT_EQ(w->bse->text(), "0");
}

TEST_F(DessinsWindowTest, BoxesAreKeptInTheSettingsAndRestoredWithoutConverting)
{
    shell::set_param("dessins", "adc", "45");
    shell::set_param("dessins", "nd", "12");
    dessins* w = open();
    EXPECT_EQ(w->adc->text(), "45");
    EXPECT_EQ(w->ad->text(), "");
    EXPECT_EQ(w->ar->text(), "");
    EXPECT_EQ(w->nd->text(), "12");
    w->ab->setText("7");
    w->Command2->click();
    w->close();
    EXPECT_EQ(shell::get_param("dessins", "ab"), "7");
    EXPECT_EQ(shell::get_param("dessins", "adc"), "45");
    EXPECT_EQ(shell::get_param("dessins", "nd"), "12");
    EXPECT_EQ(shell::get_param("dessins", "npi", "absent"), "absent");
}

TEST_F(DessinsWindowTest, DigitsOfEAndPiWithTheirCaps)
{
    dessins* w = open();
    struct Case {
        const char* nd;
        QPushButton* dessins::*button;
        const char* start;
        int decimals;
        const char* message;
        const char* ndAfter;
    };
    const Case cases[] = {
        {"100", &dessins::Command1, "2 , 71828182845904523536", 96, nullptr, "100"},
        // Beyond the caps: the message, no digits of another count, the box as typed.
        {"301", &dessins::Command1, "", -4, "Pas plus de 300 !", "301"},
        {"1000", &dessins::Command2, "3 , 14159265358979323846", 996, nullptr, "1000"},
        {"10001", &dessins::Command2, "", -4, "Pas plus de 10000 !", "10001"},
        // Grouped digits read as one number; a blank out of place is junk.
        {"12 000", &dessins::Command2, "", -4, "Pas plus de 10000 !", "12 000"},
        {"1 000", &dessins::Command2, "3 , 14159265358979323846", 996, nullptr, "1 000"},
        {"12 00", &dessins::Command2, "", -4, nullptr, "12 00"},
        {"", &dessins::Command2, "3 , ", 0, nullptr, ""},
        {"-8", &dessins::Command1, "", -4, nullptr, "-8"},
        {"1e", &dessins::Command2, "", -4, nullptr, "1e"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.nd);
        testsupport::recorded().messages.clear();
        w->nd->setText("100");
        w->Command2->click();
        ASSERT_FALSE(w->npi->toPlainText().isEmpty());
        w->nd->setText(k.nd);
        (w->*k.button)->click();
        EXPECT_TRUE(w->npi->isVisible());
        const QString out = w->npi->toPlainText();
        EXPECT_TRUE(out.startsWith(k.start)) << out.left(30).toStdString();
        EXPECT_EQ(out.size() - 4, k.decimals);
        EXPECT_EQ(w->nd->text(), k.ndAfter);
        if (k.message)
            EXPECT_EQ(testsupport::recorded().messages, QStringList{k.message});
        else
            EXPECT_TRUE(testsupport::recorded().messages.isEmpty());
    }
}

TEST_F(DessinsWindowTest, StatsShowsBuffonsNeedleAndPiOpensTheDigitsFile)
{
    // "Stats" opens whatever window is registered as "fspi".
    shell::register_window("fspi", [] {
        return new shell::ToolWindow(QStringLiteral("fspi"), QStringLiteral("Calcul Statistique de Pi"));
    });
    dessins* w = open();
    EXPECT_EQ(w->Command9->text(), "π");
    w->Command9->click();
    EXPECT_EQ(testsupport::recorded().opened, QStringList{shell::app_path() + "pi.txt"});
    w->Command8->click();
    shell::ToolWindow* needle = shell::open_window("fspi");
    ASSERT_NE(needle, nullptr);
    EXPECT_EQ(needle->windowTitle(), "Calcul Statistique de Pi");
    needle->close();
}

}  // namespace
