// The guessing puzzles window: the orbit drawn and flown, guesses and tries, the barycentre and
// homothety set-ups, the cubic's boxes, bars, marks and reveal, and the boxes not restored.
#include "games/ui/jeux1.h"

#include <cmath>

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "games/ui/game_timer.h"
#include "games/ui/sprite.h"
#include "platform/ui/qt_helpers.h"
#include "shell/ui/app_state.h"
#include "support/declared_inputs_check.h"
#include "support/state_change.h"
#include "support/test_support.h"

namespace {

using games::jeux1;

class Jeux1Test : public testsupport::ProgramFolderTest {
protected:
    jeux1* open()
    {
        auto* w = new jeux1(&m_source);
        w->show();
        return w;
    }

    static QColor boxColour(const QLineEdit* e) { return e->palette().color(QPalette::Base); }

    platform::UniformSource m_source{8, [n = 8u]() mutable { return ++n; }};
};

TEST_F(Jeux1Test, OrbitPuzzleDrawsAndFliesTheOrbitRoundTheHiddenSun)
{
    jeux1* w = open();
    EXPECT_EQ(w->windowTitle(), "Autres jeux sur la Gravitation et les Mathématiques...");
    EXPECT_EQ(w->Label1->text(),
              "Ce Satellite tourne autour du Soleil. Cliquez pour trouver la position du Soleil !");
    EXPECT_TRUE(w->tr_->isVisible());
    EXPECT_TRUE(w->sat1->isVisible());
    EXPECT_FALSE(w->pr->isVisible());
    EXPECT_EQ(w->Timer1->interval(), 10);
    EXPECT_EQ(w->ess->text(), "0");
    EXPECT_EQ(w->answer.x, w->orbit.sunX);

    // "Trace": 361 points, each on r = p / (1 + e sin(theta - omega)) round the Sun.
    w->frame1->startRecording();
    QTest::mouseClick(w->tr_, Qt::LeftButton);
    int points = 0;
    for (const platform::DrawOp& op : w->frame1->recorded()) {
        if (op.kind != platform::DrawOp::Point)
            continue;
        ++points;
        EXPECT_EQ(op.colour, 0x00FF00u);
        const double dx = op.x1 - w->orbit.sunX, dy = op.y1 - w->orbit.sunY;
        const double theta = std::atan2(dy, dx);
        EXPECT_NEAR(std::hypot(dx, dy), w->orbit.p / (1 + w->orbit.e * std::sin(theta - w->orbit.omega)), 2.0);
    }
    EXPECT_EQ(points, 361);
    QTest::mouseClick(w->tr_, Qt::LeftButton);  // unchecked: the orbit goes
    EXPECT_EQ(w->frame1->recorded().back().kind, platform::DrawOp::Cls);

    // The satellite flies along the orbit.
    for (int i = 0; i < 5; ++i)
        w->Timer1->fire();
    EXPECT_GT(w->orbit.theta, 0);
    const games::Point2 at = w->orbit.satellite();
    EXPECT_NEAR(w->sat1->left() + 315.0 / 2, at.x, 1e-9);
    EXPECT_NEAR(w->sat1->top() + 195.0 / 2, at.y, 1e-9);
}

// "Trace" draws or clears the orbit whenever its value changes, not only on a mouse click.
TEST_F(Jeux1Test, TraceFollowsAnyChangeOfItsValue)
{
    for (const auto way : {testsupport::StateChange::Accessibility, testsupport::StateChange::Code}) {
        SCOPED_TRACE(testsupport::stateChangeName(way));
        jeux1* w = open();
        w->frame1->startRecording();
        testsupport::flipWithoutTheMouse(w->tr_, way);
        int points = 0;
        for (const platform::DrawOp& op : w->frame1->recorded())
            points += op.kind == platform::DrawOp::Point && op.colour == 0x00FF00u;
        EXPECT_EQ(points, 361);
        testsupport::flipWithoutTheMouse(w->tr_, way);
        ASSERT_FALSE(w->frame1->recorded().empty());
        EXPECT_EQ(w->frame1->recorded().back().kind, platform::DrawOp::Cls);
        delete w;
    }
}

TEST_F(Jeux1Test, GuessesShowTheDistanceAndCountEveryTry)
{
    jeux1* w = open();
    const games::Point2 sun = w->answer;
    w->guessAt(sun.x + 113, sun.y);
    EXPECT_EQ(w->res->text(), "113");
    EXPECT_FALSE(w->shapes[0].visible);
    w->guessAt(sun.x, sun.y - 112.9);
    EXPECT_EQ(w->res->text(), "0 !!!!");
    EXPECT_TRUE(w->frame1->shapeElements()[0].visible);
    EXPECT_NEAR(w->frame1->shapeElements()[0].left + 112.5, sun.x, 1e-9);
    w->guessAt(sun.x, sun.y);  // found again: still a try
    EXPECT_EQ(w->ess->text(), "3");
    // A real click on the frame is a guess too.
    QTest::mouseClick(w->frame1, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(w->ess->text(), "4");
    // Choosing a puzzle starts the tries again.
    QTest::mouseClick(w->cj[1], Qt::LeftButton);
    EXPECT_EQ(w->ess->text(), "0");
    EXPECT_EQ(w->res->text(), "");
    EXPECT_FALSE(w->sat1->isVisible());
    EXPECT_EQ(w->Timer1->interval(), 0);
}

TEST_F(Jeux1Test, BarycentreAndHomothetyHideTheRightPoint)
{
    jeux1* w = open();
    w->choose(1);
    EXPECT_EQ(w->Label1->text(), "Cliquez pour trouver le Centre de Gravité des points !");
    const auto& shapes = w->frame1->shapeElements();
    double sx = 0, sy = 0;
    for (std::size_t k = 1; k <= 5; ++k) {
        EXPECT_TRUE(shapes[k].visible);
        sx += shapes[k].left + shapes[k].width / 2;
        sy += shapes[k].top + shapes[k].height / 2;
    }
    EXPECT_NEAR(w->answer.x, sx / 5, 1e-9);
    EXPECT_NEAR(w->answer.y, sy / 5, 1e-9);
    w->guessAt(sx / 5, sy / 5);
    EXPECT_EQ(w->res->text(), "0 !!!!");

    w->choose(2);
    EXPECT_EQ(w->Label1->text(), "Cliquez pour trouver le Centre d'Homothétie !");
    const auto& lines = w->frame1->lineElements();
    ASSERT_EQ(lines.size(), 10u);
    const games::Point2 o = w->answer;
    const double k = (lines[5].x1 - o.x) / (lines[0].x1 - o.x);
    EXPECT_GE(k, 0.4);
    EXPECT_LT(k, 0.8);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(lines[i].visible);
        EXPECT_NEAR(lines[i + 5].x1, o.x + k * (lines[i].x1 - o.x), 1e-6);
        EXPECT_NEAR(lines[i + 5].y1, o.y + k * (lines[i].y1 - o.y), 1e-6);
        EXPECT_EQ(lines[i].x2, lines[(i + 1) % 5].x1);  // a closed pentagon
    }
    EXPECT_FALSE(w->shapes[1].visible);
}

TEST_F(Jeux1Test, CubicMarksAndReveal)
{
    jeux1* w = open();
    QTest::mouseClick(w->cj[3], Qt::LeftButton);
    EXPECT_TRUE(w->pr->isVisible());
    EXPECT_EQ(w->Label1->text(), "Trouvez les coefficients de la courbe la plus approchante !");
    EXPECT_EQ(w->ea->text(), "0");
    // A click on the frame is no guess here.
    QTest::mouseClick(w->frame1, Qt::LeftButton, {}, QPoint(300, 100));
    EXPECT_EQ(w->ess->text(), "0");

    // A bar writes its box in steps of 0.01 and marks.
    w->hs[0]->setValue(25);
    EXPECT_EQ(w->ea->text(), platform::fmt(0.25));
    EXPECT_EQ(w->ess->text(), "1");
    EXPECT_TRUE(w->res->text().endsWith("/20"));
    // A box sets its bar.
    w->eb->setText(platform::fmt(-0.5));
    EXPECT_EQ(w->hs[1]->value(), -50);

    // The reveal gives 20/20 and four green boxes.
    QTest::mouseDClick(w->pr, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(w->res->text(), "20/20");
    for (QLineEdit* e : {w->ea, w->eb, w->ec, w->ed})
        EXPECT_EQ(boxColour(e), QColor(128, 255, 128)) << e->objectName().toStdString();
    EXPECT_EQ(w->ea->text(), platform::fmt(w->cubic.a, true));
    EXPECT_EQ(w->hs[3]->value(), std::lround(w->cubic.d * 100));

    // Off by 1 everywhere: 5/20; by 3: 0/20. The right boxes stay green.
    struct Case {
        double offset;
        const char* mark;
    };
    for (const Case& c : {Case{1, "5/20"}, Case{3, "0/20"}}) {
        w->ed->setText(platform::fmt(w->cubic.d + c.offset));
        QTest::mouseClick(w->Command24, Qt::LeftButton);
        EXPECT_EQ(w->res->text(), c.mark);
        EXPECT_EQ(boxColour(w->ea), QColor(128, 255, 128));
        EXPECT_EQ(boxColour(w->ed), QColor(0xFE, 0xFF, 0xE3));
    }
    // A box that is not a number: no mark (the last one is not left beside it), no try.
    const QString tries = w->ess->text();
    ASSERT_FALSE(w->res->text().isEmpty());
    w->ec->setFocus();
    w->ec->selectAll();
    QTest::keyClicks(w->ec, "abc");
    QTest::mouseClick(w->Command24, Qt::LeftButton);
    EXPECT_EQ(w->ess->text(), tries);
    EXPECT_EQ(w->res->text(), "");
    EXPECT_EQ(w->ec->text(), "abc");

    // A new cubic starts from 0 without marking the old one.
    w->choose(3);
    EXPECT_EQ(w->ess->text(), "0");
    EXPECT_EQ(w->res->text(), "");
    for (QScrollBar* bar : w->hs)
        EXPECT_EQ(bar->value(), 0);
}

// The cubic's coefficient boxes, on the panel its puzzle opens, take what their declarations
// must take and refuse the rest, as the program-wide check does for the boxes it reaches.
TEST_F(Jeux1Test, CubicCoefficientsTakeAndRefuseAsDeclared)
{
    jeux1* w = open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QTest::mouseClick(w->cj[3], Qt::LeftButton);
    ASSERT_TRUE(w->pr->isVisible());
    const QStringList faults = inputcheck::checkShownInputs(w, {w->ea, w->eb, w->ec, w->ed});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n")).toStdString();
}

// A coefficient typed key by key: each readable text marks, a text that is not a number leaves
// neither the mark nor the red curve of the value before, and the box keeps what is typed (its
// bar goes to the nearest hundredth, or stays where it is beyond its range).
TEST_F(Jeux1Test, CubicCoefficientTypedKeyByKey)
{
    jeux1* w = open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QTest::mouseClick(w->cj[3], Qt::LeftButton);
    const auto redPixels = [w] {
        const QImage shot = w->frame1->grab().toImage();
        int n = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                n += QColor(shot.pixel(x, y)) == QColor(255, 0, 0);
        return n;
    };
    const auto type = [w](const QString& keys) {
        w->ea->setFocus();
        w->ea->selectAll();
        QTest::keyClick(w->ea, Qt::Key_Backspace);
        QTest::keyClicks(w->ea, keys);
    };
    type("0,25");
    EXPECT_EQ(w->hs[0]->value(), 25);
    EXPECT_TRUE(w->res->text().endsWith("/20"));
    EXPECT_GT(redPixels(), 0);
    QTest::keyClicks(w->ea, "x");
    EXPECT_EQ(w->ea->text(), "0,25x");
    EXPECT_EQ(w->res->text(), "");
    EXPECT_EQ(redPixels(), 0);
    QTest::keyClick(w->ea, Qt::Key_Backspace);
    EXPECT_TRUE(w->res->text().endsWith("/20"));
    EXPECT_GT(redPixels(), 0);

    const struct {
        const char* typed;
        int bar;
    } cases[] = {{"0,255", 26}, {"5", 26}, {"-1", -100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        type(QString::fromLatin1(c.typed));
        EXPECT_EQ(w->ea->text(), QString::fromLatin1(c.typed));
        EXPECT_EQ(w->hs[0]->value(), c.bar);
        // The mark shown is this value's: marking it again gives the same.
        const QString shown = w->res->text();
        EXPECT_TRUE(shown.endsWith("/20"));
        QTest::mouseClick(w->Command24, Qt::LeftButton);
        EXPECT_EQ(w->res->text(), shown);
    }
}

TEST_F(Jeux1Test, CubicBeyondTheNumberRangeMarksZeroAndDrawsOnlyFinitePoints)
{
    jeux1* w = open();
    QTest::mouseClick(w->cj[3], Qt::LeftButton);
    const struct {
        const char* a;
        const char* b;
    } cases[] = {{"1E308", "0"}, {"1E308", "-1E308"}, {"1E300", "0"}};
    for (const auto& c : cases) {
        w->ea->setText(c.a);
        w->eb->setText(c.b);
        const QString tries = w->ess->text();
        w->frame1->startRecording();
        QTest::mouseClick(w->Command24, Qt::LeftButton);
        EXPECT_EQ(w->res->text(), "0/20") << c.a << " " << c.b;
        EXPECT_EQ(w->ess->text().toInt(), tries.toInt() + 1);
        int points = 0;
        for (const platform::DrawOp& op : w->frame1->recorded())
            if (op.kind == platform::DrawOp::Point) {
                ++points;
                EXPECT_TRUE(std::isfinite(op.x1) && std::isfinite(op.y1)) << c.a << " " << c.b;
            }
        EXPECT_GT(points, 0);  // the hidden curve is drawn
    }
}

TEST_F(Jeux1Test, TriesMarksAndCoefficientsAreNotRestored)
{
    for (const char* key : {"ess", "res", "ea", "eb", "ec", "ed"})
        shell::set_param("jeux1", key, "7");
    jeux1* w = open();
    EXPECT_EQ(w->ess->text(), "0");
    EXPECT_EQ(w->res->text(), "");
    EXPECT_EQ(w->ea->text(), "0");
    EXPECT_EQ(w->ed->text(), "0");
}

}  // namespace
