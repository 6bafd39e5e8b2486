// The surface windows on the frame: choices, defaults and captions, previous and next,
// spinners, activation, resizes, the buttons to other windows, and every entry turning.
#include <cmath>
#include <functional>

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include "platform/ui/gl_viewer.h"
#include "shell/ui/app_state.h"
#include "shell/ui/calculator.h"
#include "shell/ui/placeholder_window.h"
#include "shell/ui/startup.h"
#include "shell/ui/window_registry.h"
#include "gl_window_test.h"
#include "support/declared_inputs_check.h"
#include "support/test_support.h"
#include "viewer3d/parametric_surfaces.h"
#include "viewer3d/remarkable_surfaces.h"
#include "viewer3d/ui/csurf.h"
#include "viewer3d/ui/csurf0.h"
#include "viewer3d/ui/csurf1.h"
#include "viewer3d/ui/csurf2.h"
#include "viewer3d/ui/csurf3.h"
#include "viewer3d/ui/csurf4.h"
#include "viewer3d/ui/famsurf.h"
#include "viewer3d/ui/quadriques.h"
#include "viewer3d/ui/register_windows.h"

namespace {

using namespace viewer3d;

class SurfaceWindows : public viewertest::GlWindowTest {
protected:

    template <class W>
    W* open()
    {
        auto* w = new W;
        w->showNormal();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        return w;
    }

    static void choose(QComboBox* list, int index, QWidget* window)
    {
        list->setCurrentIndex(index);
        // The user's pick from the list.
        QMetaObject::invokeMethod(list, "activated", Q_ARG(int, index));
        Q_UNUSED(window);
    }

    // One step of a spinner by its right (or left) arrow.
    static void arrow(QScrollBar* bar, bool up)
    {
        bar->triggerAction(up ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
    }

    static bool allFinite(const Scene& scene)
    {
        for (float f : scene.vertices())
            if (!std::isfinite(f))
                return false;
        return true;
    }
};

TEST_F(SurfaceWindows, LauncherSurfacesButtonOpensFamsurf)
{
    shell::reset_startup_hooks();
    auto* c = new shell::Calculator;
    c->show();
    c->switch_size();
    ASSERT_NE(c->cjeux[20], nullptr);
    EXPECT_EQ(c->cjeux[20]->text(), "Surfaces");
    c->cjeux[20]->click();
    auto* w = qobject_cast<famsurf*>(shell::open_window("famsurf"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Surfaces remarquables");
    EXPECT_EQ(w->nmc->count(), 36);
    EXPECT_EQ(w->nmc->currentIndex(), -1);
    EXPECT_EQ(w->nmc->property("tag").toString(), "non");
}

TEST_F(SurfaceWindows, FamsurfChoiceShowsBoxesDefaultsAndCaptions)
{
    testsupport::ScopedLocale french{QLocale(QLocale::French, QLocale::France)};
    auto* w = open<famsurf>();
    choose(w->nmc, 6, w);  // "Cyclide de Dupin": four boxes
    EXPECT_EQ(w->entry_index, 7);
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(w->params[static_cast<std::size_t>(k)]->isVisibleTo(w)) << k;
    EXPECT_EQ(w->params[0]->text(), "1,5");
    EXPECT_EQ(w->params[3]->text(), "0,5");
    choose(w->nmc, 1, w);  // "Alysséide": one box, the others written all the same
    EXPECT_TRUE(w->params[0]->isVisibleTo(w));
    EXPECT_FALSE(w->params[1]->isVisibleTo(w));
    EXPECT_FALSE(w->hs[1]->isVisibleTo(w));
    EXPECT_FALSE(w->Label1[1]->isVisibleTo(w));
    EXPECT_EQ(w->params[1]->text(), "0,5");
    EXPECT_EQ(w->params[3]->text(), "-4");
    EXPECT_EQ(w->Label1[6]->text(), "z = a * HCos(u)");
    EXPECT_DOUBLE_EQ(w->umax, 3.0);
    EXPECT_DOUBLE_EQ(w->zoom, 1.0);

    // A draw reads the parameter typed; a choice brings back the entry's defaults.
    w->params[0]->setText("7");
    w->Command1_Click();
    EXPECT_EQ(w->params[0]->text(), "7");
    EXPECT_TRUE(w->view->timer()->isActive());
    choose(w->nmc, 1, w);
    EXPECT_EQ(w->params[0]->text(), "1");

    // One spinner action is one step, written with the comma and read back.
    arrow(w->hs[0], true);
    EXPECT_EQ(w->params[0]->text(), "1,1");
    arrow(w->hs[0], true);
    EXPECT_EQ(w->params[0]->text(), "1,2");
    EXPECT_EQ(w->hs[0]->value(), 0);
    w->hs[0]->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(w->params[0]->text(), "1,1");

    w->close();
    EXPECT_EQ(shell::get_param("famsurf", "a"), "1,1");
    EXPECT_EQ(shell::get_param("famsurf", "d"), "-4");
}

TEST_F(SurfaceWindows, FamsurfPreviousAndNextStopAtTheEnds)
{
    auto* w = open<famsurf>();
    choose(w->nmc, 0, w);
    w->Command4_Click(0);  // "<" on the first entry: no entry
    EXPECT_EQ(w->nmc->currentIndex(), -1);
    EXPECT_EQ(w->nmc->currentText(), "");
    EXPECT_FALSE(w->params[0]->isVisibleTo(w));
    EXPECT_EQ(w->Label1[4]->text(), "");  // no entry, no formulas
    w->affiche();
    EXPECT_TRUE(w->scene().vertices().empty());  // and no drawing
    w->Command4_Click(0);  // refused
    EXPECT_EQ(w->nmc->currentIndex(), -1);
    w->Command4_Click(1);  // ">" from the empty list: the first entry
    EXPECT_EQ(w->nmc->currentIndex(), 0);
    choose(w->nmc, 35, w);
    w->Command4_Click(1);  // ">" on the last: refused, drawn again
    EXPECT_EQ(w->nmc->currentIndex(), 35);
    EXPECT_EQ(w->entryNumber(), 36);
}

TEST_F(SurfaceWindows, FamsurfButtonsOpenTheOtherWindowsAndLeave)
{
    const struct {
        const char* button;
        const char* window;
    } cases[] = {{"Command3", "csurf"}, {"Command5", "csurf0"}, {"Command6", "csurf1"}, {"Command7", "Quadriques"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        famsurf* w = qobject_cast<famsurf*>(shell::show_window("famsurf"));
        ASSERT_NE(w, nullptr);
        auto* b = w->findChild<QPushButton*>(c.button);
        ASSERT_NE(b, nullptr);
        b->click();
        EXPECT_TRUE(w->isUnloaded());
        ASSERT_NE(shell::open_window(c.window), nullptr);
        shell::open_window(c.window)->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(SurfaceWindows, ResizeKeepsTheChoiceTheCacheAndTheDrawing)
{
    auto* w = open<famsurf>();
    choose(w->nmc, 14, w);
    w->Command1_Click();
    w->affiche();
    EXPECT_EQ(w->grid().evaluations(), 2801);
    w->resize(w->width() - 100, w->height() - 50);
    QTest::qWait(10);
    EXPECT_EQ(w->nmc->currentIndex(), 14);
    EXPECT_EQ(w->nmc->count(), 36);
    w->affiche();
    EXPECT_EQ(w->grid().evaluations(), 400);
    EXPECT_TRUE(w->view->timer()->isActive());
    EXPECT_EQ(w->view->width(), w->width());
}

TEST_F(SurfaceWindows, EveryEntryTurnsWithFiniteVertices)
{
    auto* f = open<famsurf>();
    for (int k = 0; k < f->nmc->count(); ++k) {
        choose(f->nmc, k, f);
        f->Command1_Click();
        f->affiche();
        ASSERT_TRUE(allFinite(f->scene())) << k;
        EXPECT_EQ(f->scene().vertexCount(), 102u * 51u) << k;
    }
    auto* s = open<csurf1>();
    for (QLineEdit* e : s->params)
        e->setText("1");
    for (int k = 0; k < s->nmc->count(); ++k) {
        choose(s->nmc, k, s);
        s->Command1_Click();
        s->affiche();
        ASSERT_TRUE(allFinite(s->scene())) << k;
    }
}

TEST_F(SurfaceWindows, Csurf1ActivationWritesOneAndTypedNamesDrawAnyCase)
{
    shell::set_param("csurf1", "ta", "3");
    shell::set_param("csurf1", "tx", "0,5");
    auto* w = open<csurf1>();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_EQ(w->params[0]->text(), "1");  // activation sets a..d to 1 after the restore
    EXPECT_EQ(w->tx->text(), "0,5");
    EXPECT_EQ(w->nmc->count(), 92);

    choose(w->nmc, 83, w);  // torus: two boxes
    EXPECT_EQ(w->selected, 84);
    EXPECT_TRUE(w->params[1]->isVisibleTo(w));
    EXPECT_FALSE(w->params[2]->isVisibleTo(w));
    EXPECT_EQ(w->labz->text(), "z = b * Sin(v)");

    // A name typed in capitals: the click keeps the selection, the drawing is that entry.
    w->nmc->setEditText("HELICOID");
    w->Command1_Click();
    EXPECT_EQ(w->selected, 84);
    EXPECT_EQ(w->labz->text(), "z = b * Sin(v)");
    w->affiche();
    GridPoint p;  // pass 1 is drawn unfitted: the first vertex is the helicoid's at (-pi/2, -pi/2)
    ParametricEvaluator(parametric_entry("helicoid"), {1, 1, 1, 1})(-M_PI / 2, -M_PI / 2, p);
    ASSERT_GT(w->scene().vertexCount(), 0u);
    EXPECT_FLOAT_EQ(w->scene().vertices()[0], static_cast<float>(p.x));
    EXPECT_FLOAT_EQ(w->scene().vertices()[1], static_cast<float>(-p.z));
    EXPECT_FLOAT_EQ(w->scene().vertices()[2], static_cast<float>(p.y));

    // A range that is no number draws no surface, not the surface of the last frame's ranges.
    w->tx->setText("x");
    w->affiche();
    EXPECT_EQ(w->scene().vertexCount(), 0u);
    EXPECT_EQ(w->grid().evaluations(), 2801);
    EXPECT_EQ(w->tx->text(), "x");
    w->tx->setText("0,5");
    w->affiche();
    ASSERT_FALSE(w->grid().stale());
    // The scale bar has no change event here.
    w->scl->setValue(800);
    EXPECT_FALSE(w->grid().stale());
}

TEST_F(SurfaceWindows, Csurf4FindsItsFunctionsByPosition)
{
    auto* w = open<csurf4>();
    ASSERT_EQ(w->ex[0]->count(), 47);
    EXPECT_EQ(w->function_of(0), -1);
    w->Command1_Click();
    w->affiche();
    EXPECT_FALSE(w->grid().stale());
    choose(w->ex[0], 34, w);
    EXPECT_EQ(w->function_of(0), 34);
    EXPECT_TRUE(w->grid().stale());
    // A translated list still names its functions; a typed text in another case names none.
    w->ex[1]->setItemText(0, "Sinus");
    w->ex[1]->setCurrentIndex(0);
    EXPECT_EQ(w->function_of(1), 0);
    w->ex[1]->setEditText("sinus");
    EXPECT_EQ(w->function_of(1), -1);

    // A range that is not a number draws no surface, not one over 0..0.
    w->tx->setText("abc");
    w->affiche();
    EXPECT_EQ(w->scene().vertexCount(), 0u);
    EXPECT_EQ(w->tx->text(), "abc");

}

// A parameter or range box that is refused draws no surface of an earlier input, from the
// Return that ends the typing and at every tick after it; the box keeps what was typed, and a
// good value draws again.
TEST_F(SurfaceWindows, RefusedBoxesDrawNoSurfaceOfAnEarlierInput)
{
    struct Case {
        const char* what;
        std::function<vue_3d*()> make;
        int entry;
        std::function<QLineEdit*(vue_3d*)> box;
        const char* bad;
        const char* good;
    };
    const auto famsurfBox = [](std::size_t k) {
        return [k](vue_3d* w) { return static_cast<famsurf*>(w)->params[k]; };
    };
    const auto csurf1Box = [](std::size_t k) { return [k](vue_3d* w) { return static_cast<csurf1*>(w)->params[k]; }; };
    const auto range = [](vue_3d* w) { return w->findChild<QLineEdit*>(QStringLiteral("tx")); };
    const auto ta = [](vue_3d* w) { return w->findChild<QLineEdit*>(QStringLiteral("ta")); };
    const Case cases[] = {
        {"famsurf a junk", [] { return new famsurf; }, 17, famsurfBox(0), "abc", "1"},
        {"famsurf d leading number", [] { return new famsurf; }, 17, famsurfBox(3), "1e", "2"},
        {"famsurf b empty", [] { return new famsurf; }, 6, famsurfBox(1), "", "1"},
        {"csurf1 a", [] { return new csurf1; }, 88, csurf1Box(0), "--2", "2"},
        {"csurf1 range empty", [] { return new csurf1; }, 88, range, "", "1"},
        {"csurf range", [] { return new csurf; }, 15, range, "1,2,3", "1"},
        {"csurf0 range", [] { return new csurf0; }, 11, range, "1 2", "1"},
        {"csurf2 range", [] { return new csurf2; }, 0, ta, "1,2,3", "2"},
        {"csurf3 range", [] { return new csurf3; }, 0, ta, "2x", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vue_3d* w = c.make();
        w->showNormal();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        choose(w->nmc, c.entry, w);
        w->Command1_Click();
        w->affiche();
        ASSERT_GT(w->scene().vertexCount(), 0u);
        QLineEdit* box = c.box(w);
        ASSERT_TRUE(box->isVisibleTo(w));
        const auto typeAndReturn = [&](const char* text) {
            box->setFocus();
            box->selectAll();
            box->del();
            QTest::keyClicks(box, QString::fromLatin1(text));
            QTest::keyClick(box, Qt::Key_Return);
        };
        typeAndReturn(c.bad);
        EXPECT_EQ(w->scene().vertexCount(), 0u);
        w->affiche();
        EXPECT_EQ(w->scene().vertexCount(), 0u);
        EXPECT_EQ(box->text(), QString::fromLatin1(c.bad));
        typeAndReturn(c.good);
        EXPECT_GT(w->scene().vertexCount(), 0u);
        w->close();
        delete w;
    }
}

// A list text that names no entry draws nothing and shows no formulas.
TEST_F(SurfaceWindows, ListTextNamingNoEntryDrawsNothing)
{
    auto* w = open<famsurf>();
    choose(w->nmc, 17, w);
    w->Command1_Click();
    ASSERT_GT(w->scene().vertexCount(), 0u);
    ASSERT_FALSE(w->Label1[4]->text().isEmpty());
    w->nmc->setEditText(QStringLiteral("Coquille"));
    w->Command1_Click();
    w->affiche();
    EXPECT_EQ(w->scene().vertexCount(), 0u);
    for (std::size_t k = 4; k < 7; ++k)
        EXPECT_EQ(w->Label1[k]->text(), "");
    EXPECT_EQ(w->nmc->currentText(), "Coquille");
}

// "Tracer" with a name typed shows the boxes of the entry it draws, holding what they hold.
TEST_F(SurfaceWindows, FamsurfDrawOfATypedNameShowsThatEntrysBoxes)
{
    auto* w = open<famsurf>();
    choose(w->nmc, 1, w);  // one box
    ASSERT_FALSE(w->params[3]->isVisibleTo(w));
    w->params[3]->setText("0.7");
    w->nmc->setEditText(w->nmc->itemText(6));  // four boxes
    w->Command1_Click();
    EXPECT_EQ(w->entry_index, 7);
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_TRUE(w->params[k]->isVisibleTo(w)) << k;
    EXPECT_EQ(w->params[3]->text(), "0.7");
    const std::string_view caption = remarkable_surfaces()[6].captions[0];
    EXPECT_EQ(w->Label1[4]->text(), QString::fromUtf8(caption.data(), static_cast<int>(caption.size())));
}

TEST_F(SurfaceWindows, QuadricsWrapDrawAndKeepTheirEquationText)
{
    shell::set_param("Quadriques", "txt", "stored text");
    auto* w = open<Quadriques>();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_TRUE(w->view->timer()->isActive());  // the loading draws
    const int n = w->number();
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 5);
    EXPECT_NE(w->txt->text(), "stored text");
    for (QSlider* s : w->sl) {
        EXPECT_GE(s->value(), 0);
        EXPECT_LE(s->value(), 49);
    }
    w->txt->setProperty("tag", "5");
    w->Command6_Click();
    EXPECT_EQ(w->number(), 1);
    EXPECT_EQ(w->txt->text(), QString::fromUtf8("(x²/a²)+(y²/b²)=2z/c"));
    w->Command5_Click();
    EXPECT_EQ(w->number(), 5);
    // The box shows the equation drawn, which typing does not change.
    const QString equation = w->txt->text();
    w->txt->setFocus();
    QTest::keyClick(w->txt, Qt::Key_End);
    QTest::keyClicks(w->txt, "+1");
    EXPECT_EQ(w->txt->text(), equation);
    w->affiche();
    ASSERT_EQ(w->scene().runs().size(), 202u);
    EXPECT_EQ(w->scene().runs()[0].count, 101u);
    w->close();
    EXPECT_EQ(shell::get_param("Quadriques", "txt"), QString::fromUtf8("(x²/a²)+(y²/b²)-(z²/c²)=-1"));
}

// Each parameter box, under the first entry that shows it, takes what its declaration must take
// and refuses the rest, as the program-wide check does for the boxes the window opens with.
TEST_F(SurfaceWindows, ParameterBoxesShownByAnEntryTakeAndRefuseAsDeclared)
{
    const auto check = [&](vue_3d* w, std::array<QLineEdit*, 4>& params) {
        for (QLineEdit* box : params) {
            int entry = 0;
            for (; entry < w->nmc->count(); ++entry) {
                choose(w->nmc, entry, w);
                w->Command1_Click();
                if (box->isVisibleTo(w))
                    break;
            }
            ASSERT_LT(entry, w->nmc->count()) << "no entry shows " << box->objectName().toStdString();
            const QStringList faults = inputcheck::checkShownInputs(w, {box});
            EXPECT_TRUE(faults.isEmpty()) << w->objectName().toStdString() << " entry " << entry << ":\n  "
                                          << faults.join(QStringLiteral("\n  ")).toStdString();
        }
        w->close();
        delete w;
    };
    auto* surfaces = open<famsurf>();
    check(surfaces, surfaces->params);
    auto* minimal = open<csurf0>();
    check(minimal, minimal->params);
}

}  // namespace
