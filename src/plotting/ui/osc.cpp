/*
 * Builds the oscilloscope window: two channel frames, each with a frequency slider, an amplitude
 * slider, three waveform options, a readout and four range options, then six display modes, the
 * sweep, phase and pitch sliders, the ON and OFF buttons, and a square canvas with a graticule.
 * readouts turns each frequency slider and its checked range into hertz, stored in the readout's
 * "tag"; settings reads those tags back with the other controls into a ScopeSettings. run_scope
 * gives the StepRunner a tick that asks sweep.step for steps and draws their marks. scope_stopped
 * gates every start: showing or activating the window clears it, ON toggles it, and OFF or
 * unloading sets it and stops the runner.
 */
#include "plotting/ui/osc.h"

#include <cmath>
#include <numbers>

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "platform/ui/canvas.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/step_runner.h"

namespace plotting {

namespace {

constexpr int kSweepTickMs = 10;
constexpr int kStepsPerTick = 20;  // 2000 sweep steps a second
// Colour of the graticule lines laid under the traces.
constexpr platform::VbColour kGraticule = 0x00C0FFFF;
// Indexed by range option 0..3: readouts multiplies the slider value by the checked range's
// factor, so slider 50 with "x 100" gives 5000 Hz.
constexpr double kMultipliers[4] = {1, 10, 100, 1000};

// Several sliders share one object name and are told apart by their "index" property. The range is
// set before the value so that a value such as 1000 is not clamped to the slider's default range.
QSlider* slider(const char* name, int index, Qt::Orientation o, int lo, int hi, int value, QWidget* parent)
{
    auto* sl = new QSlider(o, parent);
    sl->setObjectName(QString::fromLatin1(name));
    sl->setProperty("index", index);
    sl->setRange(lo, hi);
    sl->setValue(value);
    return sl;
}

// The picture of a waveform option.
QIcon waveIcon(int wave)
{
    // The path runs over x 1..27 with y = 8 - 6 * wave value, so a value of +1 lands on row 2 and
    // -1 on row 14 of the 28 x 16 pixmap.
    QPixmap pm(28, 16);
    pm.fill(Qt::transparent);
    QPainter painter(&pm);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.5));
    QPainterPath path;
    for (int x = 0; x <= 26; ++x) {
        const double phase = 2 * std::numbers::pi * x / 26.0 + 0.01;  // clear of the jumps at whole half-turns
        const double y = 8 - 6 * scopeWave(static_cast<ScopeWave>(wave), phase, 1);
        if (x == 0)
            path.moveTo(1 + x, y);
        else
            path.lineTo(1 + x, y);
    }
    painter.drawPath(path);
    return QIcon(pm);
}

}  // namespace

osc::osc(QWidget* parent) : ToolWindow(QStringLiteral("osc"), QStringLiteral("Oscillo"), shell::FormFlag::None, parent)
{
    const char* const ranges[4] = {"x 1", "x 10", "x 100", "x 1000"};
    for (int g = 0; g < 2; ++g) {
        auto* frame = new QGroupBox(g == 0 ? QStringLiteral("A") : QStringLiteral("B"), this);
        frame->setObjectName(QStringLiteral("f"));
        frame->setProperty("index", g);
        // Frame A sits at the top and frame B below it, 1890 twips down.
        platform::setGeometryTwips(frame, 60, g == 0 ? 60 : 1890, 4095, 1785);
        f[static_cast<std::size_t>(g)] = frame;

        s[static_cast<std::size_t>(g)] = slider("s", g, Qt::Horizontal, 0, 100, 0, frame);
        platform::setGeometryTwips(s[static_cast<std::size_t>(g)], 120, 270, 3495, 255);
        a[static_cast<std::size_t>(g)] = slider("a", g, Qt::Vertical, 0, 100, 50, frame);
        platform::setGeometryTwips(a[static_cast<std::size_t>(g)], 3780, 210, 255, 1515);

        auto* waves = new QButtonGroup(frame);
        for (int w = 0; w < 3; ++w) {
            auto* o = new QRadioButton(frame);
            o->setObjectName(QStringLiteral("t"));
            // Waveform indexes run A 0..2 and B 3..5, the positions settings reads to pick waveA
            // and waveB.
            o->setProperty("index", 3 * g + w);
            o->setIcon(waveIcon(w));
            platform::explainPicture(
                o, QString::fromUtf8(w == 0 ? "Signal sinusoïdal" : w == 1 ? "Signal carré" : "Signal triangulaire"));
            o->setIconSize(QSize(28, 16));
            platform::setGeometryTwips(o, 120, 720 + 300 * w, 900, 300);
            waves->addButton(o);
            t[static_cast<std::size_t>(3 * g + w)] = o;
        }
        // Sine is checked before the toggled connections exist. Otherwise clearScreen would run on
        // the canvas p, which is only created further down.
        t[static_cast<std::size_t>(3 * g)]->setChecked(true);
        for (int w = 0; w < 3; ++w)
            connect(t[static_cast<std::size_t>(3 * g + w)], &QRadioButton::toggled, this, [this](bool on) {
                // Only the option being switched on clears the screen, so one choice clears it
                // once rather than also for the option switched off.
                if (on)
                    clearScreen();
            });

        auto* readout = new QLineEdit(frame);
        readout->setObjectName(QStringLiteral("v"));
        readout->setProperty("index", g);
        readout->setReadOnly(true);
        // The loading computes it from the sliders: a text stored at the last closing would
        // show a frequency the generator does not have.
        readout->setProperty("norestore", true);
        readout->setAlignment(Qt::AlignCenter);
        QFont big = readout->font();
        big.setPointSizeF(big.pointSizeF() * 1.3);
        big.setBold(true);
        readout->setFont(big);
        readout->setStyleSheet(QStringLiteral("QLineEdit { color: rgb(0, 255, 0); background: black; }"));
        platform::setGeometryTwips(readout, 1080, 930, 1395, 525);
        v[static_cast<std::size_t>(g)] = readout;

        auto* rangeBox = new QWidget(frame);
        platform::setGeometryTwips(rangeBox, 2580, 600, 1140, 1020);
        auto* rangeGroup = new QButtonGroup(frame);
        for (int r = 0; r < 4; ++r) {
            auto* o = new QRadioButton(QString::fromLatin1(ranges[r]), rangeBox);
            o->setObjectName(QStringLiteral("m"));
            o->setProperty("index", 4 * g + r);
            platform::setGeometryTwips(o, 0, 30 + 240 * r, 1140, 240);
            rangeGroup->addButton(o);
            m[static_cast<std::size_t>(4 * g + r)] = o;
        }
        // Range x 1 is checked before the connections for the same reason: readouts would clear
        // the canvas, which does not exist yet.
        m[static_cast<std::size_t>(4 * g)]->setChecked(true);
        for (int r = 0; r < 4; ++r)
            connect(m[static_cast<std::size_t>(4 * g + r)], &QRadioButton::toggled, this, [this](bool on) {
                // A new range changes the frequency, so the readouts are recomputed.
                if (on)
                    readouts();
            });
    }

    // "&&" shows a single "&" on a Qt button. The index order is the ScopeMode value that settings
    // casts from the checked option.
    const char* const modes[6] = {"A", "B", "A/B", "A&&B", "A+B", "A.B"};
    auto* modeGroup = new QButtonGroup(this);
    for (int i = 0; i < 6; ++i) {
        auto* o = new QRadioButton(QString::fromLatin1(modes[i]), this);
        o->setObjectName(QStringLiteral("c"));
        o->setProperty("index", i);
        platform::setGeometryTwips(o, 180, 3750 + 258 * i, 960, 255);
        modeGroup->addButton(o);
        c[static_cast<std::size_t>(i)] = o;
    }
    // Mode A is checked before its connections, because the canvas does not exist yet.
    c[0]->setChecked(true);
    for (QRadioButton* o : c)
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                clearScreen();
        });

    // One of the shared sliders: its slot in s (2 sweep, 3 phase, 4 pitch), the caption drawn 240
    // twips above it, its width, its range and its start value.
    struct Bar {
        int index;
        const char* caption;
        int y, width, lo, hi, value;
    };
    const Bar bars[3] = {{2, "Balayage", 4200, 2775, 1, 1000, 50},
                         {3, "Phase", 4620, 1635, 0, 100, 1},
                         {4, "Pitch", 5040, 1635, 1, 10, 5}};
    for (const Bar& b : bars) {
        auto* caption = new QLabel(QString::fromLatin1(b.caption), this);
        platform::setGeometryTwips(caption, 1260, b.y - 240, 1800, 240);
        auto* sl = slider("s", b.index, Qt::Horizontal, b.lo, b.hi, b.value, this);
        platform::setGeometryTwips(sl, 1260, b.y, b.width, 195);
        s[static_cast<std::size_t>(b.index)] = sl;
    }
    // Every slider in s reruns readouts, so moving the sweep, phase or pitch slider also clears
    // the screen. The amplitude sliders in a are not connected, so they take effect at the next
    // tick without a clear.
    for (QSlider* sl : s) {
        connect(sl, &QSlider::valueChanged, this, &osc::readouts);
        platform::declareInput(sl, platform::InputRule::whole(platform::Domain::wholeRange(sl->minimum(), sl->maximum())));
    }
    for (QSlider* sl : a)
        platform::declareInput(sl, platform::InputRule::whole(platform::Domain::wholeRange(sl->minimum(), sl->maximum())));

    Command1 = new QPushButton(QStringLiteral("ON"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    platform::setGeometryTwips(Command1, 3120, 3810, 1080, 375);
    fx = new QCheckBox(QStringLiteral("Synchro"), this);
    fx->setObjectName(QStringLiteral("fx"));
    platform::setGeometryTwips(fx, 2960, 4400, 1290, 240);
    ip = new QCheckBox(QStringLiteral("Interpol"), this);
    ip->setObjectName(QStringLiteral("ip"));
    platform::setGeometryTwips(ip, 2960, 4640, 1290, 240);
    Command2 = new QPushButton(QStringLiteral("OFF"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    platform::setGeometryTwips(Command2, 3120, 4980, 1080, 375);

    p = new platform::Canvas(this);
    p->setObjectName(QStringLiteral("p"));
    platform::setGeometryTwips(p, 4260, 120, 5235, 5235);
    p->setBackColour(0);
    // The graticule: a 6 x 6 grid on the square screen.
    const double d = p->scaleWidth() / 6;
    std::vector<platform::LineElement> graticule;
    // Five inner lines each way at d..5d cut the screen into 6 x 6 cells; a scale width of 6000
    // puts lines at 1000, 2000, 3000, 4000 and 5000.
    for (int i = 0; i < 5; ++i) {
        graticule.push_back({(i + 1) * d, 0, (i + 1) * d, p->scaleHeight(), kGraticule});
        graticule.push_back({0, (i + 1) * d, p->scaleWidth(), (i + 1) * d, kGraticule});
    }
    p->setLineElements(std::move(graticule));

    // The runner ticks every kSweepTickMs once run_scope starts it.
    runner = new platform::StepRunner(this, kSweepTickMs);

    connect(Command1, &QPushButton::clicked, this, &osc::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &osc::Command2_Click);

    setFixedSize(platform::twipsToPixels(9555), platform::twipsToPixels(5475));
    // Fills the readouts and their tags before the first show, where run_scope makes settings read
    // them.
    readouts();
}

void osc::clearScreen() { p->cls(); }

// Clears the screen, then for each channel multiplies the slider value by the factor of the
// checked range. With no higher range checked the value stays at x 1; slider 50 with "x 10" gives
// 500 Hz, shown through fmt as 0.5 kHz.
void osc::readouts()
{
    clearScreen();
    for (int g = 0; g < 2; ++g) {
        double hz = s[static_cast<std::size_t>(g)]->value();
        // The loop starts at range 1 because the factor of range 0 is 1.
        for (int r = 1; r < 4; ++r)
            if (m[static_cast<std::size_t>(4 * g + r)]->isChecked())
                hz *= kMultipliers[r];
        QLineEdit* readout = v[static_cast<std::size_t>(g)];
        // The tag keeps the frequency in hertz with 15 significant digits, so settings recovers
        // the number rather than the rounded kHz text.
        readout->setProperty("tag", QString::number(hz, 'g', 15));
        readout->setText(platform::fmt(hz / 1000) + QStringLiteral(" kHz"));
    }
}

// Takes a snapshot of every control. A group with no checked option leaves the ScopeSettings
// default for that field.
ScopeSettings osc::settings() const
{
    ScopeSettings st;
    st.freqA = v[0]->property("tag").toString().toDouble();
    st.freqB = v[1]->property("tag").toString().toDouble();
    for (int w = 0; w < 3; ++w) {
        if (t[static_cast<std::size_t>(w)]->isChecked())
            st.waveA = static_cast<ScopeWave>(w);
        if (t[static_cast<std::size_t>(3 + w)]->isChecked())
            st.waveB = static_cast<ScopeWave>(w);
    }
    for (int i = 0; i < 6; ++i)
        if (c[static_cast<std::size_t>(i)]->isChecked())
            st.mode = static_cast<ScopeMode>(i);
    st.ampA = a[0]->value();
    st.ampB = a[1]->value();
    st.sweep = s[2]->value();
    st.phase = s[3]->value();
    st.pitch = s[4]->value();
    st.synchro = fx->isChecked();
    st.interpol = ip->isChecked();
    st.width = p->scaleWidth();
    st.height = p->scaleHeight();
    return st;
}

bool osc::sweeping() const { return runner->busy(); }

// The busy check keeps a second activation from starting a second loop. Each tick reads settings
// once, so control changes reach the sweep on the next tick. It runs up to kStepsPerTick steps,
// checks scope_stopped before each step, and returns false once the flag is set.
void osc::run_scope()
{
    if (scope_stopped || runner->busy())
        return;  // one sweep at a time
    runner->start([this] {
        const ScopeSettings st = settings();
        for (int i = 0; i < kStepsPerTick && !scope_stopped; ++i) {
            const ScopeStep step = sweep.step(st);
            // A step that asks for a clear wipes the screen before its own marks are drawn.
            if (step.clear)
                p->cls();
            for (const ScopeMark& mark : step.marks) {
                // A segment joins (x1, y1) to (x2, y2); a point mark uses only (x2, y2).
                if (mark.segment)
                    p->line(mark.x1, mark.y1, mark.x2, mark.y2, mark.colour);
                else
                    p->point(mark.x2, mark.y2, mark.colour);
            }
        }
        return !scope_stopped;
    });
}

void osc::Form_Activate()
{
    scope_stopped = false;
    run_scope();
}

// Both activation and showing go through Form_Activate. When both happen, the busy check in
// run_scope lets only the first start a sweep.
void osc::onActivated() { Form_Activate(); }

void osc::showEvent(QShowEvent* event)
{
    ToolWindow::showEvent(event);
    Form_Activate();
}

// ON is a toggle: a running sweep is stopped at once, and a stopped one restarts through
// run_scope.
void osc::Command1_Click()
{
    scope_stopped = !scope_stopped;
    if (scope_stopped)
        runner->stop();
    else
        run_scope();
}

void osc::onUnload()
{
    scope_stopped = true;
    runner->stop();
}

// The sweep is stopped before unload, so no tick draws on a window that is going away.
void osc::Command2_Click()
{
    scope_stopped = true;
    runner->stop();
    unload();
}

}  // namespace plotting
