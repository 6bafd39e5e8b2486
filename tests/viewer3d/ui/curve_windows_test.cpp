// The curve windows: the launcher's buttons, the curves window's tracing, handles, spinners
// and buttons, the sections' start by a choice and its red points in the GL picture, and the
// panels of the 3-D variations and of the three complex viewers.
#include <cmath>
#include <optional>

#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "platform/ui/canvas.h"
#include "platform/ui/gl_viewer.h"
#include "shell/ui/app_state.h"
#include "shell/ui/calculator.h"
#include "shell/ui/forms.h"
#include "shell/ui/placeholder_window.h"
#include "shell/ui/startup.h"
#include "shell/ui/window_registry.h"
#include "gl_window_test.h"
#include "support/test_support.h"
#include "viewer3d/camera.h"
#include "viewer3d/complex_curves.h"
#include "viewer3d/curve_variations.h"
#include "viewer3d/curve_sections.h"
#include "viewer3d/remarkable_curves.h"
#include "viewer3d/ui/cones.h"
#include "viewer3d/ui/csurf.h"
#include "viewer3d/ui/csurf0.h"
#include "viewer3d/ui/csurf2.h"
#include "viewer3d/ui/csurf3.h"
#include "viewer3d/ui/famcurves.h"
#include "viewer3d/ui/register_windows.h"

namespace {

using namespace viewer3d;

class CurveWindows : public viewertest::GlWindowTest {
protected:
    void TearDown() override
    {
        for (shell::ToolWindow* w : shell::open_windows())
            w->unload();
        QTest::qWait(1);
        GlWindowTest::TearDown();
    }

    template <class W>
    W* open()
    {
        auto* w = new W;
        w->showNormal();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        return w;
    }

    static void choose(QComboBox* list, int index)
    {
        list->setCurrentIndex(index);
        QMetaObject::invokeMethod(list, "activated", Q_ARG(int, index));
    }

    static void arrow(QScrollBar* bar, bool up)
    {
        bar->triggerAction(up ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
    }

    static std::vector<platform::DrawOp> points(const platform::Canvas* c)
    {
        std::vector<platform::DrawOp> out;
        for (const auto& op : c->recorded())
            if (op.kind == platform::DrawOp::Point)
                out.push_back(op);
        return out;
    }
};

TEST_F(CurveWindows, LauncherButtonsOpenTheCurveWindows)
{
    shell::reset_startup_hooks();
    auto* c = new shell::Calculator;
    c->show();
    c->switch_size();
    struct Case {
        int button;
        const char* text;
        const char* window;
        const char* caption;
    };
    const Case cases[] = {
        {21, "Courbes", "famcurves", "Courbes remarquables"},
        {49, "C. Complexes", "csurf2", "Courbes Remarquables en nombres Complexes"},
        {25, "S. Complexes", "csurf", "Surfaces Complexes"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.window);
        ASSERT_NE(c->cjeux[static_cast<std::size_t>(k.button)], nullptr);
        EXPECT_EQ(c->cjeux[static_cast<std::size_t>(k.button)]->text(), k.text);
        c->cjeux[static_cast<std::size_t>(k.button)]->click();
        shell::ToolWindow* w = shell::open_window(k.window);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->metaObject()->className(), QStringLiteral("viewer3d::") + k.window);
        EXPECT_EQ(w->windowTitle(), k.caption);
        w->unload();
    }
    c->close();
}

TEST_F(CurveWindows, FamcurvesChoiceShowsItsParametersAndTracesTheRamp)
{
    auto* w = open<famcurves>();
    EXPECT_EQ(w->nmc->count(), 56);
    EXPECT_EQ(w->nmc->currentIndex(), -1);
    EXPECT_EQ(w->nmc->property("tag").toString(), "non");
    EXPECT_EQ(w->half, std::lround(platform::twipsToPixels(105) * 10000.0 / w->canvas->innerSize().width() / 2));
    EXPECT_FLOAT_EQ(w->sx, -2500.0f - w->half);  // positive X to the left
    EXPECT_DOUBLE_EQ(w->sy, 2500.0 + w->half);

    w->ta->setText("3");
    w->canvas->startRecording();
    choose(w->nmc, 15);  // "Epitrochoid": a and n
    EXPECT_TRUE(w->ta->isVisibleTo(w));
    EXPECT_TRUE(w->tn->isVisibleTo(w));
    EXPECT_EQ(w->ta->text(), "1");
    EXPECT_EQ(w->tn->text(), "2");
    EXPECT_EQ(w->lx->text(), "X = Cos(t) - a * Cos(n * t)");
    auto traced = points(w->canvas);
    ASSERT_EQ(traced.size(), 4001u);  // one tracing only, not one per box
    EXPECT_EQ(traced[2000].colour, platform::vbRgb(192, 0, 0));
    EXPECT_EQ(traced[4000].colour, platform::vbRgb(255, 255, 255));
    // The drawn place is (X sx, Y sy): at t = 0, X = 1 - 1 = 0 and Y = 0.
    EXPECT_NEAR(traced[2000].x1, 0, 1e-3);

    choose(w->nmc, 4);  // "Circle": neither box
    EXPECT_FALSE(w->ta->isVisibleTo(w));
    EXPECT_FALSE(w->hn->isVisibleTo(w));
    EXPECT_FALSE(w->ln->isVisibleTo(w));

    // Spinners: a by 0.1 written in the user's format, read back with "," or "."; n by 1.
    choose(w->nmc, 9);  // "Cycloid"
    {
        testsupport::ScopedLocale french{QLocale(QLocale::French, QLocale::France)};
        arrow(w->ha, true);
        EXPECT_EQ(w->ta->text(), "1,1");
        EXPECT_DOUBLE_EQ(w->a, 1.1);
        EXPECT_EQ(w->ha->value(), 0);
    }
    w->ta->setText("2.5");
    EXPECT_DOUBLE_EQ(w->a, 2.5);
    arrow(w->hn, false);
    EXPECT_EQ(w->tn->text(), "1");

    w->close();
    EXPECT_EQ(shell::get_param("famcurves", "ta"), "2.5");
    EXPECT_EQ(shell::get_param("famcurves", "tn"), "1");
}

TEST_F(CurveWindows, FamcurvesPreviousFromTheFirstEntryDrawsNothing)
{
    auto* w = open<famcurves>();
    choose(w->nmc, 0);
    w->canvas->startRecording();
    arrow(w->hs, false);
    EXPECT_EQ(w->nmc->currentIndex(), -1);
    EXPECT_EQ(w->nmc->currentText(), "");
    EXPECT_FALSE(w->ta->isVisibleTo(w));
    EXPECT_FALSE(w->tn->isVisibleTo(w));
    // No curve: nothing traced and no formulas.
    EXPECT_TRUE(points(w->canvas).empty());
    EXPECT_EQ(w->lx->text(), "");
    EXPECT_EQ(w->ly->text(), "");
    EXPECT_EQ(w->hs->value(), 0);
    // Once more is refused; from the last entry ">" does nothing.
    arrow(w->hs, false);
    EXPECT_EQ(w->nmc->currentIndex(), -1);
    choose(w->nmc, 55);
    arrow(w->hs, true);
    EXPECT_EQ(w->nmc->currentIndex(), 55);
    arrow(w->hs, false);
    EXPECT_EQ(w->nmc->currentIndex(), 54);
}

TEST_F(CurveWindows, FamcurvesHandleDraggedAcrossTheOriginFlipsX)
{
    auto* w = open<famcurves>();
    choose(w->nmc, 4);  // "Circle": at t = 0 the point (1, 0)
    const double left = w->caLeft, top = w->caTop;
    emit w->canvas->mouseDown(Qt::LeftButton, 0, left + 10, top + 10);
    EXPECT_EQ(w->dragState, 1);
    emit w->canvas->mouseMove(Qt::LeftButton, 0, 3000, 1234);
    EXPECT_EQ(w->caLeft, 3000);
    EXPECT_EQ(w->caTop, -w->half);  // stays on the axis
    w->canvas->startRecording();
    emit w->canvas->mouseUp(Qt::LeftButton, 0, 3000, 1234);
    EXPECT_EQ(w->dragState, 0);
    EXPECT_FLOAT_EQ(w->sx, 3000.0f - w->half);
    const auto traced = points(w->canvas);
    ASSERT_EQ(traced.size(), 4001u);
    EXPECT_NEAR(traced[2000].x1, 3000.0 - w->half, 1e-2);  // positive X now drawn to the right
    EXPECT_EQ(w->canvas->shapeElements()[0].left, 3000);

    // A press outside both handles drags nothing, but the release traces again.
    w->canvas->startRecording();
    emit w->canvas->mouseDown(Qt::LeftButton, 0, -4000, -4000);
    EXPECT_EQ(w->dragState, 0);
    emit w->canvas->mouseUp(Qt::LeftButton, 0, -4000, -4000);
    EXPECT_EQ(points(w->canvas).size(), 4001u);

    // The vertical handle: dragged above the origin, positive Y is drawn above.
    emit w->canvas->mouseDown(Qt::LeftButton, 0, w->cbLeft + 5, w->cbTop + 5);
    EXPECT_EQ(w->dragState, 2);
    emit w->canvas->mouseMove(Qt::LeftButton, 0, 77, -2000);
    emit w->canvas->mouseUp(Qt::LeftButton, 0, 77, -2000);
    EXPECT_DOUBLE_EQ(w->sy, -2000.0 + w->half);

    // A resize keeps the choice; a double-click sets the window up again.
    w->resize(w->width() - 40, w->height() - 30);
    QTest::qWait(1);
    EXPECT_EQ(w->nmc->currentIndex(), 4);
    QTest::mouseDClick(w->canvas, Qt::LeftButton);
    EXPECT_EQ(w->nmc->currentIndex(), -1);
    EXPECT_EQ(w->caLeft, -2500);
}

TEST_F(CurveWindows, FamcurvesButtonsOpenTheirWindowsAndClose)
{
    const std::pair<int, const char*> cases[] = {{3, "csurf2"}, {4, "csurf3"}, {5, "cones"}};
    for (const auto& [button, window] : cases) {
        SCOPED_TRACE(window);
        auto* w = open<famcurves>();
        QPushButton* b = button == 3 ? w->Command3 : button == 4 ? w->Command4 : w->Command5;
        b->click();
        EXPECT_TRUE(w->isUnloaded());
        shell::ToolWindow* other = shell::open_window(window);
        ASSERT_NE(other, nullptr);
        EXPECT_TRUE(other->isVisible());
        other->unload();
        QTest::qWait(1);
    }
}

TEST_F(CurveWindows, ConesStartsOnAChoiceAndShowsRedPointsOnThePlane)
{
    auto* w = open<cones>();
    EXPECT_EQ(w->nmc->count(), 56);
    EXPECT_FALSE(w->view->timer()->isActive());
    EXPECT_FALSE(w->Command1->isVisible());
    EXPECT_EQ(w->Command2->objectName(), "Command4");
    EXPECT_TRUE(w->o[1]->isChecked());

    // An empty list text starts nothing.
    QMetaObject::invokeMethod(w->nmc, "activated", Q_ARG(int, -1));
    EXPECT_FALSE(w->view->timer()->isActive());

    choose(w->nmc, 4);  // "Circle"
    EXPECT_TRUE(w->view->timer()->isActive());
    QTest::qWait(20);
    w->vit->setValue(0);
    w->affiche();
    const Scene& s = w->scene();
    std::size_t plane = 0, surface = 0, dots = 0;
    for (const viewer3d::Run& r : s.runs()) {
        if (r.kind == RunKind::LineStrip && r.colour == kPlaneColour && r.count == 26)
            ++plane;
        if (r.kind == RunKind::LineStrip && r.colour == kSectionSurfaceColour && r.count == 51)
            ++surface;
        if (r.kind == RunKind::Points)
            dots += r.count;
    }
    EXPECT_EQ(plane, 52u);
    EXPECT_EQ(surface, 102u);
    EXPECT_EQ(dots, 153u);

    // The red discs are where the points project.
    const QImage img = w->view->grabFramebuffer();
    const auto mv = frameModelView(w->rotation(), w->vx->value(), w->vy->value(), w->vz->value());
    const std::array<int, 4> vp{0, 0, img.width(), img.height()};
    int found = 0, tried = 0;
    for (const viewer3d::Run& r : s.runs()) {
        if (r.kind != RunKind::Points)
            continue;
        for (std::size_t k = r.first; k < r.first + r.count; k += 17) {
            const auto& v = s.vertices();
            const auto p = project({v[3 * k], v[3 * k + 1], v[3 * k + 2]}, mv, frameProjection(), vp);
            ASSERT_TRUE(p);
            ++tried;
            bool red = false;
            for (int dy = -2; dy <= 2 && !red; ++dy)
                for (int dx = -2; dx <= 2 && !red; ++dx) {
                    const QPoint at(static_cast<int>(std::lround((*p)[0])) + dx,
                                    img.height() - 1 - static_cast<int>(std::lround((*p)[1])) + dy);
                    if (!img.rect().contains(at))
                        continue;
                    const QColor c = img.pixelColor(at);
                    red = c.red() > 200 && c.green() < 60 && c.blue() < 60;
                }
            found += red ? 1 : 0;
        }
    }
    EXPECT_GT(tried, 5);
    EXPECT_GE(found, tried - 1);  // a disc may hide behind a nearer line

    // The cone: a choice of the option recomputes; A = 0 removes the plane and the points.
    w->o[0]->click();
    w->plx->setValue(0);
    w->affiche();
    std::size_t planeRuns = 0, pointRuns = 0;
    for (const viewer3d::Run& r : w->scene().runs()) {
        planeRuns += r.colour == kPlaneColour;
        pointRuns += r.kind == RunKind::Points;
    }
    EXPECT_EQ(planeRuns, 0u);
    EXPECT_EQ(pointRuns, 0u);
    // Every generatrix starts at the apex (0, 0, -pi).
    const auto& v = w->scene().vertices();
    EXPECT_NEAR(v[0], 0, 1e-6);
    EXPECT_NEAR(v[1], 0, 1e-6);
    EXPECT_NEAR(v[2], -M_PI, 1e-5);
}

TEST_F(CurveWindows, Csurf3RangeLabelSpinnerAndFlatDrawing)
{
    auto* w = open<csurf3>();
    EXPECT_EQ(w->ta->text(), "1");
    EXPECT_EQ(w->la->text(), "-Pi > +Pi");
    EXPECT_TRUE(w->xyz[1]->isChecked());
    choose(w->nmc, 4);
    EXPECT_EQ(w->lz->text(), "Z = v");
    EXPECT_EQ(w->lx->text(), "X = v * Cos(u)");
    EXPECT_FALSE(w->view->timer()->isActive());  // the choice does not draw

    arrow(w->ha, true);
    EXPECT_EQ(w->ta->text(), "2");
    EXPECT_EQ(w->la->text(), "-2Pi > +2Pi");
    EXPECT_EQ(w->ha->value(), 0);
    w->ta->setText("1,5");  // A16
    EXPECT_DOUBLE_EQ(w->a, 1.5);

    w->Command1_Click();  // the draw reads the range typed
    EXPECT_EQ(w->ta->text(), "1,5");
    EXPECT_DOUBLE_EQ(w->a, 1.5);
    choose(w->nmc, 4);  // a choice brings the range 1
    EXPECT_EQ(w->ta->text(), "1");
    EXPECT_EQ(w->la->text(), "-Pi > +Pi");
    w->xyz[0]->click();
    w->affiche();
    ASSERT_GT(w->scene().vertexCount(), 0u);
    for (std::size_t k = 0; k < w->scene().vertexCount(); ++k)
        ASSERT_EQ(w->scene().vertices()[3 * k + 1], 0.0f);  // "2D": every display y is 0
    w->ta->setText("0");
    w->affiche();
    const auto& v = w->scene().vertices();
    for (std::size_t k = 0; k < v.size(); ++k)
        ASSERT_EQ(v[k], v[k % 3]);  // one point

    w->ta->setText("2");
    w->close();
    EXPECT_EQ(shell::get_param("csurf3", "ta"), "2");
}

TEST_F(CurveWindows, CsurfChoiceWritesTheDefaultsAndShowsItsBoxes)
{
    testsupport::ScopedLocale french{QLocale(QLocale::French, QLocale::France)};
    auto* w = open<csurf>();
    EXPECT_EQ(w->nmc->count(), 31);
    EXPECT_EQ(w->blend[0]->value(), 500);
    EXPECT_EQ(w->scl->value(), 500);
    choose(w->nmc, 6);  // "Cyclide de Dupin": four boxes, slot 7
    EXPECT_EQ(w->entry, 7);
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_TRUE(w->params[k]->isVisibleTo(w)) << k;
    EXPECT_EQ(w->params[0]->text(), "2");
    EXPECT_EQ(w->params[3]->text(), "1");
    choose(w->nmc, 26);  // "Huit": no box, its captions
    EXPECT_FALSE(w->params[0]->isVisibleTo(w));
    EXPECT_EQ(w->Label1[5]->text(), "y = Sin(s) * Sin(2 * t)");
    EXPECT_EQ(w->params[1]->text(), "1");
    choose(w->nmc, 22);  // "Surface de Scherk": a = 0,5 with the comma
    EXPECT_EQ(w->params[0]->text(), "0,5");
    arrow(w->hs[2], true);
    EXPECT_EQ(w->params[2]->text(), "3");  // c steps by 1
    w->params[0]->setText("9");
    w->Command1_Click();  // the draw reads the parameter typed
    EXPECT_EQ(w->params[0]->text(), "9");
    w->affiche();
    EXPECT_GT(w->scene().vertexCount(), 0u);
    w->Command4_Click(0);  // "<": the entry before, with its defaults
    w->Command4_Click(1);
    EXPECT_EQ(w->params[0]->text(), "0,5");
    w->close();
    EXPECT_EQ(shell::get_param("csurf", "ta"), "0,5");
    EXPECT_EQ(shell::get_param("csurf", "tx"), "1");
}

// A parameter or range that is not a number draws no surface, rather than the surface of its
// earlier value; the box keeps what was typed.
TEST_F(CurveWindows, CsurfParameterThatIsNotANumberDrawsNothing)
{
    testsupport::ScopedLocale french{QLocale(QLocale::French, QLocale::France)};
    auto* w = open<csurf>();
    choose(w->nmc, 22);  // "Surface de Scherk"
    w->Command1_Click();
    w->affiche();
    ASSERT_GT(w->scene().vertexCount(), 0u);
    w->params[0]->setFocus();
    w->params[0]->selectAll();
    QTest::keyClicks(w->params[0], "abc");
    w->affiche();
    EXPECT_EQ(w->scene().vertexCount(), 0u);
    EXPECT_EQ(w->params[0]->text(), "abc");
    // Nor a range that is not a number: no surface over 0..0.
    w->params[0]->setText("0,5");
    w->affiche();
    ASSERT_GT(w->scene().vertexCount(), 0u);
    w->tx->setFocus();
    w->tx->selectAll();
    QTest::keyClicks(w->tx, "x");
    w->affiche();
    EXPECT_EQ(w->scene().vertexCount(), 0u);
    EXPECT_EQ(w->tx->text(), "x");
}

TEST_F(CurveWindows, Csurf0FlagsActivationAndParametersReadByTheDraw)
{
    shell::set_param("csurf0", "tc", "7");
    shell::set_param("csurf0", "tx", "0,5");
    auto* w = open<csurf0>();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_EQ(w->nmc->count(), 28);
    EXPECT_EQ(w->tx->text(), "0,5");  // restored
    EXPECT_EQ(w->params[0]->text(), "1");
    EXPECT_EQ(w->params[2]->text(), "2");  // the activation's n
    EXPECT_EQ(w->params[3]->text(), "2");
    const std::pair<int, std::array<bool, 4>> flags[] = {
        {10, {false, false, true, false}},  // ennepercatenoid
        {11, {true, true, true, false}},    // ennepercatenoidb
        {14, {false, false, false, false}}, // henneberg
        {2, {false, false, true, true}},    // bourn
    };
    for (const auto& [index, shown] : flags) {
        choose(w->nmc, index);
        if (index == 11) {
            EXPECT_EQ(w->labz->text(), "z = 2 * b * z ^ (n + 1) / (n + 1) + 2 * a * Log(z)");
        }
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(w->params[k]->isVisibleTo(w), shown[k]) << index << " " << k;
            EXPECT_EQ(w->Label1[k]->isVisibleTo(w), shown[k]);
        }
    }
    EXPECT_EQ(w->Label1[2]->text(), "n");

    choose(w->nmc, 0);  // astroid
    w->params[0]->setText("1,5");
    w->Command1_Click();
    EXPECT_FLOAT_EQ(w->values.a, 1.5f);  // read at the draw, "," taken (A16)
    w->params[0]->setText("3");
    w->affiche();
    EXPECT_FLOAT_EQ(w->values.a, 1.5f);  // an edit waits for the next draw

    choose(w->nmc, 16);  // hypocycloid reads its boxes itself
    w->Command1_Click();
    w->params[0]->setText("5");
    w->affiche();
    EXPECT_FLOAT_EQ(w->values.a, 2.5f);
    EXPECT_FLOAT_EQ(w->values.b, 2.0f);
}

TEST_F(CurveWindows, Csurf2RangeSpinnerDrawAndCaptions)
{
    auto* w = open<csurf2>();
    EXPECT_EQ(w->nmc->count(), 56);
    EXPECT_EQ(w->blend[0]->value(), 0);
    choose(w->nmc, 0);
    EXPECT_EQ(w->lx->text(), "");  // captions come with the draw
    arrow(w->hs, true);
    EXPECT_EQ(w->ta->text(), "2");
    EXPECT_EQ(w->lbta->text(), "-2Pi > +2Pi");
    w->Command1_Click();
    EXPECT_EQ(w->ta->text(), "2");
    EXPECT_EQ(w->lx->text(), "X = Cos(t) ^ 3");
    w->affiche();
    EXPECT_EQ(w->scene().vertexCount(), 2u * 51 * 51);
    // The label says the range of the box as it reads: an empty box is 0, no range of -Pi to
    // +Pi; a negative one runs from its far end.
    testsupport::ScopedLocale french{QLocale(QLocale::French, QLocale::France)};
    const struct {
        const char* typed;
        const char* label;
    } ranges[] = {{"", "0Pi > 0Pi"}, {"-2", "+2Pi > -2Pi"}, {"1,5", "-1,5Pi > +1,5Pi"}, {"abc", ""}};
    for (const auto& r : ranges) {
        w->ta->setText(QString::fromLatin1(r.typed));
        EXPECT_EQ(w->lbta->text(), QString::fromLatin1(r.label)) << r.typed;
    }
    w->ta->setText("1");
    w->close();
    EXPECT_EQ(shell::get_param("csurf2", "ta"), "1");
}

// The range typed is the range drawn: "Tracer" neither sets the box back to 1 nor draws the
// surface of another range, and the label says the box's range; a refused box draws nothing and
// has no label. Choosing a curve brings the range 1.
TEST_F(CurveWindows, Csurf2DrawsTheRangeTypedAndNothingForARefusedOne)
{
    testsupport::ScopedLocale french{QLocale(QLocale::French, QLocale::France)};
    auto* w = open<csurf2>();
    w->Command4[1]->click();  // ">": the first curve
    ASSERT_EQ(w->nmc->currentIndex(), 0);
    const int entry = curve_entry(w->nmc->currentText().toStdString());
    // At +/-1000 pi the corners overflow and are left out: fewer points than the whole grid
    // that the range 1 draws.
    const struct {
        const char* typed;
        std::optional<double> value;
        bool wholeGrid;
    } cases[] = {{"2", 2.0, true}, {"0,5", 0.5, true}, {"1 000", 1000.0, false}, {"-1", -1.0, true}, {"abc", {}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        w->ta->setFocus();
        w->ta->selectAll();
        w->ta->del();
        QTest::keyClicks(w->ta, QString::fromUtf8(c.typed));
        w->Command1->click();
        w->affiche();
        EXPECT_EQ(w->ta->text(), QString::fromUtf8(c.typed));
        if (!c.value) {
            EXPECT_EQ(w->lbta->text(), "");
            EXPECT_EQ(w->scene().vertexCount(), 0u);
            continue;
        }
        EXPECT_EQ(w->lbta->text(), QString::fromStdString(variation_range_label(*c.value, ',')));
        EXPECT_NE(w->lbta->text(), "-Pi > +Pi");
        if (!c.wholeGrid) {
            EXPECT_GT(w->scene().vertexCount(), 0u);
            EXPECT_LT(w->scene().vertexCount(), 2u * 51 * 51);
            continue;
        }
        // The grid's first point is the corner (-pi a, -pi a) of the range typed.
        ASSERT_EQ(w->scene().vertexCount(), 2u * 51 * 51);
        cx::C x, y;
        GridPoint p;
        ComplexCurveEvaluator(entry, {0, 0, 0}, w->scl->value(), x, y)(-M_PI * *c.value, -M_PI * *c.value, p);
        const auto d = w->grid().display(p);
        EXPECT_FLOAT_EQ(w->scene().vertices()[0], static_cast<float>(d[0]));
        EXPECT_FLOAT_EQ(w->scene().vertices()[1], static_cast<float>(d[1]));
        EXPECT_FLOAT_EQ(w->scene().vertices()[2], static_cast<float>(d[2]));
    }
    w->Command4[1]->click();  // ">": the next curve, with its range 1
    EXPECT_EQ(w->nmc->currentIndex(), 1);
    EXPECT_EQ(w->ta->text(), "1");
    EXPECT_EQ(w->lbta->text(), "-Pi > +Pi");
    w->affiche();
    EXPECT_EQ(w->scene().vertexCount(), 2u * 51 * 51);
}

TEST_F(CurveWindows, EnglishCaptionsFromTheShippedTableListsUntranslated)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(TOOLBOX_DATA_DIR "/translate.txt"), file("translate.txt")));
    struct French {
        ~French() { shell::set_langue(0); }
    } back;
    shell::set_langue(1);
    ASSERT_TRUE(shell::read_translations());
    auto* f = open<famcurves>();
    EXPECT_EQ(f->windowTitle(), "Remarkable curves");
    EXPECT_EQ(f->Command4->text(), "3D Variations");
    EXPECT_EQ(f->nmc->itemText(0), "Astroid");
    auto* c = open<cones>();
    EXPECT_EQ(c->o[1]->text(), "Cylinder");
    auto* v = open<csurf3>();
    EXPECT_EQ(v->windowTitle(), "3D Variations on the Remarkable Curves");
    auto* s = open<csurf>();
    EXPECT_EQ(s->windowTitle(), "Complex Surfaces");
    EXPECT_EQ(s->nmc->itemText(26), "Huit");  // the list compares French names: never translated
    auto* k = open<csurf2>();
    EXPECT_EQ(k->windowTitle(), "Remarkable Curves in Complex Numbers");

    // The formula captions are data: translating the window again leaves them alone and never
    // looks them up (a lookup without a row would add the formula to the table).
    auto* m = open<csurf0>();
    choose(m->nmc, 11);
    const QString formula = m->labz->text();
    ASSERT_FALSE(formula.isEmpty());
    QStringList looked;
    shell::translator().setMissListener([&looked](const std::string& t) { looked << QString::fromStdString(t); });
    shell::translate_form(m);
    shell::translator().setMissListener({});
    EXPECT_EQ(m->labz->text(), formula);
    EXPECT_FALSE(looked.contains(formula)) << looked.join(QLatin1Char('|')).toStdString();
}

}  // namespace
