// The Lyapunov 3-D view: the grid against the exponent function, the view started by a
// finished computation and kept still by a stop, the grid size switch, a drawn frame, speed 0.
#include "plotting/ui/aeml3d.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include "platform/ui/gl_viewer.h"
#include "plotting/ui/lyapunov_panel.h"
#include "shell/ui/app_state.h"
#include "support/test_support.h"

namespace {

using plotting::aeml3d;

class LyapunovView : public testsupport::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            GTEST_SKIP() << "no GL display (run under xvfb-run)";
    }
    aeml3d* open()
    {
        auto* w = new aeml3d();
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->showNormal();
        w->resize(900, 700);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        QApplication::setActiveWindow(w);
        return w;
    }
    static bool waitIdle(aeml3d* w, int ms = 20000)
    {
        for (int i = 0; i < ms / 10 && w->computing(); ++i)
            QTest::qWait(10);
        return !w->computing();
    }
    static void typed(aeml3d* w, const char* word, int slider)
    {
        const char* texts[4] = {"3", "4", "3,2", "3.9"};
        for (int k = 0; k < 4; ++k)
            w->panel->txt[static_cast<std::size_t>(k)]->setText(QString::fromLatin1(texts[k]));
        w->panel->txt[4]->setText(QString::fromLatin1(word));
        w->panel->crgb->setChecked(false);
        w->panel->fmxi->setValue(slider);
    }
};

// Cell (37, 61) of the default 100 x 100 grid of the word "ab", iterations at 5: cell (i, j)
// holds the exponent at a = 3 + i / 100, b = 3,2 + 0,7 j / 100, grown in steps as the grid is.
float cell37x61OfAb5()
{
    float a = 3, b = 3.2f;
    const float da = static_cast<float>(1 / 100.0), db = static_cast<float>((3.9f - 3.2f) / 100.0);
    for (int k = 0; k < 37; ++k)
        a += da;
    for (int k = 0; k < 61; ++k)
        b += db;
    return plotting::lyapunov_exponent_double(a, b, plotting::sequence_table("ab"), plotting::lyapunov_iterations(5));
}

TEST_F(LyapunovView, OpensStillWithItsDefaults)
{
    aeml3d* w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Modèle de Lyapunov"));
    EXPECT_TRUE(w->panel->crgb->isChecked());
    EXPECT_FALSE(w->dbpr->isChecked());
    EXPECT_EQ(w->vit->value(), 100);
    EXPECT_EQ(w->vz->value(), 100);
    EXPECT_FALSE(w->view->timer()->isActive());  // nothing turns before a computation
    EXPECT_TRUE(w->Command1->isHidden());
    for (QLineEdit* e : w->panel->txt)
        EXPECT_TRUE(e->text().isEmpty());
    w->close();
}

TEST_F(LyapunovView, ComputationFillsTheGridThenTurnsTheView)
{
    aeml3d* w = open();
    typed(w, "ab", 5);
    w->Command3_Click();
    EXPECT_TRUE(w->view->busy());
    EXPECT_TRUE(w->panel->Command3->isHidden());
    ASSERT_TRUE(waitIdle(w));
    EXPECT_FALSE(w->panel->Command3->isHidden());
    EXPECT_TRUE(w->panel->linc->text().isEmpty());
    EXPECT_EQ(w->taille_grille(), 100);
    EXPECT_EQ(w->view->timer()->interval(), 100);
    EXPECT_TRUE(w->view->timer()->isActive());
    EXPECT_EQ(w->field().grille(37, 61), cell37x61OfAb5());
    EXPECT_EQ(w->field().grille(100, 61), 0.0);

    // A frame shows the coloured field over the clear colour.
    w->affiche();
    const QImage img = w->view->grabFramebuffer();
    ASSERT_FALSE(img.isNull());
    QSet<QRgb> seen;
    for (int y = 0; y < img.height(); y += 4)
        for (int x = 0; x < img.width(); x += 4)
            seen.insert(img.pixel(x, y));
    EXPECT_GT(seen.size(), 10);
    EXPECT_EQ(w->scene().runs().size(), 200u);  // 100 strips each way
    w->close();
}

// Refused parameters (a bound that is not a number, a range that runs downwards, a sequence
// that is not a word of a and b) compute nothing and leave no field of earlier ones drawn, even
// while the view is held still; the boxes keep what was typed. The next good ones draw again.
TEST_F(LyapunovView, RefusedParametersLeaveNoField)
{
    aeml3d* w = open();
    for (const auto& [box, text] : std::initializer_list<std::pair<int, const char*>>{{1, "zz"}, {0, "5"}, {4, "abc"}}) {
        SCOPED_TRACE(text);
        typed(w, "ab", 5);
        w->Command3_Click();
        ASSERT_TRUE(waitIdle(w));
        ASSERT_EQ(w->scene().runs().size(), 200u);
        w->view->timer()->stop();
        w->panel->txt[static_cast<std::size_t>(box)]->setText(QString::fromLatin1(text));
        w->Command3_Click();
        EXPECT_FALSE(w->computing());
        EXPECT_TRUE(w->scene().runs().empty());
        EXPECT_EQ(w->panel->txt[static_cast<std::size_t>(box)]->text(), text);
    }
    // A blank sequence is no refusal: it is drawn at random, as the fractal window draws it.
    typed(w, "", 5);
    w->Command3_Click();
    ASSERT_TRUE(waitIdle(w));
    EXPECT_EQ(w->scene().runs().size(), 200u);
    EXPECT_TRUE(plotting::LyapunovPanel::isSequenceWord(w->panel->txt[4]->text())) << w->panel->txt[4]->text().toStdString();
    w->close();
}

TEST_F(LyapunovView, SpeedZeroKeepsTheViewStill)
{
    aeml3d* w = open();
    typed(w, "aab", 5);
    w->Command3_Click();
    ASSERT_TRUE(waitIdle(w));
    w->view->timer()->stop();
    w->vit->setValue(0);
    const double before = w->rotation();
    w->affiche();
    const QImage a = w->view->grabFramebuffer();
    w->affiche();
    EXPECT_EQ(w->rotation(), before);
    EXPECT_EQ(w->view->grabFramebuffer(), a);
    w->vit->setValue(-100);
    w->affiche();
    EXPECT_DOUBLE_EQ(w->rotation(), before - 6);
    w->close();
}

TEST_F(LyapunovView, DoublePrecisionGridAndItsSwitch)
{
    aeml3d* w = open();
    typed(w, "ab", 5);
    w->dbpr->click();
    EXPECT_EQ(w->taille_grille(), 200);
    w->Command3_Click();
    ASSERT_TRUE(waitIdle(w));
    EXPECT_NE(w->field().grille(150, 199), 0.0);
    EXPECT_EQ(w->field().grille(200, 150), 0.0);
    w->affiche();
    EXPECT_EQ(w->scene().vertexCount(), 2u * 200 * 200);
    // Unticked: the first 100 x 100 cells of that grid until the next computation.
    w->dbpr->click();
    EXPECT_EQ(w->taille_grille(), 100);
    w->affiche();
    EXPECT_EQ(w->scene().vertexCount(), 2u * 100 * 100);
    w->close();
}

TEST_F(LyapunovView, StopLeavesTheViewStillUntilACompletedComputation)
{
    aeml3d* w = open();
    typed(w, "aabab", 200);
    w->dbpr->click();
    w->Command3_Click();
    ASSERT_TRUE(w->computing());
    w->panel->stp->setChecked(true);
    ASSERT_TRUE(waitIdle(w, 5000));
    EXPECT_TRUE(w->view->busy());
    EXPECT_FALSE(w->panel->stp->isChecked());
    EXPECT_FALSE(w->panel->Command3->isHidden());
    const double r = w->rotation();
    w->affiche();
    EXPECT_EQ(w->rotation(), r);  // busy: no frame
    w->panel->fmxi->setValue(5);
    w->Command3_Click();
    ASSERT_TRUE(waitIdle(w));
    EXPECT_FALSE(w->view->busy());
    w->affiche();
    EXPECT_NE(w->rotation(), r);
    w->close();
}

// The largest grid is in the user's hand, with the window's own timers running: "Tracer"
// pressed again computes the boxes as they now stand; Escape stops it and leaves no field.
TEST_F(LyapunovView, LongGridRestartsOnASecondPressAndStopsOnEscape)
{
    aeml3d* w = open();
    const auto startLargest = [&] {
        typed(w, "aababbab", 200);
        if (!w->dbpr->isChecked())
            w->dbpr->click();
        w->panel->Command3->click();
    };
    startLargest();
    ASSERT_TRUE(w->computing());
    EXPECT_EQ(w->cursor().shape(), Qt::BusyCursor);
    typed(w, "ab", 5);
    w->dbpr->click();
    w->panel->Command3->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->computing(); }, 60000));
    EXPECT_EQ(w->taille_grille(), 100);
    EXPECT_EQ(w->field().grille(37, 61), cell37x61OfAb5());
    EXPECT_FALSE(w->view->busy());
    EXPECT_EQ(w->scene().runs().size(), 200u);
    EXPECT_NE(w->cursor().shape(), Qt::BusyCursor);

    startLargest();
    ASSERT_TRUE(w->computing());
    QTest::keyClick(w->panel->txt[1], Qt::Key_Escape);
    EXPECT_FALSE(w->computing());
    EXPECT_TRUE(w->scene().runs().empty());
    EXPECT_TRUE(w->view->busy());  // still until a grid completes
    EXPECT_FALSE(w->panel->stp->isVisible());
    EXPECT_TRUE(w->panel->Command3->isVisible());
    w->close();
}

TEST_F(LyapunovView, ClosingDuringAComputationEndsIt)
{
    aeml3d* w = open();
    typed(w, "ab", 200);
    w->dbpr->click();
    w->Command3_Click();
    ASSERT_TRUE(w->computing());
    QPointer<aeml3d> guard(w);
    w->close();
    QTest::qWait(50);
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(shell::get_param(QStringLiteral("aeml3d"), QStringLiteral("txt(4)"), QString()), "ab");
}

}  // namespace
