/*
 * A tool window draws into one canvas p, under a control strip pb: a Lyapunov picture, a Julia or
 * Mandelbrot escape picture, or a strange attractor. The three fractal pictures run as a work
 * function on FractalJob, which fills m_buffer on a worker thread. pictureEnded then copies that
 * buffer onto the canvas and, for a Lyapunov picture, moves its ranges from m_pending into
 * m_image, which mouse zooming reads. The attractor runs on StepRunner instead, which calls
 * attractorStep until it returns false. Every drawing button first calls stopDrawing and refit, so
 * only one drawing runs and its size follows the scale slider.
 */
#include "plotting/ui/aeml.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "platform/ui/canvas.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/step_runner.h"
#include "plotting/escape_sets.h"
#include "plotting/parallel_rows.h"
#include "plotting/ui/fractal_job.h"
#include "plotting/ui/fractal_pictures.h"
#include "plotting/ui/lyapunov_panel.h"
#include "shell/ui/forms.h"
#include "shell/ui/window_registry.h"

namespace plotting {

namespace {

// The constructor fixes the window to this size, so refit's picture sizes come from these
// constants.
constexpr int kInnerWidth = 764, kInnerHeight = 636;  // 11460 x 9540 twips
// refit subtracts this strip height from the window height to get the picture area.
constexpr int kPanelHeight = 99;                      // 1485 twips

QPushButton* pictureButton(QWidget* parent, const char* name, const QIcon& icon)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(icon);
    b->setIconSize(QSize(22, 22));
    return b;
}

QLabel* label(QWidget* parent, const QString& text, const char* name, int index)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    // The "index" property tells apart labels that share one object name, such as the three
    // "Label3" labels, indexed 0, 1 and 2.
    l->setProperty("index", index);
    return l;
}

}  // namespace

// Members initialise in declaration order: panel is declared before the references to its controls
// (txt, crgb, stp, …), so it exists when they bind.
aeml::aeml(QWidget* parent)
    : ToolWindow(QStringLiteral("aeml"), QStringLiteral("Attracteurs Étranges du Modèle de Lyapunov"),
                 shell::FormFlag::None, parent),
      p(new platform::Canvas(this)),
      pb(new QWidget(this)),
      models(new QGroupBox(QStringLiteral("Modèles"), pb)),
      panel(new LyapunovPanel(pb, 7)),
      txt(panel->txt),
      crgb(panel->crgb),
      stp(panel->stp),
      fmxi(panel->fmxi),
      linc(panel->linc),
      Command3(panel->Command3),
      Command5(panel->Command5),
      Command1(pictureButton(pb, "Command1", attractorPicture())),
      Command6(pictureButton(pb, "Command6", juliaPicture())),
      Command7(pictureButton(pb, "Command7", mandelbrotPicture())),
      Command4(new QPushButton(QStringLiteral("Copie Image"), pb)),
      Command8(new QPushButton(QStringLiteral("3D"), pb)),
      Command2(new QPushButton(QStringLiteral("OFF"), pb)),
      julia(new QCheckBox(QStringLiteral("Alea"), pb)),
      scp(new QSlider(Qt::Horizontal, pb)),
      m_job(new FractalJob(this)),
      m_runner(new platform::StepRunner(this))
{
    p->setObjectName(QStringLiteral("p"));
    p->setBackColour(0);
    p->setScaleMode(platform::ScaleMode::Pixels);
    pb->setObjectName(QStringLiteral("pb"));
    pb->setAutoFillBackground(true);
    models->setObjectName(QStringLiteral("Frame1"));
    // Lowered under its sibling widgets in pb, so the controls placed over the group box stay on
    // top of it.
    models->lower();
    Command4->setObjectName(QStringLiteral("Command4"));
    Command8->setObjectName(QStringLiteral("Command8"));
    Command2->setObjectName(QStringLiteral("Command2"));
    julia->setObjectName(QStringLiteral("julia"));
    // Julia starts with a random parameter until the user types one.
    julia->setChecked(true);
    scp->setObjectName(QStringLiteral("scp"));
    // Scale 10 to 100 percent in steps of 10, starting at 50.
    scp->setRange(10, 100);
    scp->setSingleStep(10);
    scp->setPageStep(10);
    scp->setValue(50);

    // The panel: the "Modèles" group on the left, the other drawings, then the sliders,
    // the copy, "3D", "OFF" and the progress.
    pb->setGeometry(0, 0, kInnerWidth, kPanelHeight);
    models->setGeometry(4, 0, 306, 97);
    Command3->setGeometry(10, 18, 36, 36);
    panel->stp->setGeometry(10, 26, 40, 22);
    Command5->setGeometry(10, 58, 36, 36);
    txt[0]->setGeometry(50, 18, 60, 22);
    panel->between[0]->setGeometry(110, 18, 48, 22);
    txt[1]->setGeometry(158, 18, 60, 22);
    txt[2]->setGeometry(50, 44, 60, 22);
    panel->between[1]->setGeometry(110, 44, 48, 22);
    txt[3]->setGeometry(158, 44, 60, 22);
    txt[4]->setGeometry(52, 70, 166, 22);
    crgb->setGeometry(222, 18, 82, 22);
    // The four colour radio buttons form a 2 x 2 grid: x 222 or 266, y 44 or 70.
    for (int k = 0; k < 4; ++k)
        panel->oc[static_cast<std::size_t>(k)]->setGeometry(222 + (k % 2) * 44, 44 + (k / 2) * 26, 40, 22);

    label(pb, QStringLiteral("Attracteurs"), "Label3", 0)->setGeometry(316, 6, 78, 22);
    label(pb, QStringLiteral("Julia"), "Label3", 1)->setGeometry(316, 38, 78, 22);
    label(pb, QStringLiteral("Mandelbrot"), "Label3", 2)->setGeometry(316, 70, 78, 22);
    Command1->setGeometry(396, 3, 30, 28);
    Command6->setGeometry(396, 35, 30, 28);
    Command7->setGeometry(396, 67, 30, 28);
    platform::explainPicture(Command1, QStringLiteral("Attracteur étrange"));
    platform::explainPicture(Command6, QStringLiteral("Ensemble de Julia"));
    platform::explainPicture(Command7, QStringLiteral("Ensemble de Mandelbrot"));
    txt[5]->setGeometry(432, 38, 56, 22);
    txt[6]->setGeometry(490, 38, 56, 22);
    julia->setGeometry(550, 38, 74, 22);
    panel->fmxiLabel->setGeometry(432, 2, 172, 16);
    fmxi->setGeometry(432, 17, 172, 16);
    label(pb, QStringLiteral("Échelle"), "Label4", 0)->setGeometry(432, 64, 172, 16);
    scp->setGeometry(432, 79, 172, 16);
    Command4->setGeometry(610, 4, 104, 28);
    shell::widen_to_caption(Command4, true);  // into the room after the iteration bar
    Command8->setGeometry(716, 4, 44, 28);
    linc->setGeometry(630, 38, 84, 22);
    Command2->setGeometry(716, 66, 44, 28);

    // The Julia parameter c: its real and imaginary parts, an empty part 0. A part typed is the
    // one drawn: typing unticks the random parameter "Alea", which would write over it.
    for (int k = 5; k <= 6; ++k) {
        QLineEdit* box = txt[static_cast<std::size_t>(k)];
        platform::declareInput(box, platform::InputRule::real().emptyMeans(0))
            ->computedBy(Command6)
            ->samples(QStringLiteral("0.3"), QStringLiteral("-0.4"));
        // textEdited fires only on user edits, not on setText, so the random values Command6_Click
        // writes leave "Alea" ticked.
        connect(box, &QLineEdit::textEdited, julia, [this] { julia->setChecked(false); });
    }
    platform::declareInput(scp, platform::InputRule::whole(platform::Domain::wholeRange(10, 100)));

    connect(Command3, &QPushButton::clicked, this, &aeml::Command3_Click);
    connect(Command1, &QPushButton::clicked, this, &aeml::Command1_Click);
    connect(Command6, &QPushButton::clicked, this, &aeml::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &aeml::Command7_Click);
    connect(Command4, &QPushButton::clicked, this, &aeml::Command4_Click);
    connect(Command8, &QPushButton::clicked, this, &aeml::Command8_Click);
    connect(Command2, &QPushButton::clicked, this, &aeml::Command2_Click);
    // A new scale re-fits the picture: a drawing made for the old size stops.
    connect(scp, &QSlider::valueChanged, this, [this] {
        stopDrawing();
        refit();
    });
    // Ticking stp stops the worker job; attractorStep checks stp itself on its next step.
    connect(stp, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            m_job->requestStop();
    });
    connect(p, &platform::Canvas::mouseDown, this, [this](int, int, double x, double y) { mouseDown(x, y); });
    connect(p, &platform::Canvas::mouseUp, this, [this](int, int, double x, double y) { mouseUp(x, y); });
    connect(m_job, &FractalJob::progress, this, [this](int rows) {
        // The whole percentage of the rows done, shown when it changes.
        if (rows > 0 && m_height > 0)
            panel->showPercent(std::min(100, static_cast<int>(100 * (rows + 1) / m_height)));
    });
    m_job->startedBy({Command3, Command6, Command7});
    m_runner->startedBy({Command1});
    connect(m_job, &FractalJob::finished, this, &aeml::pictureEnded);
    // Whether the attractor ended or was stopped, the progress text is cleared, stp is unticked
    // and hidden, and Command1, hidden by Command1_Click, is shown again.
    connect(m_runner, &platform::StepRunner::finished, this, [this](bool) {
        linc->clear();
        stp->setChecked(false);
        stp->hide();
        Command1->show();
    });

    // Sized before refit, because refit reads width() and height().
    setFixedSize(kInnerWidth, kInnerHeight);
    refit();
}

// The worker writes into this window's members: it ends before they go.
aeml::~aeml() { m_job->cancel(); }

// True while either the fractal job or the attractor runner is running.
bool aeml::busy() const { return m_job->busy() || m_runner->busy(); }

void aeml::refit()
{
    const double v = scp->value();
    // At scale 50: 764·50/100 = 382 units wide and (636 − 99)·50/100 = 268.5 high; each side is
    // capped at 1000.
    m_width = std::min(width() * v / 100, 1000.0);
    m_height = std::min((height() - pb->height()) * v / 100, 1000.0);
    // One unit of the picture is one pixel of its inner area; the border is around it.
    const int frame = p->width() - p->innerSize().width();
    const int w = static_cast<int>(m_width) + frame, h = static_cast<int>(m_height) + frame;
    p->resize(w, h);
    // Centred in the area below the control strip.
    p->move((width() - w) / 2, pb->height() + (height() - pb->height() - h) / 2);
    p->setScaleMode(platform::ScaleMode::Pixels);
}

void aeml::setPicture(const ColourBuffer& buffer)
{
    const QSize inner = p->innerSize();
    // One 32-bit colour for each inner pixel, stored row by row, as the index below reads it.
    const std::vector<std::uint32_t> px =
        place_cells(buffer, m_width, m_height, inner.width(), inner.height(), p->backColour());
    QImage img(inner, QImage::Format_RGB32);
    for (int y = 0; y < inner.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < inner.width(); ++x) {
            const std::uint32_t c = px[static_cast<std::size_t>(y) * inner.width() + x];
            // The low byte is red, then green, then blue.
            line[x] = qRgb(c & 0xFF, c >> 8 & 0xFF, c >> 16 & 0xFF);
        }
    }
    p->cls();
    // Drawn into the picture's image; the empty picture after it keeps cls() plain.
    p->setPicture(img);
    p->setPicture(QImage());
}

// A drawing button ends the drawing in progress (its end shown as a stop) before its own.
void aeml::stopDrawing()
{
    // Both are stopped whichever is running, so only one drawing runs at a time.
    m_job->stop();
    m_runner->stop();
}

void aeml::startPicture(Drawing kind, std::function<bool(const std::atomic<bool>&, std::atomic<int>&)> work)
{
    // pictureEnded reads m_drawing to decide whether m_image changes.
    m_drawing = kind;
    m_job->restart(std::move(work));
}

void aeml::Command3_Click()
{
    stopDrawing();
    refit();
    panel->seed();
    const auto read = panel->parameters();
    if (!read) {
        // No picture of earlier ranges beside a range that is not a number, nor a zoom in it.
        p->cls();
        // Clearing m_image also drops the ranges that mouse zooming works from.
        m_image = {};
        return;
    }
    const LyapunovPanel::Parameters params = *read;
    panel->setRunning(true);
    LyapunovSetup setup;
    setup.width = m_width;
    setup.height = m_height;
    setup.ranges = params.ranges;
    setup.word = params.word;
    setup.it = panel->iterations();
    setup.scheme = panel->scheme();
    // The ranges wait in m_pending; m_image takes them only when the picture completes.
    m_pending = params.ranges;
    auto image = std::make_shared<LyapunovImage>(setup);
    // Runs on the worker. The shared_ptr keeps the image alive for the work's lifetime, and
    // m_buffer is written only once compute completes; false means stopped.
    startPicture(Drawing::Lyapunov, [this, image](const std::atomic<bool>& stop, std::atomic<int>& done) {
        if (!image->compute(default_threads(), stop, done))
            return false;
        m_buffer = image->colour();
        return true;
    });
}

void aeml::pictureEnded(bool completed)
{
    if (completed) {
        // m_buffer is read here, after the job has finished writing it.
        setPicture(m_buffer);
        if (m_drawing == Drawing::Lyapunov)
            m_image = m_pending;
    } else if (m_drawing == Drawing::Lyapunov) {
        // Stopped: the picture shown may be of other ranges than the boxes now show.
        p->cls();
        m_image = {};
    }
    // Runs on both completion and stop.
    panel->setRunning(false);
}

void aeml::Command6_Click()
{
    stopDrawing();
    refit();
    p->cls();
    panel->seed();
    // Escape iterations are 10 times the fmxi slider value.
    const int n = 10 * fmxi->value();
    Complex c;
    if (julia->isChecked()) {
        // A random parameter, shown in the boxes.
        c = julia_aleatoire(panel->rng, m_height);
        txt[5]->setText(platform::fmt(c.re));
        txt[6]->setText(platform::fmt(c.im));
        // The cursor goes to the start so the beginning of each number shows.
        txt[5]->setCursorPosition(0);
        txt[6]->setCursorPosition(0);
    } else {
        // The boxes as typed, which keep their texts: an empty part is 0; a part that is not a
        // number draws nothing.
        const auto parts = platform::readInputs<2>({txt[5], txt[6]});
        // A part that is not a number leaves the canvas as cleared above.
        if (!parts)
            return;
        c.re = (*parts)[0];
        c.im = (*parts)[1];
    }
    auto image = std::make_shared<EscapeImage>(EscapeKind::Julia, m_width, m_height, n, c);
    startPicture(Drawing::Escape, [this, image](const std::atomic<bool>& stop, std::atomic<int>& done) {
        if (!image->compute(default_threads(), stop, done))
            return false;
        m_buffer = image->colour();
        return true;
    });
}

void aeml::Command7_Click()
{
    stopDrawing();
    refit();
    p->cls();
    panel->seed();
    const int n = 10 * fmxi->value();
    // With "Alea" the parameter boxes get new numbers; else they keep what was typed. The
    // picture does not use them.
    if (julia->isChecked())
        for (int k = 5; k <= 6; ++k) {
            txt[static_cast<std::size_t>(k)]->setText(platform::fmt(0.3 + 0.2 * unit_random(panel->rng)));
            txt[static_cast<std::size_t>(k)]->setCursorPosition(0);
        }
    auto image = std::make_shared<EscapeImage>(EscapeKind::Mandelbrot, m_width, m_height, n);
    startPicture(Drawing::Escape, [this, image](const std::atomic<bool>& stop, std::atomic<int>& done) {
        if (!image->compute(default_threads(), stop, done))
            return false;
        m_buffer = image->colour();
        return true;
    });
}

void aeml::Command1_Click()
{
    stopDrawing();
    refit();
    // Hidden while the attractor runs; the runner's finished handler shows it again.
    Command1->hide();
    // The point budget is 1000 times the fmxi slider value.
    m_nmax = 1000 * fmxi->value();
    m_attractor = Attractor();  // a new coefficient set is needed
    m_attractor.ordre = 2;
    p->cls();
    panel->seed();
    // The search for coefficients runs first; drawing starts once it succeeds.
    m_searching = true;
    m_lastPercent = -1;
    m_runner->restart([this] { return attractorStep(); });
}

// One step of the attractor: a share of the search, or a hundred points of the drawing.
bool aeml::attractorStep()
{
    // A ticked stp ends the runner at its next step.
    if (stp->isChecked())
        return false;
    if (m_searching) {
        // Each step gives the search 20000 as its argument; a true result switches later steps to
        // drawing.
        if (m_attractor.search(panel->rng, 20000))
            m_searching = false;
        return true;
    }
    // At most 100 points per step, never past m_nmax.
    for (int k = 0; k < 100 && m_attractor.steps() < m_nmax; ++k) {
        if (const auto pt = m_attractor.draw_step(m_width, m_height, m_nmax))
            p->point(pt->x, pt->y, pt->colour);
    }
    const int percent = static_cast<int>(100.0 * m_attractor.steps() / m_nmax);
    // The label changes only when the percentage does; m_lastPercent = −1 forces the first update.
    if (percent != m_lastPercent) {
        m_lastPercent = percent;
        linc->setText(QString::number(percent) + QStringLiteral(" %"));
    }
    // False once the budget is spent, which ends the runner.
    return m_attractor.steps() < m_nmax;
}

void aeml::Command4_Click() { platform::CopyEntirePicture(*p); }

void aeml::Command8_Click()
{
    // The 3-D window opens and this window unloads.
    shell::show_window(QStringLiteral("aeml3d"), true);
    unload();
}

void aeml::Command2_Click()
{
    // Ticking stp first stops a running job through its toggled handler before unloading.
    stp->setChecked(true);
    unload();
}

void aeml::mouseDown(double x, double y)
{
    // The press point is kept only when m_image allows a zoom.
    if (zoom_ready(m_image))
        m_debut = zoom_point(m_image, x, y, m_width, m_height);
}

void aeml::mouseUp(double x, double y)
{
    if (!zoom_ready(m_image))
        return;
    m_fin = zoom_point(m_image, x, y, m_width, m_height);
    // The dragged rectangle becomes the four range boxes; the picture is redrawn only when
    // Command3 is pressed.
    const LyapunovRanges z = zoom_rectangle(m_debut, m_fin);
    const float bounds[4] = {z.a_min, z.a_max, z.b_min, z.b_max};
    for (int k = 0; k < 4; ++k)
        txt[static_cast<std::size_t>(k)]->setText(platform::fmt(bounds[k], true));
    crgb->setChecked(false);
}

void aeml::onActivated()
{
    panel->seed();
    panel->emptyBoxes();
}

void aeml::onUnload()
{
    // Cancelled, as in the destructor, so the worker ends before the window goes.
    m_job->cancel();
    m_runner->stop();
}

}  // namespace plotting
