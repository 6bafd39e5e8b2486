/*
 * Builds the hollow-sphere gravitation window: six sliders set the model, a canvas draws its
 * cross-section, and two buttons compute the pull on the two test masses. Every slider change
 * stops any running summation and redraws. One Ok button runs the closed form at once. The other
 * snapshots the model into a ShellSummation that a StepRunner advances step by step, and the
 * runner's finished signal fills the same result boxes. model() turns the sliders into the
 * SphereModel both computations take, and results reach the boxes only through showResults.
 */
#include "physics/ui/fmeta.h"

#include <cmath>

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "physics/hollow_sphere.h"
#include "platform/ui/canvas.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/step_runner.h"

namespace physics {

namespace {

// Sizes in twips, the unit draw() places every shape in; the shell keeps this diameter whatever
// the canvas size, and each test mass is 240 across.
constexpr double kShellTwips = 6000;  // the shell's diameter
constexpr double kMassTwips = 240;    // the two test masses
constexpr platform::VbColour kBrown = platform::vbRgb(128, 64, 0);
constexpr platform::VbColour kPaleYellow = platform::vbRgb(255, 255, 128);
constexpr platform::VbColour kRedMass = platform::vbRgb(255, 0, 0);
constexpr platform::VbColour kBlueMass = platform::vbRgb(0, 0, 255);

// A legend dot.
class Dot : public QWidget {
public:
    // Fixed at 14 pixels so the 12-pixel circle painted at (1,1) keeps a one-pixel margin and its
    // outline is not clipped.
    Dot(platform::VbColour colour, int index) : m_colour(colour)
    {
        setObjectName(QStringLiteral("Shape1"));
        setProperty("index", index);
        setFixedSize(14, 14);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(platform::toQColor(m_colour));
        p.setPen(Qt::black);
        p.drawEllipse(QRectF(1, 1, 12, 12));
    }

private:
    platform::VbColour m_colour;
};

// A caption that wraps and sits at the bottom of its cell, so captions of different lengths line
// up on the sliders below them.
QLabel* wrapped(const char* text)
{
    auto* l = new QLabel(QString::fromUtf8(text));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    return l;
}

QLineEdit* resultBox(int index)
{
    auto* b = new QLineEdit();
    b->setObjectName(QStringLiteral("r"));
    b->setProperty("index", index);
    // The sliders are not kept in the settings, so neither are the results they give.
    b->setProperty("nosave", true);
    b->setProperty("norestore", true);
    // Fixed width so the left and right result columns keep the same size whatever the numbers
    // shown.
    b->setFixedWidth(130);
    return b;
}

QPushButton* button(const char* name, const char* text)
{
    auto* b = new QPushButton(QString::fromUtf8(text));
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

}  // namespace

fmeta::fmeta(QWidget* parent)
    : shell::ToolWindow(QStringLiteral("fmeta"), QStringLiteral("Gravitation interne à une sphère creuse"),
                        shell::FormFlag::None, parent)
{
    mc = new platform::Canvas();
    mc->setObjectName(QStringLiteral("mc"));
    mc->setBorder(false);
    mc->setBackColour(platform::fromQColor(palette().color(QPalette::Window)));
    mc->setMinimumSize(1000, 600);
    mc->installEventFilter(this);

    // Each slider's range, start value and step; model() divides the percentage sliders by 100.
    struct SliderDesign {
        const char* caption;
        int low, high, value, step;
    };
    const SliderDesign designs[] = {
        {"Masse Relative Noyau / Couche externe (%)", 0, 100, 20, 1},
        {"Rapport Rayon Intérieur / Rayon Extérieur (%)", 0, 100, 80, 1},
        {"Rapport de densité Noyau / Couche externe (%)", 1, 50, 5, 1},
        {"Vitesse de rotation (100 x tours / jour)", 1, 1000, 100, 10},
        {"Précision du Calcul", 1000, 10000, 1000, 1000},
        {"Décimales", 1, 10, 5, 1},
    };
    auto* grid = new QGridLayout(mc);
    for (int i = 0; i < 6; ++i) {
        const SliderDesign& s = designs[i];
        auto* slider = new QSlider(Qt::Horizontal);
        slider->setObjectName(QStringLiteral("sl"));
        slider->setProperty("index", i);
        slider->setRange(s.low, s.high);
        slider->setSingleStep(s.step);
        // Page step equals the single step, so PageUp moves as far as an arrow key, for example
        // 1000 on the precision slider.
        slider->setPageStep(s.step);
        slider->setValue(s.value);
        platform::declareInput(slider, platform::InputRule::whole(platform::Domain::wholeRange(s.low, s.high)));
        slider->setTickPosition(QSlider::TicksBelow);
        // A tick every tenth of the range, at least 1: 0..100 gives 10, 1..50 gives 49/10 = 4, and
        // 1..10 gives 9/10 = 0, hence 1.
        slider->setTickInterval((s.high - s.low) / 10 > 0 ? (s.high - s.low) / 10 : 1);
        sl[static_cast<std::size_t>(i)] = slider;
        auto* caption = wrapped(s.caption);
        caption->setMinimumHeight(34);
        grid->addWidget(caption, 0, i);
        grid->addWidget(slider, 1, i);
        grid->setColumnStretch(i, 1);
    }

    for (int i = 0; i < 6; ++i)
        r[static_cast<std::size_t>(i)] = resultBox(i);
    Command5 = button("Command5", "Ok");
    Command2 = button("Command2", "Ok");
    Command1 = button("Command1", "OFF");

    // Left: the results relative to the outer surface.
    auto* left = new QGridLayout();
    // The red dot carries index 4 and the blue one index 6; the red mass is the one draw() places
    // inside the cavity, the blue one outside the shell.
    auto* head = new QHBoxLayout();
    head->addWidget(new Dot(kRedMass, 4));
    auto* title = new QLabel(QStringLiteral("Attraction exercée sur la masse"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    head->addWidget(title);
    head->addStretch();
    left->addLayout(head, 0, 0, 1, 2);
    auto* note = wrapped("(>0 vers l'extérieur, <0 vers l'intérieur)");
    left->addWidget(note, 1, 0, 1, 2);
    // Rows 2 to 5 pair each name with r[0] to r[3], the order showResults fills: shell, core,
    // rotation, total.
    const char* const names[] = {"Couche externe", "Noyau", "Vitesse", "Total"};
    for (int i = 0; i < 4; ++i) {
        auto* name = new QLabel(QString::fromUtf8(names[i]));
        if (i == 2)
            name->setProperty("trad_ctx", QStringLiteral("rotation"));  // the rotation term, not a speed
        left->addWidget(name, i + 2, 0);
        left->addWidget(r[static_cast<std::size_t>(i)], i + 2, 1);
    }
    left->addWidget(Command5, 6, 1);
    left->setRowStretch(7, 1);
    auto* leftBox = new QWidget();
    leftBox->setLayout(left);
    leftBox->setFixedWidth(270);

    // Right: the reference at the outer surface and the summation with its counter.
    auto* right = new QGridLayout();
    auto* head2 = new QHBoxLayout();
    head2->addWidget(new Dot(kBlueMass, 6));
    auto* title2 = new QLabel(QStringLiteral("Attraction exercée sur la masse"));
    title2->setFont(bold);
    head2->addWidget(title2);
    head2->addStretch();
    right->addLayout(head2, 0, 0, 1, 2);
    // r[5] sits alone under the blue title; r[4], the row counter, shares row 3 with the summation
    // button.
    right->addWidget(r[5], 1, 1);
    right->setRowMinimumHeight(2, 40);
    right->addWidget(r[4], 3, 0);
    right->addWidget(Command2, 3, 1);
    right->setRowStretch(4, 1);
    right->addWidget(Command1, 5, 1);
    auto* rightBox = new QWidget();
    rightBox->setLayout(right);
    rightBox->setFixedWidth(270);

    grid->setRowMinimumHeight(2, 12);
    // The two result panels take slider columns 0–1 and 4–5 of the row below the sliders, leaving
    // the middle columns open over the drawing.
    grid->addWidget(leftBox, 3, 0, 1, 2);
    grid->addWidget(rightBox, 3, 4, 1, 2);
    grid->setRowStretch(3, 1);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(mc);

    // All six boxes are answer boxes; r[4] then starts hidden and read-only since it only counts
    // rows while a summation runs.
    platform::declareAnswerBoxes({r[0], r[1], r[2], r[3], r[4], r[5]});
    r[4]->setVisible(false);
    r[4]->setReadOnly(true);
    // The summation is long work: pressed again it starts over from the sliders as they stand,
    // Escape and closing stop it, and a slider moved during it ends it.
    runner = new platform::StepRunner(this);
    runner->startedBy({Command2});
    // On completion the results come from the model snapshot taken when the summation started, not
    // from the sliders as they stand now.
    connect(runner, &platform::StepRunner::finished, this, [this](bool completed) {
        if (completed)
            showResults(sphereFromSummation(*m_summedModel, *m_sum));
        else
            showResults(SphereResults{});  // a stopped sum shows no sum
        r[4]->setVisible(false);
    });

    for (int i = 0; i < 6; ++i)
        connect(sl[static_cast<std::size_t>(i)], &QSlider::valueChanged, this, [this, i](int v) {
            if (i == 4 && v % 1000 != 0) {
                sl[4]->setValue(static_cast<int>(std::lround(v / 1000.0)) * 1000);
                return;
            }
            runner->stop();
            draw();
        });
    connect(Command5, &QPushButton::clicked, this, &fmeta::closedForm);
    connect(Command2, &QPushButton::clicked, this, &fmeta::summation);
    connect(Command1, &QPushButton::clicked, this, &fmeta::unload);
    draw();
}

fmeta::~fmeta() = default;

SphereModel fmeta::model() const
{
    // Percentage sliders become fractions (20 gives 0.20) and the rotation slider hundredths of a
    // turn per day (100 gives 1.0); steps and decimals pass unchanged.
    SphereModel m;
    m.coreShare = sl[0]->value() / 100.0;
    m.radiusRatio = sl[1]->value() / 100.0;
    m.turnsPerDay = sl[3]->value() / 100.0;
    m.steps = sl[4]->value();
    m.decimals = sl[5]->value();
    return m;
}

bool fmeta::eventFilter(QObject* watched, QEvent* event)
{
    // draw() depends on mc's size and on where slider 0 lies inside it, so a resize or a new
    // layout redraws; the event still goes on to the base filter.
    if (watched == mc && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        draw();
    return shell::ToolWindow::eventFilter(watched, event);
}

void fmeta::draw()
{
    // k is the cavity's share of the shell diameter; c comes from coreDiameterRatio given the
    // core's mass share, k and the density ratio slider.
    const double k = sl[1]->value() / 100.0;
    const double c = coreDiameterRatio(sl[0]->value() / 100.0, k, sl[2]->value());
    const double D = kShellTwips;
    const QRect s0(sl[0]->mapTo(mc, QPoint(0, 0)), sl[0]->size());
    // The centre lies halfway across the canvas and, vertically, midway between the bottom of
    // slider 0 and the bottom of the canvas, so the section sits below the sliders.
    const double x0 = platform::pixelsToTwips(mc->width()) / 2.0;
    const double y0 = (platform::pixelsToTwips(mc->height()) + platform::pixelsToTwips(s0.top()) +
                       platform::pixelsToTwips(s0.height())) / 2.0;
    const auto circle = [](double cx, double cy, double w, double h, platform::VbColour fill) {
        platform::ShapeElement e;
        e.kind = platform::ShapeElement::Circle;
        e.left = cx - w / 2;
        e.top = cy - h / 2;
        e.width = w;
        e.height = h;
        e.fillStyle = platform::FillStyle::Solid;
        e.fillColour = fill;
        return e;
    };
    std::vector<platform::ShapeElement> shapes;
    // Pushed in the order of the Shape enum, which indexes these elements: shell, cavity painted
    // in the button colour, core, then the two masses.
    shapes.push_back(circle(x0, y0, D, D, kBrown));
    shapes.push_back(circle(x0, y0, k * D, k * D, platform::fromQColor(palette().color(QPalette::Button))));
    // The core spans the cavity's width and c × D in height, and is hidden when either ratio is
    // zero.
    shapes.push_back(circle(x0, y0, k * D, c * D, kPaleYellow));
    shapes.back().visible = c > 0 && k > 0;
    // The red mass touches the inner wall from inside: with k = 0.8 its centre is x0 + 2400 − 120
    // = x0 + 2280, so its right edge meets the wall at x0 + 2400. The blue one touches the outer
    // surface from outside, centred at x0 + 3000 + 120.
    shapes.push_back(circle(x0 + k * D / 2 - kMassTwips / 2, y0, kMassTwips, kMassTwips, kRedMass));
    shapes.push_back(circle(x0 + D / 2 + kMassTwips / 2, y0, kMassTwips, kMassTwips, kBlueMass));
    mc->setShapeElements(shapes);
    // The bar through the centre.
    platform::LineElement lgn{x0 - D / 2 - 600, y0, x0 + D / 2 + 600, y0, 0, platform::LineStyle::Solid, 1};
    // The bar reaches 600 twips past the shell on both sides, passing through both masses.
    mc->setLineElements({lgn});
}

void fmeta::showResults(const SphereResults& res)
{
    // A term that cannot be computed is emptied; without a total nothing is relative to it.
    const auto put = [this](int i, const std::optional<double>& v) {
        platform::showNumber(r[static_cast<std::size_t>(i)], v);
    };
    // r[5] shows the reference value -1 only when a total exists, and is emptied otherwise.
    r[5]->setText(res.total ? QStringLiteral("-1") : QString());
    put(0, res.shell);
    put(1, res.core);
    put(2, res.rotation);
    put(3, res.total);
}

void fmeta::closedForm()
{
    // Stopping first means a running summation cannot report into the boxes after the closed form
    // has filled them; r[4] is emptied and visible only while the closed form runs.
    runner->stop();
    r[4]->clear();
    r[4]->setVisible(true);
    showResults(sphereClosedForm(model()));
    r[4]->setVisible(false);
}

void fmeta::summation()
{
    // The model snapshot and the summation built from it live in members because the runner's
    // steps and its finished callback use them after this returns; each step writes the current
    // row to r[4] before advancing the sum.
    runner->stop();
    m_summedModel = std::make_unique<SphereModel>(model());
    m_sum = std::make_unique<ShellSummation>(ShellSummation::forModel(*m_summedModel));
    r[4]->clear();
    r[4]->setVisible(true);
    runner->restart([this] {
        r[4]->setText(QString::number(m_sum->row()));
        return m_sum->step();
    });
}

}  // namespace physics
