// The fractal window: opening and activation, the Lyapunov picture with random and typed
// parameters, stop, zoom by drag, the copy, Julia and Mandelbrot sets, the attractor, the
// random word, closing during a computation and the way to the 3-D view.
#include "plotting/ui/aeml.h"

#include <array>

#include <cmath>

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include "platform/ui/canvas.h"
#include "platform/ui/qt_helpers.h"
#include "plotting/ui/lyapunov_panel.h"
#include "plotting/ui/register_windows.h"
#include "shell/ui/app_state.h"
#include "shell/ui/placeholder_window.h"
#include "shell/ui/window_registry.h"
#include "support/test_support.h"

namespace {

using plotting::aeml;

class FractalWindow : public testsupport::ProgramFolderTest {
protected:
    void TearDown() override
    {
        shell::register_placeholders();
        ProgramFolderTest::TearDown();
    }
    aeml* open()
    {
        auto* w = new aeml();
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        QApplication::setActiveWindow(w);
        return w;
    }
    static bool waitIdle(aeml* w, int ms = 20000)
    {
        for (int i = 0; i < ms / 10 && w->busy(); ++i)
            QTest::qWait(10);
        return !w->busy();
    }
    static int colours(const QImage& img)
    {
        QSet<QRgb> seen;
        for (int y = 0; y < img.height(); y += 3)
            for (int x = 0; x < img.width(); x += 3)
                seen.insert(img.pixel(x, y));
        return seen.size();
    }
    static void typedParameters(aeml* w, const char* amin, const char* amax, const char* bmin, const char* bmax,
                                const char* word)
    {
        const char* texts[5] = {amin, amax, bmin, bmax, word};
        for (int k = 0; k < 5; ++k)
            w->txt[static_cast<std::size_t>(k)]->setText(QString::fromLatin1(texts[k]));
        w->crgb->setChecked(false);
    }
};

TEST_F(FractalWindow, OpensWithItsDefaultsAndEmptiesTheBoxesOnActivation)
{
    shell::set_param(QStringLiteral("aeml"), QStringLiteral("txt(4)"), QStringLiteral("abba"));
    aeml* w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Attracteurs Étranges du Modèle de Lyapunov"));
    EXPECT_TRUE(w->crgb->isChecked());
    EXPECT_TRUE(w->julia->isChecked());
    EXPECT_TRUE(w->panel->oc[0]->isChecked());
    EXPECT_EQ(w->fmxi->value(), 20);
    EXPECT_EQ(w->scp->value(), 50);
    EXPECT_TRUE(w->stp->isHidden());
    EXPECT_TRUE(w->linc->text().isEmpty());
    for (QLineEdit* e : w->txt)
        EXPECT_TRUE(e->text().isEmpty()) << e->property("index").toInt();
    // The picture: half the window's width and half the height under the panel.
    EXPECT_DOUBLE_EQ(w->pictureWidth(), 382);
    EXPECT_DOUBLE_EQ(w->pictureHeight(), 268.5);
    EXPECT_EQ(w->p->innerSize(), QSize(382, 268));
    w->scp->setValue(100);
    EXPECT_DOUBLE_EQ(w->pictureWidth(), 764);
    EXPECT_EQ(w->p->innerSize(), QSize(764, 537));
    w->close();
}

TEST_F(FractalWindow, RandomLyapunovPictureFillsTheBoxesAndKeepsItsRanges)
{
    aeml* w = open();
    w->Command3->click();
    EXPECT_TRUE(w->Command3->isHidden());
    EXPECT_FALSE(w->stp->isHidden());
    ASSERT_TRUE(waitIdle(w));
    EXPECT_FALSE(w->Command3->isHidden());
    EXPECT_TRUE(w->stp->isHidden());
    EXPECT_TRUE(w->linc->text().isEmpty());
    const plotting::LyapunovRanges r = w->imageRanges();
    EXPECT_GE(r.a_min, 3.0f);
    EXPECT_LT(r.a_min, r.a_max);
    EXPECT_LE(r.b_max, 4.0f);
    EXPECT_EQ(w->txt[0]->text(), platform::fmt(r.a_min, true));
    EXPECT_EQ(w->txt[3]->text(), platform::fmt(r.b_max, true));
    const QString word = w->txt[4]->text();
    EXPECT_TRUE(word.contains('a') && word.contains('b')) << word.toStdString();
    EXPECT_GT(colours(w->p->image()), 20);
    w->close();
}

TEST_F(FractalWindow, TypedParametersEmptyAndUnreadableBounds)
{
    testsupport::ScopedLocale french{QLocale(QLocale::French, QLocale::France)};
    aeml* w = open();
    typedParameters(w, "-0,5", "", "3", "4", " ab ");
    w->Command3_Click();
    // The empty highest a is 0; the boxes keep what was typed.
    EXPECT_EQ(w->txt[0]->text(), "-0,5");
    EXPECT_EQ(w->txt[1]->text(), "");
    EXPECT_EQ(w->txt[4]->text(), " ab ");
    ASSERT_TRUE(waitIdle(w));
    EXPECT_FLOAT_EQ(w->imageRanges().a_min, -0.5f);
    EXPECT_FLOAT_EQ(w->imageRanges().a_max, 0.0f);
    EXPECT_GT(colours(w->p->image()), 1);
    // A bound that is not a number, a range that runs downwards or a sequence that is not a
    // word of a and b computes nothing: the picture of the parameters before goes, the boxes
    // keep what was typed.
    const std::array<std::array<const char*, 5>, 5> refused = {{{"2", "zz", "2", "3", "ab"},
                                                                {"2", "3", "2", "1e", "ab"},
                                                                {"3,4", "3", "2", "3", "ab"},
                                                                {"2", "3", "2", "3", "abc"},
                                                                {"2", "3", "2", "3", "AB"}}};
    for (const auto& t : refused) {
        SCOPED_TRACE(testing::Message() << t[0] << " " << t[1] << " " << t[2] << " " << t[3] << " '" << t[4] << "'");
        typedParameters(w, "3", "4", "3", "4", "ab");
        w->Command3_Click();
        ASSERT_TRUE(waitIdle(w));
        ASSERT_GT(colours(w->p->image()), 1);
        typedParameters(w, t[0], t[1], t[2], t[3], t[4]);
        w->Command3_Click();
        EXPECT_FALSE(w->busy());
        EXPECT_EQ(colours(w->p->image()), 1);
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(w->txt[static_cast<std::size_t>(k)]->text(), t[static_cast<std::size_t>(k)]);
    }
    w->close();
}

// "Bornes par défaut" with the sequence box blank, then "Tracer": the box gets a random word of
// a and b and the picture of the default ranges is drawn with it, the window's own computation
// left to run to its end.
TEST_F(FractalWindow, BlankSequenceIsDrawnAtRandomWithTheDefaultRanges)
{
    for (const char* blank : {"", "   "}) {
        SCOPED_TRACE(testing::Message() << "'" << blank << "'");
        aeml* w = open();
        QTest::mouseClick(w->panel->Command5, Qt::LeftButton);
        EXPECT_FALSE(w->crgb->isChecked());
        w->txt[4]->setText(QString::fromLatin1(blank));
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w->busy() && colours(w->p->image()) > 20; }, 60000));
        const QString word = w->txt[4]->text();
        EXPECT_GE(word.size(), 2);
        EXPECT_LE(word.size(), 11);
        EXPECT_TRUE(plotting::LyapunovPanel::isSequenceWord(word)) << word.toStdString();
        EXPECT_TRUE(word.contains('a') && word.contains('b')) << word.toStdString();
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(w->txt[static_cast<std::size_t>(k)]->text(), k % 2 == 0 ? "3" : "4");
        const plotting::LyapunovRanges r = w->imageRanges();
        EXPECT_FLOAT_EQ(r.a_min, 3.0f);
        EXPECT_FLOAT_EQ(r.a_max, 4.0f);
        EXPECT_FLOAT_EQ(r.b_min, 3.0f);
        EXPECT_FLOAT_EQ(r.b_max, 4.0f);
        w->close();
    }
}

TEST_F(FractalWindow, StopEmptiesThePictureOfOtherRanges)
{
    aeml* w = open();
    w->panel->Command5->click();
    EXPECT_FALSE(w->crgb->isChecked());
    EXPECT_EQ(w->txt[1]->text(), "4");
    w->txt[4]->setText("ab");
    w->fmxi->setValue(5);
    w->Command3_Click();
    ASSERT_TRUE(waitIdle(w));
    const QImage before = w->p->image();
    const plotting::LyapunovRanges ranges = w->imageRanges();

    typedParameters(w, "2", "3", "2", "3", "aabb");
    w->fmxi->setValue(200);
    w->scp->setValue(100);
    w->Command3_Click();
    ASSERT_TRUE(w->busy());
    w->stp->setChecked(true);
    ASSERT_TRUE(waitIdle(w, 5000));
    EXPECT_FALSE(w->stp->isChecked());
    EXPECT_TRUE(w->stp->isHidden());
    EXPECT_FALSE(w->Command3->isHidden());
    EXPECT_TRUE(w->linc->text().isEmpty());
    // The boxes show other ranges than the picture drawn before: it is emptied, and a drag no
    // longer zooms in it.
    ASSERT_TRUE(plotting::zoom_ready(ranges));
    EXPECT_GT(colours(before), 5);
    EXPECT_EQ(colours(w->p->image()), 1);
    EXPECT_FALSE(plotting::zoom_ready(w->imageRanges()));
    QTest::mousePress(w->p, Qt::LeftButton, {}, QPoint(50, 40));
    QTest::mouseRelease(w->p, Qt::LeftButton, {}, QPoint(150, 140));
    EXPECT_EQ(w->txt[0]->text(), "2");
    w->close();
}

TEST_F(FractalWindow, DragZoomsOnlyAfterAFinishedPicture)
{
    aeml* w = open();
    // Before any picture: nothing happens.
    QTest::mousePress(w->p, Qt::LeftButton, {}, QPoint(50, 40));
    QTest::mouseRelease(w->p, Qt::LeftButton, {}, QPoint(150, 140));
    for (QLineEdit* e : w->txt)
        EXPECT_TRUE(e->text().isEmpty());
    EXPECT_TRUE(w->crgb->isChecked());

    typedParameters(w, "3", "4", "2", "4", "ab");
    w->fmxi->setValue(5);
    w->Command3_Click();
    ASSERT_TRUE(waitIdle(w));
    w->crgb->setChecked(true);
    // Drag from the lower right to the upper left: the boxes still get min then max.
    const QPoint origin = w->p->contentsRect().topLeft();
    QTest::mousePress(w->p, Qt::RightButton, {}, origin + QPoint(191, 134));
    QTest::mouseRelease(w->p, Qt::RightButton, {}, origin + QPoint(95, 67));
    const double W = w->pictureWidth(), H = w->pictureHeight();
    const auto a = [&](double y) { return static_cast<float>(4 - 1 * y / H); };
    const auto b = [&](double x) { return static_cast<float>(2 + 2 * x / W); };
    EXPECT_EQ(w->txt[0]->text(), platform::fmt(a(134), true));
    EXPECT_EQ(w->txt[1]->text(), platform::fmt(a(67), true));
    EXPECT_EQ(w->txt[2]->text(), platform::fmt(b(95), true));
    EXPECT_EQ(w->txt[3]->text(), platform::fmt(b(191), true));
    EXPECT_FALSE(w->crgb->isChecked());
    EXPECT_EQ(w->txt[4]->text(), "ab");
    w->close();
}

TEST_F(FractalWindow, CopyPutsThePictureOnTheClipboard)
{
    aeml* w = open();
    w->fmxi->setValue(5);
    w->Command7->click();
    ASSERT_TRUE(waitIdle(w));
    QApplication::clipboard()->clear();
    w->Command4->click();
    const QImage copied = QApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.size(), w->p->innerSize());
    EXPECT_EQ(copied.pixel(200, 100), w->p->image().pixel(200, 100));
    w->close();
}

TEST_F(FractalWindow, JuliaParameterBoxes)
{
    aeml* w = open();
    w->fmxi->setValue(5);
    // Typed: an empty part reads 0; the boxes keep what was typed.
    w->julia->setChecked(false);
    w->txt[5]->setText("");
    w->txt[6]->setText("0.5");
    w->Command6->click();
    EXPECT_EQ(w->txt[5]->text(), "");
    EXPECT_EQ(w->txt[6]->text(), "0.5");
    ASSERT_TRUE(waitIdle(w));
    EXPECT_GT(colours(w->p->image()), 5);
    // A part that is not a number draws nothing and keeps its text.
    w->txt[5]->setText("abc");
    w->Command6->click();
    EXPECT_FALSE(w->busy());
    EXPECT_EQ(colours(w->p->image()), 1);
    EXPECT_EQ(w->txt[5]->text(), "abc");
    // Random: a parameter whose orbit from 0 stays bounded.
    w->julia->setChecked(true);
    w->Command6->click();
    ASSERT_TRUE(waitIdle(w));
    const auto im = platform::readNumber(w->txt[6]->text());
    ASSERT_TRUE(im);
    EXPECT_GE(*im, -0.5);
    EXPECT_LT(*im, 0.5);
    w->close();
}

TEST_F(FractalWindow, MandelbrotWritesRandomBoxesButDrawsTheSameSet)
{
    aeml* w = open();
    w->fmxi->setValue(5);
    w->Command7->click();
    ASSERT_TRUE(waitIdle(w));
    const QImage first = w->p->image();
    for (int k = 5; k <= 6; ++k) {
        const auto v = platform::readNumber(w->txt[static_cast<std::size_t>(k)]->text());
        ASSERT_TRUE(v);
        EXPECT_GE(*v, 0.3);
        EXPECT_LT(*v, 0.5);
    }
    w->Command7->click();
    ASSERT_TRUE(waitIdle(w));
    EXPECT_EQ(w->p->image(), first);
    w->close();
}

TEST_F(FractalWindow, AttractorIsSearchedAndDrawn)
{
    aeml* w = open();
    w->fmxi->setValue(5);
    w->p->startRecording();
    w->Command1->click();
    EXPECT_TRUE(w->Command1->isHidden());
    EXPECT_TRUE(w->stp->isHidden());  // the attractor never shows Stop
    ASSERT_TRUE(waitIdle(w));
    EXPECT_FALSE(w->Command1->isHidden());
    EXPECT_TRUE(w->linc->text().isEmpty());
    EXPECT_EQ(w->attractor().steps(), 5000);
    EXPECT_GE(w->attractor().somme_lyap() / 1000.0, 0.005);
    // The picture was cleared once, then the 4000 steps of the drawing set their points inside
    // it (the random set decides how spread out they are; a point whose colour channel passes
    // the 16-bit range is left out).
    const QImage img = w->p->image();
    // The picture the recorded points make: black, and each point's pixel (one unit is one
    // pixel) in the colour of the last point set there. The colours fade to black as the drawing
    // goes on, so an orbit that keeps to a few pixels may end all black.
    QImage expected(img.size(), QImage::Format_RGB32);
    expected.fill(Qt::black);
    int clears = 0, points = 0;
    for (const platform::DrawOp& op : w->p->recorded()) {
        clears += op.kind == platform::DrawOp::Cls;
        if (op.kind == platform::DrawOp::Point) {
            ++points;
            EXPECT_GE(op.x1, 0);
            EXPECT_LE(op.x1, w->pictureWidth());
            EXPECT_GE(op.y1, 0);
            EXPECT_LE(op.y1, w->pictureHeight());
            const QPoint at(static_cast<int>(std::floor(op.x1)), static_cast<int>(std::floor(op.y1)));
            if (expected.rect().contains(at))
                expected.setPixel(at, platform::toQColor(op.colour).rgb());
        }
    }
    EXPECT_EQ(clears, 1);
    EXPECT_GT(points, 0);
    EXPECT_LE(points, 4000);
    int black = 0, wrong = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            black += img.pixel(x, y) == qRgb(0, 0, 0);
            wrong += img.pixel(x, y) != expected.pixel(x, y);
        }
    EXPECT_GT(black, img.width() * img.height() / 2);  // not the Mandelbrot set
    EXPECT_EQ(wrong, 0);
    w->close();
}

TEST_F(FractalWindow, DoubleClickAndKeysOnTheBoxes)
{
    aeml* w = open();
    QTest::mouseDClick(w->txt[0], Qt::LeftButton);
    EXPECT_TRUE(w->txt[0]->text().isEmpty());
    EXPECT_TRUE(w->crgb->isChecked());
    QTest::mouseDClick(w->txt[4], Qt::LeftButton);
    const QString word = w->txt[4]->text();
    EXPECT_GE(word.size(), 2);
    EXPECT_LE(word.size(), 11);
    EXPECT_TRUE(word.contains('a') && word.contains('b'));
    EXPECT_FALSE(w->crgb->isChecked());
    // A key in a Julia box unticks crgb, and julia too: the part typed is the one drawn, never
    // written over by a random one.
    w->crgb->setChecked(true);
    QTest::keyClick(w->txt[5], Qt::Key_1);
    EXPECT_FALSE(w->crgb->isChecked());
    EXPECT_FALSE(w->julia->isChecked());
    w->fmxi->setValue(5);
    w->Command6->click();
    EXPECT_EQ(w->txt[5]->text(), "1");
    ASSERT_TRUE(waitIdle(w));
    w->Command7->click();  // the Mandelbrot set leaves typed parts alone
    EXPECT_EQ(w->txt[5]->text(), "1");
    ASSERT_TRUE(waitIdle(w));
    w->close();
}

TEST_F(FractalWindow, ClosingDuringAComputationStopsItAndSavesTheBoxes)
{
    aeml* w = open();
    typedParameters(w, "3", "4", "3", "4", "aab");
    w->fmxi->setValue(200);
    w->scp->setValue(100);
    w->Command3_Click();
    ASSERT_TRUE(w->busy());
    QPointer<aeml> guard(w);
    w->close();
    QTest::qWait(50);
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(shell::get_param(QStringLiteral("aeml"), QStringLiteral("txt(4)"), QString()), "aab");

    // Deleted without closing (as at the program's end): the worker ends before the window's
    // members go (this is what AddressSanitizer watches), and the next window computes.
    aeml* second = open();
    typedParameters(second, "3", "4", "3", "4", "ab");
    second->fmxi->setValue(200);
    second->scp->setValue(100);
    second->Command3_Click();
    ASSERT_TRUE(second->busy());
    delete second;
    aeml* third = open();
    third->fmxi->setValue(5);
    third->Command3_Click();
    ASSERT_TRUE(waitIdle(third));
    EXPECT_TRUE(plotting::zoom_ready(third->imageRanges()));
    third->close();
}

// The largest picture is in the user's hand, with the window's own timers running: its button
// pressed again draws the boxes as they now stand, the picture an idle window draws from them;
// another drawing button stops it and draws its own; Escape stops it and leaves no picture.
TEST_F(FractalWindow, LongPictureRestartsOnASecondPressAndStopsOnEscape)
{
    aeml* w = open();
    const auto startLargest = [&] {
        typedParameters(w, "2", "4", "2", "4", "aababbab");
        w->fmxi->setValue(200);
        w->scp->setValue(100);
        w->Command3->click();
    };
    startLargest();
    ASSERT_TRUE(w->busy());
    EXPECT_EQ(w->cursor().shape(), Qt::BusyCursor);
    typedParameters(w, "3", "4", "3", "3.5", "ab");
    w->fmxi->setValue(5);
    w->Command3->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->busy(); }, 60000));
    const QImage restarted = w->p->image();
    EXPECT_GT(colours(restarted), 5);
    EXPECT_FLOAT_EQ(w->imageRanges().b_max, 3.5f);
    EXPECT_NE(w->cursor().shape(), Qt::BusyCursor);
    w->Command3->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->busy(); }, 60000));
    EXPECT_EQ(w->p->image(), restarted);

    // The Mandelbrot set pressed during the picture: the picture stops, the set is drawn.
    startLargest();
    ASSERT_TRUE(w->busy());
    w->fmxi->setValue(5);
    w->Command7->click();
    EXPECT_FALSE(w->stp->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->busy(); }, 60000));
    EXPECT_GT(colours(w->p->image()), 5);
    EXPECT_FALSE(plotting::zoom_ready(w->imageRanges()));

    // A new scale stops it: the picture it computes has the old size.
    startLargest();
    ASSERT_TRUE(w->busy());
    w->scp->setValue(60);
    EXPECT_FALSE(w->busy());
    EXPECT_EQ(colours(w->p->image()), 1);
    EXPECT_TRUE(w->Command3->isVisible());

    // The attractor drawn again with fewer points: a new search, the points of the slider shown.
    w->fmxi->setValue(200);
    w->Command1->click();
    ASSERT_TRUE(w->busy());
    w->fmxi->setValue(5);
    w->Command1->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->busy(); }, 60000));
    EXPECT_EQ(w->attractor().steps(), 5000);
    w->fmxi->setValue(200);
    w->Command1->click();
    ASSERT_TRUE(w->busy());
    QTest::keyClick(w->scp, Qt::Key_Escape);
    EXPECT_FALSE(w->busy());
    EXPECT_TRUE(w->Command1->isVisible());
    EXPECT_TRUE(w->linc->text().isEmpty());

    // Escape, wherever the focus stands, stops it at once: no picture, Stop gone, no worker.
    startLargest();
    ASSERT_TRUE(w->busy());
    QTest::keyClick(w->txt[2], Qt::Key_Escape);
    EXPECT_FALSE(w->busy());
    EXPECT_EQ(colours(w->p->image()), 1);
    EXPECT_FALSE(w->stp->isVisible());
    EXPECT_TRUE(w->Command3->isVisible());
    EXPECT_NE(w->cursor().shape(), Qt::BusyCursor);
    w->close();
}

TEST_F(FractalWindow, ThreeDReplacesTheWindow)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        GTEST_SKIP() << "no GL display (run under xvfb-run)";
    plotting::register_windows();
    aeml* w = open();
    QPointer<aeml> guard(w);
    w->Command8->click();
    QTest::qWait(50);
    EXPECT_TRUE(guard.isNull());
    shell::ToolWindow* view = shell::open_window(QStringLiteral("aeml3d"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Modèle de Lyapunov"));
    view->close();
    QTest::qWait(20);
}

}  // namespace
