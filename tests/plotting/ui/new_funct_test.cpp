// The elliptic-integrals window: Carlson's boxes at the worked values, the step count box,
// empty results for unreadable inputs, the Legendre boxes with unfolded amplitudes, and the
// wire-frame surface drawn in steps.
#include "plotting/ui/new_funct.h"

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "platform/ui/canvas.h"
#include "platform/ui/qt_helpers.h"
#include "plotting/elliptic_integrals.h"
#include "shell/ui/app_state.h"
#include "support/test_support.h"

namespace {

using plotting::new_funct;

class EllipticWindow : public testsupport::ProgramFolderTest {
protected:
    new_funct* open()
    {
        auto* w = new new_funct();
        w->show();
        return w;
    }
    static bool waitIdle(new_funct* w)
    {
        for (int i = 0; i < 1000 && w->busy(); ++i)
            QTest::qWait(5);
        return !w->busy();
    }
    static double number(const QLineEdit* e)
    {
        const auto v = QLocale().toDouble(e->text());
        return v;
    }
};

TEST_F(EllipticWindow, CarlsonBoxesAtTheWorkedValues)
{
    testsupport::ScopedLocale french(QLocale(QLocale::French, QLocale::France));
    new_funct* w = open();
    w->x->setText("0");
    w->y->setText("1");
    w->z->setText("2");
    w->p->setText("3");
    w->n->setText("");
    w->Command33->click();
    EXPECT_EQ(w->n->text(), "");  // an empty box counts as 0: 30 steps, and stays empty
    EXPECT_EQ(w->rf->text(), "1,31102877714606");
    EXPECT_NEAR(number(w->rj), 0.776886237785822, 2e-15);
    EXPECT_EQ(w->rc->text(), "1,5707963267949");  // RC(0, 1) = π/2
    EXPECT_FALSE(w->rd->text().isEmpty());
    EXPECT_FALSE(w->rg->text().isEmpty());

    // An unreadable P empties only RJ; with Z = 0 too, two arguments are 0: RF and RD are
    // infinite and show nothing, RG(0, 1, 0) = 1/2.
    w->p->setText("abc");
    w->z->setText("0");
    w->Command33->click();
    EXPECT_EQ(w->rj->text(), "");
    EXPECT_EQ(w->rf->text(), "");
    EXPECT_EQ(w->rd->text(), "");
    EXPECT_EQ(w->rg->text(), "0,5");
    EXPECT_EQ(w->rc->text(), "1,5707963267949");
    w->close();
}

// The step count box keeps what was typed: 0 or empty run 30 steps; a count below 0, not
// whole, beyond 16 bits or not a number runs nothing.
TEST_F(EllipticWindow, StepCountBox)
{
    new_funct* w = open();
    w->lk->setText("0.9");
    struct Case {
        const char* typed;
        int steps;  // 0: refused
    };
    const Case cases[] = {{"1", 1}, {"0", 30}, {"2", 2}, {"", 30}, {"-4", 0}, {"7.5", 0}, {"x", 0}, {"99999", 0}, {"32767", 32767}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        w->n->setText(c.typed);
        w->Command1->click();
        EXPECT_EQ(w->n->text(), c.typed);
        if (c.steps == 0) {
            EXPECT_EQ(w->k->text(), "");
            continue;
        }
        const auto want = plotting::completeK(0.9, c.steps);
        ASSERT_TRUE(want.has_value());
        EXPECT_EQ(w->k->text(), platform::fmt(*want));
    }
    w->close();
}

// k = 1 (the case, where K showed 1991,87 and E -261,01): K is infinite and shows
// nothing, E(1) = 1.
TEST_F(EllipticWindow, UnitModulus)
{
    testsupport::ScopedLocale french(QLocale(QLocale::French, QLocale::France));
    new_funct* w = open();
    w->lk->setText("1");
    w->la->setText("1");
    w->Command1->click();
    EXPECT_EQ(w->k->text(), "");
    EXPECT_EQ(w->e->text(), "1");
    EXPECT_FALSE(w->fla->text().isEmpty());  // F(1, 1) is finite
    w->close();
}

TEST_F(EllipticWindow, LegendreBoxes)
{
    new_funct* w = open();
    w->lk->setText("0.5");
    w->la->setText("3");
    w->ln->setText("0.3");
    w->Command1->click();
    EXPECT_EQ(w->k->text(), "1.6857503548126");
    EXPECT_NEAR(number(w->fla), 3.22979, 5e-6);  // beyond π/2 the amplitude unfolds
    for (QLineEdit* e : {w->e, w->ea, w->ga, w->da})
        EXPECT_FALSE(e->text().isEmpty()) << e->objectName().toStdString();

    w->la->setText("0");
    w->Command1->click();
    for (QLineEdit* e : {w->fla, w->ea, w->ga, w->da})
        EXPECT_EQ(e->text(), "0") << e->objectName().toStdString();

    // Unreadable n empties G only; an unreadable amplitude the four incomplete integrals.
    w->ln->setText("?");
    w->Command1->click();
    EXPECT_EQ(w->ga->text(), "");
    EXPECT_EQ(w->fla->text(), "0");
    w->la->setText("");
    w->Command1->click();
    for (QLineEdit* e : {w->fla, w->ea, w->da})
        EXPECT_EQ(e->text(), "") << e->objectName().toStdString();
    EXPECT_EQ(w->k->text(), "1.6857503548126");
    w->close();
}

// The surface is drawn in steps, with the window's own timers; "Trace" pressed during a drawing
// starts it over on a cleared picture, and Escape stops it and leaves no part of a surface.
TEST_F(EllipticWindow, SurfaceIsDrawnInSteps)
{
    new_funct* w = open();
    w->Command3->click();
    EXPECT_TRUE(w->busy());
    w->gr->startRecording();
    w->Command3->click();
    EXPECT_TRUE(w->busy());
    ASSERT_TRUE(waitIdle(w));
    ASSERT_FALSE(w->gr->recorded().empty());
    EXPECT_EQ(w->gr->recorded().front().kind, platform::DrawOp::Cls);
    int lines = 0;
    for (const auto& op : w->gr->recorded()) {
        if (op.kind != platform::DrawOp::Line)
            continue;
        ++lines;
        EXPECT_EQ(op.colour, 0u);
    }
    // 52 x 52 nodes: 2 x 52 x 51 edges, less those that touch the nodes at k = 1.01 where
    // k·sin a > 1 or a whole turn needs K(1.01): 12 of its 52 nodes are drawn.
    EXPECT_EQ(lines, 2 * 52 * 51 - (51 - 11) - (52 - 12));

    // G needs a readable n.
    w->og[2]->click();
    w->ln->setText("");
    w->gr->startRecording();
    w->Command3->click();
    ASSERT_TRUE(waitIdle(w));
    for (const auto& op : w->gr->recorded())
        EXPECT_NE(op.kind, platform::DrawOp::Line);

    w->og[0]->click();
    w->Command3->click();
    ASSERT_TRUE(w->busy());
    QTest::keyClick(w->n, Qt::Key_Escape);
    EXPECT_FALSE(w->busy());
    const QImage picture = w->gr->image();
    const QRgb back = picture.pixel(0, 0);
    int drawn = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            drawn += picture.pixel(x, y) != back ? 1 : 0;
    EXPECT_EQ(drawn, 0);
    w->close();
}

}  // namespace
