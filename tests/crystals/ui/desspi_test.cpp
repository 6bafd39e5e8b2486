// The crystal viewer window: opened from the launcher, the sorted list, a chosen form drawn
// with solid front and dotted or hidden back edges, the arrow keys from the window and the
// list, the animation, and the form kept across a close and reopen.
#include "crystals/ui/desspi.h"

#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "crystals/ui/register_windows.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_helpers.h"
#include "shell/ui/app_state.h"
#include "shell/ui/window_registry.h"
#include "support/test_support.h"

namespace {

using crystals::desspi;

class DesspiWindowTest : public testsupport::ProgramFolderTest {
protected:
    desspi* open()
    {
        auto* w = new desspi();
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }

    // A click on the check box's square (the box does not answer clicks beyond its text).
    static void clickOpaque(desspi* w)
    {
        QTest::mouseClick(w->op, Qt::LeftButton, {}, QPoint(8, w->op->height() / 2));
    }

    static void choose(desspi* w, const QString& form)
    {
        const int i = w->formes->findText(form);
        ASSERT_GE(i, 0) << form.toStdString();
        w->formes->setCurrentIndex(i);
        emit w->formes->activated(i);
    }

    // Line calls of the last drawing, after its clearing.
    static std::vector<platform::DrawOp> lines(desspi* w)
    {
        std::vector<platform::DrawOp> out;
        for (const platform::DrawOp& op : w->surface->recorded()) {
            if (op.kind == platform::DrawOp::Cls)
                out.clear();
            else if (op.kind == platform::DrawOp::Line)
                out.push_back(op);
        }
        return out;
    }

    static int clears(desspi* w)
    {
        int n = 0;
        for (const platform::DrawOp& op : w->surface->recorded())
            n += op.kind == platform::DrawOp::Cls;
        return n;
    }
};

TEST_F(DesspiWindowTest, LauncherOpensTheViewerWithItsSortedList)
{
    crystals::register_windows();
    auto* w = qobject_cast<desspi*>(shell::show_window("desspi"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Cristaux");
    const QStringList sorted = {
        "Bipyramide Hexagonale", "Bipyramide Tétragonale", "Bipyramide Trigonale", "Blende", "Calcite",
        "Cassitérite", "Chalcopyrite", "Cobaltite", "Cube", "Cube Octaédrique", "Cuivre 1", "Cuivre 2",
        "Didodécaèdre", "Dodécaèdre pentagonal", "Dodécaèdre rhomboédrique", "Epsomite", "Galène", "Greenockite",
        "Gyroèdre 1", "Gyroèdre 2", "Hexaoctaèdre", "Hexatétraèdre", "Octaèdre 1", "Octaèdre 2", "Octaèdre 3",
        "Pentagonotritétraèdre 1", "Pentagonotritétraèdre 2", "Pet", "Pyramide ditrigonale", "Pyrite", "Quartz 1",
        "Quartz 2", "Quartz 3", "Rhomboèdre 1", "Rhomboèdre 2", "Scalénoèdre", "Scheelite", "Tétraèdre 1",
        "Tétraèdre 2", "Tétragonotrioctaèdre", "Tétragonotritétraèdre", "Tétrahexaèdre", "Trapézoèdre 1",
        "Trapézoèdre 2", "Trigonotrioctaèdre", "Trigonotritétraèdre", "Zircon"};
    QStringList items;
    for (int i = 0; i < w->formes->count(); ++i)
        items << w->formes->itemText(i);
    EXPECT_EQ(items, sorted);
    EXPECT_EQ(w->formes->currentIndex(), -1);
    EXPECT_EQ(w->formes->property("tag").toString(), "non");
    EXPECT_EQ(w->op->text(), "Opaque");
    EXPECT_FALSE(w->op->isChecked());
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_EQ(w->Timer1->interval(), 100);
    EXPECT_TRUE(w->Timer2->isActive());
    EXPECT_EQ(w->Timer2->interval(), 3000);
    EXPECT_EQ(w->focusWidget(), w->Command4);
    EXPECT_EQ(w->view().centre, 3540);  // half the 7080-twip height before the window has a frame
    // No control overlaps another, and all stand in one row inside the window.
    const QList<QWidget*> row = {w->formes, w->op, w->Command1, w->Command2, w->Command4};
    for (int a = 0; a < row.size(); ++a) {
        EXPECT_TRUE(w->rect().contains(row[a]->geometry())) << a;
        if (a > 0) {
            EXPECT_LE(row[a - 1]->geometry().right(), row[a]->geometry().left()) << a;
        }
    }
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    EXPECT_TRUE(w->isUnloaded());
}

TEST_F(DesspiWindowTest, ChosenCubeDrawsSolidFrontAndDottedBackEdges)
{
    desspi* w = open();
    w->surface->startRecording();
    choose(w, "Cube");
    const crystals::CrystalView& v = w->view();
    EXPECT_GE(v.couleur, 1);
    EXPECT_LE(v.couleur, 5);
    EXPECT_GE(v.inclinaison, 0);
    EXPECT_LE(v.inclinaison, 179);
    EXPECT_GE(v.azimut, 0);
    EXPECT_LE(v.azimut, 179);
    const auto drawn = lines(w);
    ASSERT_EQ(drawn.size(), 24u);
    for (const auto& op : drawn)
        EXPECT_EQ(op.colour, crystals::paletteColour(v.couleur));

    // Fixed angles, then every pixel along a front edge's middle is in the colour, 2 pixels wide.
    w->view().inclinaison = -30;
    w->view().azimut = 20;
    clickOpaque(w);  // redraws, now "Opaque"
    clickOpaque(w);  // and back to dotted
    const crystals::Drawing d = w->view().dessine(w->table());
    const QImage img = w->surface->image();
    const QColor colour = platform::toQColor(crystals::paletteColour(v.couleur));
    const crystals::Segment& front = d.segments.back();
    ASSERT_FALSE(front.back);
    const QPointF a = w->surface->toPixels(front.x1, front.y1), b = w->surface->toPixels(front.x2, front.y2);
    const QPointF mid = (a + b) / 2;
    const QPointF dir = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
    const QPointF normal(-dir.y(), dir.x());
    int across = 0;
    for (int k = -4; k <= 4; ++k) {
        const QPoint p = (mid + normal * k).toPoint();
        across += img.pixelColor(p) == colour;
    }
    EXPECT_GE(across, 2);
    EXPECT_LE(across, 3);
}

// With "Opaque" no pixel of a back edge is drawn; without it the back edges are dotted.
TEST_F(DesspiWindowTest, OpaqueHidesTheBackEdges)
{
    desspi* w = open();
    choose(w, "Cube");
    w->view().inclinaison = -30;
    w->view().azimut = 20;
    const crystals::Drawing d = w->view().dessine(w->table());
    const QColor colour = platform::toQColor(crystals::paletteColour(w->view().couleur));

    // Pixels sampled along the edges of faces turned away that no front face shares.
    const auto backSamples = [&](const QImage& img) {
        int coloured = 0, total = 0;
        for (const crystals::Segment& s : d.segments) {
            if (!s.back)
                continue;
            bool shared = false;
            for (const crystals::Segment& f : d.segments)
                shared = shared || (!f.back && ((f.x1 == s.x1 && f.y1 == s.y1) || (f.x2 == s.x1 && f.y2 == s.y1)) &&
                                    ((f.x1 == s.x2 && f.y1 == s.y2) || (f.x2 == s.x2 && f.y2 == s.y2)));
            if (shared)
                continue;
            const QPointF a = w->surface->toPixels(s.x1, s.y1), b = w->surface->toPixels(s.x2, s.y2);
            for (int k = 20; k <= 80; ++k) {
                const QPoint p = (a + (b - a) * (k / 100.0)).toPoint();
                coloured += img.pixelColor(p) == colour;
                ++total;
            }
        }
        return std::pair{coloured, total};
    };

    // The box's state change redraws, however it is made.
    w->op->setChecked(true);
    w->op->setChecked(false);
    const auto [dotted, total] = backSamples(w->surface->image());
    ASSERT_GT(total, 100);
    EXPECT_GT(dotted, total / 6);      // dots along the hidden edges
    EXPECT_LT(dotted, total * 2 / 3);  // with gaps between them

    clickOpaque(w);
    ASSERT_TRUE(w->op->isChecked());
    const auto [hidden, total2] = backSamples(w->grab().toImage());
    EXPECT_LE(hidden, total2 / 50);  // only where a front edge crosses in the picture
}

TEST_F(DesspiWindowTest, ArrowKeysTurnByOneFromTheWindowAndTwoFromTheList)
{
    desspi* w = open();
    choose(w, "Octaèdre 3");
    w->view().inclinaison = 10;
    w->view().azimut = 100;
    w->surface->startRecording();

    // "OFF" has the focus after opening: one degree, one redraw, the check box unchanged.
    ASSERT_EQ(w->focusWidget(), w->Command4);
    QTest::keyClick(w->Command4, Qt::Key_Left);
    EXPECT_EQ(w->view().azimut, 99);
    QTest::keyClick(w->Command4, Qt::Key_Up);
    EXPECT_EQ(w->view().inclinaison, 11);
    QTest::keyClick(w->op, Qt::Key_Down);
    EXPECT_EQ(w->view().inclinaison, 10);
    EXPECT_EQ(clears(w), 3);
    EXPECT_EQ(w->op->text(), "Opaque");

    // The list: two degrees, two redraws, the angles in the check box, tilt first.
    const int selected = w->formes->currentIndex();
    w->formes->setFocus();
    QTest::keyClick(w->formes, Qt::Key_Left);
    EXPECT_EQ(w->view().azimut, 97);
    EXPECT_EQ(clears(w), 5);
    EXPECT_EQ(w->op->text(), "10 97");
    for (int k = 0; k < 6; ++k)
        QTest::keyClick(w->formes, Qt::Key_Down);
    EXPECT_EQ(w->view().inclinaison, -2);
    EXPECT_EQ(w->op->text(), "-2 97");
    QTest::keyClick(w->formes, Qt::Key_Right);
    EXPECT_EQ(w->view().azimut, 99);
    EXPECT_EQ(w->formes->currentIndex(), selected);  // the arrows never move the selection

    // A letter redraws once and rewrites the caption; the list does not take it.
    const int before = clears(w);
    w->view().azimut = 7;
    QTest::keyClick(w->formes, Qt::Key_A);
    EXPECT_EQ(clears(w), before + 1);
    EXPECT_EQ(w->op->text(), "-2 7");
    EXPECT_EQ(w->formes->currentText(), "Octaèdre 3");
    EXPECT_EQ(w->formes->currentIndex(), selected);

    // The check box still works under its new caption.
    clickOpaque(w);
    EXPECT_TRUE(w->op->isChecked());
}

TEST_F(DesspiWindowTest, AnimTurnsByTwoDegreeStepsUntilStop)
{
    desspi* w = open();
    choose(w, "Zircon");
    w->view().inclinaison = 359;
    w->view().azimut = 0;
    w->view().pas_inclinaison = 2;
    w->view().pas_azimut = -2;
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_TRUE(w->Timer1->isActive());
    QTest::mouseClick(w->Command1, Qt::LeftButton);  // twice changes nothing
    EXPECT_TRUE(w->Timer1->isActive());
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->view().azimut <= -4; }, 60000));
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    EXPECT_FALSE(w->Timer1->isActive());
    const float tilt = w->view().inclinaison, spin = w->view().azimut;
    // Ticks so far: n, with the tilt wrapped above 360 and the spin falling without limit.
    const int n = static_cast<int>(-spin / 2);
    EXPECT_EQ(tilt, static_cast<float>(359 + 2 * n - 360));
    const QImage stopped = w->surface->image();
    QTest::qWait(250);
    EXPECT_EQ(w->view().inclinaison, tilt);
    EXPECT_EQ(w->view().azimut, spin);
    EXPECT_EQ(w->surface->image(), stopped);  // the picture stays
}

TEST_F(DesspiWindowTest, BeforeAnyChoiceARedrawOnlyClears)
{
    desspi* w = open();
    w->surface->startRecording();
    clickOpaque(w);
    QTest::keyClick(w->Command4, Qt::Key_Right);
    EXPECT_EQ(clears(w), 2);
    const auto drawn = lines(w);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].x1, 3540);
    EXPECT_EQ(drawn[0].y1, 3540);
    EXPECT_EQ(drawn[0].x2, 3540);
    EXPECT_EQ(drawn[0].y2, 3540);
}

TEST_F(DesspiWindowTest, FormStaysChosenAcrossCloseAndReopen)
{
    crystals::register_windows();
    auto* w = qobject_cast<desspi*>(shell::show_window("desspi"));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    choose(w, "Cube");
    const float tilt = w->view().inclinaison, spin = w->view().azimut;
    const int colour = w->view().couleur;
    QTest::keyClick(w->formes, Qt::Key_Up);  // rewrites the check box's caption
    clickOpaque(w);
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(shell::open_window("desspi"), nullptr);

    auto* again = qobject_cast<desspi*>(shell::show_window("desspi"));
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(again));
    EXPECT_EQ(again->formes->currentIndex(), -1);
    EXPECT_EQ(again->op->text(), "Opaque");
    EXPECT_FALSE(again->op->isChecked());
    EXPECT_FALSE(again->Timer1->isActive());
    again->surface->startRecording();
    QTest::keyClick(again->Command4, Qt::Key_Right);
    EXPECT_EQ(again->view().inclinaison, tilt + 2);
    EXPECT_EQ(again->view().azimut, spin + 1);
    EXPECT_EQ(again->view().couleur, colour);
    EXPECT_EQ(lines(again).size(), 24u);  // the cube, drawn at once
}

TEST_F(DesspiWindowTest, EveryFormDraws)
{
    desspi* w = open();
    const QColor background = w->surface->image().pixelColor(5, w->surface->image().height() - 5);
    for (int i = 0; i < w->formes->count(); ++i) {
        const QString name = w->formes->itemText(i);
        SCOPED_TRACE(name.toStdString());
        w->surface->startRecording();
        choose(w, name);
        const crystals::FormRuns r = w->table().runs(name.toStdString());
        std::size_t edges = 0;
        for (int f = r.firstFace; f <= r.lastFace; ++f)
            edges += static_cast<std::size_t>(w->table().faces[static_cast<std::size_t>(f)].idx[1]);
        EXPECT_EQ(lines(w).size(), edges);
        const QImage img = w->surface->image();
        const QColor colour = platform::toQColor(crystals::paletteColour(w->view().couleur));
        int coloured = 0, other = 0;
        for (int y = 0; y < img.height(); y += 2)
            for (int x = 0; x < img.width(); x += 2) {
                const QColor c = img.pixelColor(x, y);
                coloured += c == colour;
                other += c != colour && c != background;
            }
        EXPECT_GT(coloured, 100);
        EXPECT_EQ(other, 0);  // one colour on the background
    }
}

TEST_F(DesspiWindowTest, TranslatedCaptionsKeepTheFormNames)
{
    shell::set_langue(1);
    shell::translator().setRows({{"Cristaux", "Crystals"}, {"Anim", "Animate"}, {"Cube", "Cubic"}});
    desspi* w = open();
    EXPECT_EQ(w->windowTitle(), "Crystals");
    EXPECT_EQ(w->Command1->text(), "Animate");
    EXPECT_EQ(w->formes->findText("Cubic"), -1);
    w->surface->startRecording();
    choose(w, "Cube");
    EXPECT_EQ(lines(w).size(), 24u);
}

}  // namespace
