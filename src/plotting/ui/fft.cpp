/*
 * Builds the Fourier-transform window at fixed twip positions: Picture1 shows the W + 1 signal
 * points, Picture2 their spectrum, and a teal panel holds thirteen coefficient scroll bars. The
 * test signal, mouse drawing, the bars through fourt and a WAV file each replace signal and then
 * call forgetSpectrum, so m_spectrumShown stays true only while spectrum belongs to the signal
 * shown. Spectre computes the transform and draws it over the full width. + and - halve or double
 * spec_width and redraw from the stored arrays. Alea moves each bar at random, and each move that
 * changes a bar reruns fourt.
 */
#include "plotting/ui/fft.h"

#include <chrono>
#include <cmath>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "platform/ui/canvas.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/write_input.h"
#include "plotting/ui/wav_dialog.h"
#include "shell/ui/app_state.h"

namespace plotting {

namespace {

using platform::kBlack;
using platform::kRed;

// Positions and sizes are in twips; a button is 1500 x 375 unless another size is given.
QPushButton* button(const char* name, const QString& caption, QWidget* parent, int x, int y, int w = 1500,
                    int h = 375)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    platform::setGeometryTwips(b, x, y, w, h);
    return b;
}

QLabel* label(const char* name, const QString& text, QWidget* parent, int x, int y, int w, int h = 240)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    platform::setGeometryTwips(l, x, y, w, h);
    return l;
}

}  // namespace

fft::fft(QWidget* parent)
    : ToolWindow(QStringLiteral("fft"), QStringLiteral("Fourier Transform"), shell::FormFlag::None, parent),
      signal(W + 1, 0.0),
      m_random(static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count()))
{
    spectrum.re.assign(W + 1, 0.0);
    spectrum.im.assign(W + 1, 0.0);

    Picture1 = new platform::Canvas(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    platform::setGeometryTwips(Picture1, 60, 45, 9885, 2940);
    // x runs from 0 to W, so sample i is drawn at x = i; the labels 1 and -1 beside the picture
    // mark its vertical ends.
    Picture1->setScale(0, 1, W, -1);
    Picture2 = new platform::Canvas(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    platform::setGeometryTwips(Picture2, 45, 3060, 9885, 2085);

    label("Label7", QStringLiteral("1"), this, 10050, 45, 900);
    label("Label8", QStringLiteral("-1"), this, 10050, 2700, 900);
    Label1 = label("Label1", QString(), this, 10050, 3060, 2040);
    Label2 = label("Label2", QString(), this, 10050, 4905, 2040);
    // The column of buttons with room for the longer translations.
    Command2 = button("Command2", QStringLiteral("Signal test"), this, 10080, 390, 1800);
    Command3 = button("Command3", QStringLiteral("Ouvrir..."), this, 10080, 990, 1800);
    Command1 = button("Command1", QStringLiteral("Spectre"), this, 10080, 3540, 1800);
    // The - and + zoom buttons are small 255-twip squares under the spectrum.
    Command6 = button("Command6", QStringLiteral("-"), this, 10500, 4500, 255, 255);
    Command5 = button("Command5", QStringLiteral("+"), this, 10800, 4500, 255, 255);

    auto* fourier = new QWidget(this);
    fourier->setObjectName(QStringLiteral("fourier"));
    fourier->setAutoFillBackground(true);
    QPalette teal = fourier->palette();
    teal.setColor(QPalette::Window, platform::toQColor(0x808000));
    teal.setColor(QPalette::WindowText, Qt::white);
    fourier->setPalette(teal);
    platform::setGeometryTwips(fourier, 60, 5250, 12015, 3495);
    auto* title = label("Label3", QStringLiteral("Séries de Fourier"), fourier, 540, 300, 6000, 330);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);

    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    // Creates the caption, read-only box and scroll bar for one coefficient and stores the box and
    // bar at index i in va/ha or vb/hb. The bar's -50..50 range is read as tenths, so a bar at 23
    // means a coefficient of 2.3.
    const auto coefficient = [&](char letter, int i, int x, int y) {
        auto* l = label(letter == 'a' ? "la" : "lb", QStringLiteral("%1%2").arg(QLatin1Char(letter)).arg(i), fourier,
                        x, y, 500, 285);
        l->setProperty("index", i);
        auto* box = new QLineEdit(QStringLiteral("0"), fourier);
        box->setObjectName(letter == 'a' ? QStringLiteral("va") : QStringLiteral("vb"));
        box->setProperty("index", i);
        box->setFont(small);
        box->setReadOnly(true);  // it shows the bar's coefficient, which typing would not change
        box->setProperty("norestore", true);  // the bar starts at 0 at each opening
        platform::setGeometryTwips(box, x + 540, y, 600, 285);
        auto* bar = new QScrollBar(Qt::Horizontal, fourier);
        bar->setObjectName(letter == 'a' ? QStringLiteral("ha") : QStringLiteral("hb"));
        bar->setProperty("index", i);
        bar->setRange(-50, 50);
        bar->setSingleStep(1);
        bar->setPageStep(10);
        bar->setValue(0);
        platform::setGeometryTwips(bar, x + 1200, y + 15, 2460, 255);
        connect(bar, &QScrollBar::valueChanged, this, &fft::fourt);
        // The bar sets the coefficient; its box shows it.
        platform::declareInput(bar, platform::InputRule::whole(platform::Domain::wholeRange(-50, 50)));
        platform::declareAnswerBoxes({box});
        (letter == 'a' ? va : vb)[static_cast<std::size_t>(i)] = box;
        (letter == 'a' ? ha : hb)[static_cast<std::size_t>(i)] = bar;
    };
    // a0 sits on its own row; a_i and b_i share the row at y = 1320 + 300(i - 1), so the sixth row
    // is at 2820, with the a column at x = 540 and the b column at 4440.
    coefficient('a', 0, 540, 960);
    for (int i = 1; i <= 6; ++i) {
        coefficient('a', i, 540, 1320 + 300 * (i - 1));
        coefficient('b', i, 4440, 1320 + 300 * (i - 1));
    }
    Command4 = button("Command4", QStringLiteral("Alea"), fourier, 8460, 1950, 1215, 375);

    connect(Command1, &QPushButton::clicked, this, &fft::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &fft::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &fft::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &fft::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &fft::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &fft::Command6_Click);
    connect(Picture1, &platform::Canvas::mouseMove, this,
            [this](int buttons, int, double mx, double my) { mouseMoved(buttons, mx, my); });
    // Dragging only places points; releasing the mouse redraws the whole signal as a joined line.
    connect(Picture1, &platform::Canvas::mouseUp, this, [this] { redrawSignal(); });

    // The window cannot be resized, since every child is placed in fixed twips.
    setFixedSize(platform::twipsToPixels(12135), platform::twipsToPixels(8805));
}

void fft::redrawSignal()
{
    Picture1->cls();
    // Joins all W + 1 samples in index order on a cleared picture.
    for (int i = 0; i <= W; ++i)
        Picture1->lineTo(i, signal[static_cast<std::size_t>(i)], kBlack);
}

void fft::forgetSpectrum()
{
    // The spectrum arrays are kept, but with the flag cleared the zoom buttons no longer redraw
    // them.
    m_spectrumShown = false;
    Picture2->cls();
    Label1->clear();
    Label2->clear();
}

void fft::mouseMoved(int buttons, double mx, double my)
{
    if (!(buttons & Qt::LeftButton))
        return;
    // The pointer's x is rounded to the nearest sample index, so mx = 12.4 edits sample 12; the
    // negated test below also rejects NaN.
    const double i = std::nearbyint(mx);
    if (!(i >= 0 && i <= W))
        return;  // outside the signal: nothing changes
    signal[static_cast<std::size_t>(i)] = my;
    Picture1->point(mx, my, kBlack);
    // The spectrum is forgotten once; later moves find the flag already cleared.
    if (m_spectrumShown)
        forgetSpectrum();
}

void fft::Command2_Click()
{
    signal = testSignal(W);
    forgetSpectrum();
    redrawSignal();
}

void fft::fourt()
{
    // The coefficients are the bars' (their boxes show them with a point).
    std::array<double, 7> a{}, b{};
    // Numbers are shown with a point whatever the locale's decimal separator.
    const auto text = [](double v) { return platform::fmt(v).replace(QLatin1Char(','), QLatin1Char('.')); };
    for (int i = 0; i <= 6; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Bar values are tenths; hb[0] and vb[0] are never read because b0 has no bar.
        a[k] = ha[k]->value() / 10.0;
        va[k]->setText(text(a[k]));
        if (i > 0) {
            b[k] = hb[k]->value() / 10.0;
            vb[k]->setText(text(b[k]));
        }
    }
    // All coefficients 0: nothing to scale, the previous signal is drawn again.
    if (const auto s = fourierSeriesSignal(a, b, W)) {
        signal = *s;
        forgetSpectrum();
    }
    redrawSignal();
}

void fft::Command4_Click()
{
    // Reseeded from the system clock on each click, so each Alea gives a new set of bars.
    m_random.seed(static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
    std::uniform_real_distribution<double> u(0.0, 1.0);
    const auto pick = [&](QScrollBar* bar) {
        // Spreads u over the bar's whole range and rounds it: u = 0.734 gives -50 + 73.4 = 23.4,
        // then 23. A bar that lands on its current value emits no valueChanged, so fourt does not
        // run for it.
        const double v = bar->minimum() + u(m_random) * (bar->maximum() - bar->minimum());
        platform::writeInput(bar, std::nearbyint(v));  // each change rebuilds the series
    };
    for (int i = 0; i <= 6; ++i)
        pick(ha[static_cast<std::size_t>(i)]);
    for (int i = 1; i <= 6; ++i)
        pick(hb[static_cast<std::size_t>(i)]);
}

void fft::Command3_Click()
{
    const QString path = choose_wav_file(this, QString());
    if (path.isEmpty())
        return;  // cancelled: the signal stays as it is
    open_file(path);
}

// Can also be called directly with a path; it returns whether the signal was replaced.
bool fft::open_file(const QString& path)
{
    const auto wav = open_wav_file(this, path);
    if (!wav)
        return false;
    readWavSignal(*wav, signal);
    scaleToLowerHalf(signal);
    forgetSpectrum();
    redrawSignal();
    return true;
}

void fft::Command1_Click()
{
    // The direct transform runs on this thread, so a wait cursor is shown until drawing ends.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    spectrum = directDft(signal);
    m_spectrumShown = true;
    drawSpectrum(W);
    // A fresh spectrum is drawn at full width, so zooming starts again from W.
    spec_width = W;
    QApplication::restoreOverrideCursor();
}

void fft::drawSpectrum(int n)
{
    // Extremes are taken over the first n bins; they set both the scale and the two labels.
    const SpectrumRange range = spectrumRange(spectrum, n);
    spec_max = range.max;
    spec_min = range.min;
    // Scale labels: seven significant digits, as the program's other scales.
    Label1->setText(platform::fmt(spec_max, true));
    Label2->setText(platform::fmt(spec_min, true));
    Picture2->cls();
    // A zero width or height is refused: nothing is drawn.
    if (Picture2->setUserScale(0, spec_max, n, spec_min - spec_max)) {
        // Bin 0 is skipped: both parts start at bin 1 and stop at n, but never past W.
        const int last = std::min(n, W);
        for (const auto* part : {&spectrum.re, &spectrum.im}) {
            const platform::VbColour colour = part == &spectrum.re ? kBlack : kRed;
            Picture2->setCurrent(1, (*part)[1]);
            for (int i = 1; i <= last; ++i)
                Picture2->lineTo(i, (*part)[static_cast<std::size_t>(i)], colour);
        }
    }
}

void fft::Command5_Click()
{
    if (!m_spectrumShown)
        return;  // no spectrum of this signal to zoom
    // Integer halving; if W is 1024, successive clicks show 512, 256, 128 bins and so on.
    spec_width /= 2;
    drawSpectrum(spec_width);
}

void fft::Command6_Click()
{
    // Doubling stops once the full width W is shown again.
    if (!m_spectrumShown || spec_width >= W)
        return;
    spec_width *= 2;
    drawSpectrum(spec_width);
}

}  // namespace plotting
