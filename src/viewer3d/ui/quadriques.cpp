/*
 * Draws one quadric equation whose parameters a, b and c come from three sliders, rebuilding the
 * scene on each frame in frameStep instead of through the frame's grid. The current equation's
 * number is kept as text in txt's "tag" property: number() reads it, and setNumber writes it
 * together with the equation's text. The previous and next buttons move that number with
 * previous_quadric and next_quadric, and the random button redraws the sliders from m_rng; each of
 * them then calls Command1_Click to draw. load chooses random sliders and a start number, then
 * steps once with Next.
 */
#include "viewer3d/ui/quadriques.h"

#include <chrono>

#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QVariant>

#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/write_input.h"
#include "viewer3d/quadrics.h"
#include "viewer3d/ui/button_pictures.h"

namespace viewer3d {

using platform::setGeometryTwips;

namespace {

// A button that shows only an 18 x 18 icon.
QPushButton* pictureButton(QWidget* parent, const char* name, const QIcon& icon)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(icon);
    b->setIconSize(QSize(18, 18));
    return b;
}

}  // namespace

Quadriques::Quadriques(QWidget* parent)
    : vue_3d(QStringLiteral("Quadriques"), QStringLiteral("Quadriques"), FrameLook{{0.1f, 0.3f, 0.2f}, 10000, false},
             parent),
      Command3(pictureButton(Picture1, "Command3", randomPicture())),
      Command5(pictureButton(Picture1, "Command5", arrowPicture(true))),
      Command6(pictureButton(Picture1, "Command6", arrowPicture(false))),
      txt(new QLineEdit(Picture1))
{
    // Replaces the draw icon set by the base window with the quadric picture.
    Command1->setIcon(quadricDrawPicture());
    platform::explainPicture(Command1, QStringLiteral("Tracer"));
    platform::explainPicture(Command3, QStringLiteral("Paramètres au hasard"));
    platform::explainPicture(Command5, QStringLiteral("Quadrique précédente"));
    platform::explainPicture(Command6, QStringLiteral("Quadrique suivante"));
    txt->setObjectName(QStringLiteral("txt"));
    // It shows the equation drawn, which typing would not change.
    txt->setReadOnly(true);
    platform::declareAnswerBoxes({txt});
    static const char* const kTips[3] = {"a", "b", "c"};
    for (int k = 0; k < 3; ++k) {
        auto* s = new QSlider(Qt::Horizontal, Picture1);
        s->setObjectName(QStringLiteral("sl"));
        s->setProperty("index", k);
        // a and b run from 0 to 100, and c from -100 to 100; ticks every 10 or 20 give ten
        // intervals on each slider.
        s->setRange(k == 2 ? -100 : 0, 100);
        s->setSingleStep(1);
        s->setPageStep(5);
        s->setTickPosition(QSlider::TicksBelow);
        s->setTickInterval(k == 2 ? 20 : 10);
        s->setToolTip(QString::fromLatin1(kTips[k]));
        // The declared domain is the same as the slider's range.
        platform::declareInput(s, platform::InputRule::whole(platform::Domain::wholeRange(k == 2 ? -100 : 0, 100)));
        sl[static_cast<std::size_t>(k)] = s;
        // The sliders sit at 5500, 7400 and 9300 twips, each 1800 wide.
        setGeometryTwips(s, 5500 + 1900 * k, 120, 1800, 600);
    }
    setGeometryTwips(Command1, 60, 270, 555, 420);
    setGeometryTwips(Command3, 660, 270, 555, 420);
    setGeometryTwips(Command5, 1260, 270, 555, 420);
    setGeometryTwips(Command6, 1860, 270, 555, 420);
    setGeometryTwips(txt, 2500, 330, 2900, 315);
    // Axis bars 600 twips high end at 300 + 600 = 900, inside the 960-twip panel.
    placeTurnControls(11300, 600);

    connect(Command3, &QPushButton::clicked, this, &Quadriques::Command3_Click);
    connect(Command5, &QPushButton::clicked, this, &Quadriques::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &Quadriques::Command6_Click);

    setPanel(960, 0);
    Picture1->setMinimumWidth(platform::twipsToPixels(13100));
    resize(platform::twipsToPixels(13100), 720);
    setWindowState(windowState() | Qt::WindowMaximized);
    // Draws at once, because load ends with Command6_Click, which calls Command1_Click.
    load();
}

// A tag that is missing or not a number reads as 0.
int Quadriques::number() const { return txt->property("tag").toInt(); }

void Quadriques::setNumber(int n)
{
    // The tag is written before the text so that number() and the shown equation agree.
    txt->setProperty("tag", QString::number(n));
    txt->setText(QString::fromUtf8(quadric_text(n).data(), static_cast<int>(quadric_text(n).size())));
}

void Quadriques::randomSliders()
{
    // Seeded from the steady clock on each call, so every random draw starts from a new seed.
    m_rng.seed(static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count()));
    for (QSlider* s : sl)
        platform::writeInput(s, random_slider(m_rng));
}

void Quadriques::load()
{
    randomSliders();
    std::uniform_real_distribution<double> r(0.0, 1.0);
    // r is in [0, 1), so 5 * r truncates to 0..4 and the tag becomes 1..5; Command6_Click then
    // moves on to next_quadric of that number.
    txt->setProperty("tag", QString::number(static_cast<int>(5 * r(m_rng)) + 1));
    Command6_Click();
}

void Quadriques::Command6_Click()
{
    setNumber(next_quadric(number()));
    Command1_Click();
}

void Quadriques::Command5_Click()
{
    setNumber(previous_quadric(number()));
    Command1_Click();
}

void Quadriques::Command3_Click()
{
    randomSliders();
    Command1_Click();
}

// The equation box shows the equation being drawn, not a text restored from the settings.
void Quadriques::onActivated() { setNumber(number()); }

void Quadriques::frameStep()
{
    // The scene is rebuilt from scratch each frame, so slider changes show on the next tick.
    m_scene.clear();
    // Dividing by 100 maps a and b to 0..1 and c to -1..1.
    build_quadric(number(), sl[0]->value() / 100.0, sl[1]->value() / 100.0, sl[2]->value() / 100.0, m_scene);
}

// A double-click on the window outside the panel loads it again.
void Quadriques::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Picture1 sits at (0, 0), so a point outside its geometry is on the captions or the view.
    if (!Picture1->geometry().contains(event->position().toPoint()))
        load();
    // The base handler runs whether or not the window was loaded again.
    vue_3d::mouseDoubleClickEvent(event);
}

}  // namespace viewer3d
