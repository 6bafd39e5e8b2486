// The Fourier window: the test signal and its spectrum, zooming, the series panel with its
// stored boxes and "Alea", the mouse, and the WAV source with cancel and bad files.
#include "plotting/ui/fft.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "platform/ui/canvas.h"
#include "platform/ui/qt_helpers.h"
#include "plotting/ui/wav_dialog.h"
#include "plotting/wav_fixtures.h"
#include "shell/ui/app_state.h"
#include "support/test_support.h"

namespace {

using plotting::fft;

class FourierWindow : public testsupport::ProgramFolderTest {
protected:
    void TearDown() override
    {
        plotting::set_wav_file_chooser(nullptr);
        ProgramFolderTest::TearDown();
    }
    fft* open()
    {
        auto* w = new fft();
        w->show();
        return w;
    }
    // Nothing drawn: every pixel of the picture is its back colour.
    static bool blank(const platform::Canvas* c)
    {
        const QImage& img = c->image();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) != img.pixel(0, 0))
                    return false;
        return true;
    }
    static int linesDrawn(const platform::Canvas* c)
    {
        return static_cast<int>(std::count_if(c->recorded().begin(), c->recorded().end(),
                                              [](const auto& op) { return op.kind == platform::DrawOp::Line; }));
    }
};

TEST_F(FourierWindow, TestSignalSpectrumAndZoom)
{
    fft* w = open();
    w->Command2->click();
    EXPECT_NEAR(w->signal[0], 0.4, 1e-15);
    w->Picture2->startRecording();
    w->Command1->click();
    EXPECT_EQ(w->spec_width, fft::W);
    EXPECT_NEAR(w->spectrum.re[20], 0.2 * fft::W, 1);
    // The scale labels are rounded to seven significant digits.
    for (const auto& [label, value] : {std::pair{w->Label1, w->spec_max}, std::pair{w->Label2, w->spec_min}}) {
        const QString text = label->text();
        int digits = 0;
        for (const QChar ch : text.section(QLatin1Char('E'), 0, 0))
            digits += ch.isDigit() ? 1 : 0;
        EXPECT_LE(digits, 8) << text.toStdString();  // a leading "0." counts one more
        const auto read = platform::readNumber(text);
        ASSERT_TRUE(read.has_value()) << text.toStdString();
        EXPECT_NEAR(*read, value, 1e-6 * std::max(1.0, std::abs(value)));
    }
    EXPECT_GE(w->spec_max, w->spectrum.re[20]);
    EXPECT_EQ(linesDrawn(w->Picture2), 2 * fft::W);  // real and imaginary parts

    w->Command6->click();  // "-" at full width: nothing happens
    EXPECT_EQ(w->spec_width, fft::W);
    w->Command5->click();
    EXPECT_EQ(w->spec_width, fft::W / 2);
    EXPECT_DOUBLE_EQ(w->Picture2->scaleWidth(), fft::W / 2);
    for (int i = 0; i < 10; ++i)
        w->Command5->click();
    EXPECT_EQ(w->spec_width, 0);
    w->Picture2->startRecording();
    w->Command6->click();  // stays at 0 and draws nothing
    EXPECT_EQ(w->spec_width, 0);
    EXPECT_EQ(linesDrawn(w->Picture2), 0);
    w->close();
}

// The spectrum belongs to the signal it was computed from: a new signal (the test signal, a
// bar, the mouse) takes the spectrum and its scale away, and the zoom buttons draw none of the
// earlier signal until "Spectre" is pressed again.
TEST_F(FourierWindow, NewSignalTakesTheSpectrumAway)
{
    fft* w = open();
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"test signal", [w] { w->Command2->click(); }},
        {"bar", [w] { w->ha[1]->setValue(w->ha[1]->value() + 7); }},
        {"mouse", [w] { emit w->Picture1->mouseMove(Qt::LeftButton, 0, 100, 0.5); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        w->Command2->click();
        w->Command1->click();
        ASSERT_FALSE(w->Label1->text().isEmpty());
        change();
        EXPECT_EQ(w->Label1->text(), "");
        EXPECT_EQ(w->Label2->text(), "");
        EXPECT_TRUE(blank(w->Picture2));
        w->Picture2->startRecording();
        w->Command5->click();
        w->Command6->click();
        EXPECT_EQ(linesDrawn(w->Picture2), 0);
        EXPECT_EQ(w->Label1->text(), "");
    }
    w->close();
}

TEST_F(FourierWindow, SeriesPanel)
{
    testsupport::ScopedLocale french(QLocale(QLocale::French, QLocale::France));
    fft* w = open();
    w->ha[1]->setValue(15);
    w->hb[3]->setValue(-5);
    EXPECT_EQ(w->va[1]->text(), "1.5");  // a point whatever the locale
    EXPECT_EQ(w->vb[3]->text(), "-0.5");
    EXPECT_NEAR(*std::max_element(w->signal.begin(), w->signal.end()), 0.75, 1e-12);
    EXPECT_NEAR(*std::min_element(w->signal.begin(), w->signal.end()), -1, 1e-12);
    // The boxes show the bars' coefficients, which typing does not change: a box never shows a
    // coefficient the signal is not made of.
    for (QLineEdit* box : {w->va[1], w->vb[3]}) {
        const QString shown = box->text();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClicks(box, "3");
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(box->text(), shown);
    }

    // Back to all zero: the scaling fails and the previous signal stays.
    w->ha[1]->setValue(0);
    const auto sineOnly = w->signal;
    w->hb[3]->setValue(0);
    EXPECT_EQ(w->signal, sineOnly);

    w->Command4->click();
    for (int i = 0; i <= 6; ++i) {
        EXPECT_TRUE(w->ha[static_cast<std::size_t>(i)]->value() >= -50 && w->ha[static_cast<std::size_t>(i)]->value() <= 50);
        EXPECT_EQ(w->va[static_cast<std::size_t>(i)]->text().toDouble(), w->ha[static_cast<std::size_t>(i)]->value() / 10.0);
    }
    w->ha[2]->setValue(23);
    w->close();
    EXPECT_EQ(shell::get_param("fft", "va(2)"), "2.3");

    // The bars start at 0, and so do the coefficients their boxes show (not the 2.3 stored).
    w = open();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_EQ(w->ha[2]->value(), 0);
    EXPECT_EQ(w->va[2]->text(), "0");
    w->close();
}

TEST_F(FourierWindow, MouseDrawsInsideTheSignalOnly)
{
    fft* w = open();
    emit w->Picture1->mouseMove(Qt::LeftButton, 0, 100.4, 0.5);
    EXPECT_EQ(w->signal[100], 0.5);
    emit w->Picture1->mouseMove(Qt::NoButton, 0, 200, 0.7);  // no button held
    EXPECT_EQ(w->signal[200], 0);
    emit w->Picture1->mouseMove(Qt::LeftButton, 0, 1500, 0.7);  // outside 0..W
    emit w->Picture1->mouseMove(Qt::LeftButton, 0, -3, 0.7);
    EXPECT_EQ(std::count(w->signal.begin(), w->signal.end(), 0.7), 0);
    w->Picture1->startRecording();
    emit w->Picture1->mouseUp(Qt::LeftButton, 0, 100, 0.5);
    EXPECT_EQ(linesDrawn(w->Picture1), fft::W + 1);
    w->close();
}

TEST_F(FourierWindow, WavSourceFillsTheLowerHalf)
{
    fft* w = open();
    w->Command2->click();
    const auto testSignal = w->signal;

    plotting::set_wav_file_chooser([] { return QString(); });
    w->Command3->click();  // cancelled: nothing changes
    EXPECT_EQ(w->signal, testSignal);

    wavtest::writeAll(file("bad.wav").toStdString(), {'R', 'I', 'F', 'F'});
    plotting::set_wav_file_chooser([this] { return file("bad.wav"); });
    w->Command3->click();
    EXPECT_EQ(testsupport::recorded().messages.size(), 1);
    EXPECT_EQ(w->signal, testSignal);

    QString path = file("tone.wav");
    if (!wavtest::absentSox()) {
        ASSERT_TRUE(wavtest::makeSoxTone(path.toStdString(), 1, 16, 8000, 0.5));
    } else {
        std::vector<int> s;
        for (int k = 0; k < 4000; ++k)
            s.push_back(static_cast<int>(20000 * std::sin(2 * M_PI * 440 * k / 8000)));
        wavtest::writeAll(path.toStdString(), wavtest::wavBytes({}, s));
    }
    plotting::set_wav_file_chooser([path] { return path; });
    w->Command3->click();
    EXPECT_DOUBLE_EQ(*std::max_element(w->signal.begin(), w->signal.end()), 0);
    EXPECT_DOUBLE_EQ(*std::min_element(w->signal.begin(), w->signal.end()), -1);
    // Its spectrum peaks at the tone's bin: 440 Hz over 1024 samples at 8 kHz is 56.3 periods.
    w->Command1->click();
    int peak = 1;
    for (int i = 1; i < fft::W / 2; ++i)
        if (std::hypot(w->spectrum.re[static_cast<std::size_t>(i)], w->spectrum.im[static_cast<std::size_t>(i)]) >
            std::hypot(w->spectrum.re[static_cast<std::size_t>(peak)], w->spectrum.im[static_cast<std::size_t>(peak)]))
            peak = i;
    EXPECT_EQ(peak, 56);
    w->close();
}

}  // namespace
