/*
 * Shows a cylinder or cone over a chosen remarkable curve, inside the vue_3d frame. The draw,
 * previous and next buttons are removed, and three scroll bars give the plane's intercepts.
 * nmc_Click starts the view only when curve_entry accepts the list text, and it always redraws.
 * evaluator builds a SectionCurve for that entry and the cone option and keeps it in m_curve.
 * frameStep then adds the plane and the intersection points from that same curve. A text that
 * names no curve resets m_curve, so no plane or points follow.
 */
#include "viewer3d/ui/cones.h"

#include <GL/gl.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "mathlib/trigo.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/gl_viewer.h"
#include "platform/ui/qt_helpers.h"
#include "shell/ui/forms.h"
#include "viewer3d/curve_sections.h"
#include "viewer3d/remarkable_curves.h"
#include "viewer3d/ui/scene_gl.h"

namespace viewer3d {

using platform::setGeometryTwips;

cones::cones(QWidget* parent)
    : vue_3d(QStringLiteral("cones"), QStringLiteral("Intersections"),
             FrameLook{{0.1f, 0.2f, 0.2f}, 1000, false, kSectionSurfaceColour}, parent),
      plx(makeBar("plx", Qt::Vertical, -10, 10, 1)),
      ply(makeBar("ply", Qt::Vertical, -10, 10, 1)),
      plz(makeBar("plz", Qt::Vertical, -10, 10, 1))
{
    // The list accepts only a text that curve_entry maps to a nonzero entry.
    makeList([](const QString& text) { return curve_entry(text.toStdString()) != 0; });
    // The list draws as it is chosen, or on Return in its text.
    platform::declarationOf(nmc)->computedBy(nullptr);
    connect(nmc->lineEdit(), &QLineEdit::returnPressed, this, &cones::nmc_Click);
    // Each intercept bar takes whole values from -10 to 10, the same range its scroll bar was
    // given.
    for (QScrollBar* b : {plx, ply, plz})
        platform::declareInput(b, platform::InputRule::whole(platform::Domain::wholeRange(-10, 10)));
    // No draw button nor previous and next here; "OFF" is Command4.
    Command1->hide();
    // Each previous/next button is deleted and its slot set to null, so Command4 holds no dangling
    // pointers.
    for (QPushButton*& b : Command4) {
        delete b;
        b = nullptr;
    }
    Command2->setObjectName(QStringLiteral("Command4"));
    QFont bold = Command2->font();
    bold.setBold(true);
    Command2->setFont(bold);
    nmc->setFont(bold);

    o[0] = new QRadioButton(QStringLiteral("Cône"), Picture1);
    o[1] = new QRadioButton(QStringLiteral("Cylindre"), Picture1);
    for (int k = 0; k < 2; ++k) {
        o[static_cast<std::size_t>(k)]->setObjectName(QStringLiteral("o"));
        o[static_cast<std::size_t>(k)]->setProperty("index", k);
    }
    // The cylinder is checked before the toggled handlers are connected, so this initial choice
    // starts no drawing.
    o[1]->setChecked(true);
    for (QRadioButton* b : o)
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                o_Click();
        });

    setGeometryTwips(nmc, 1020, 330, 3675, 315);
    setGeometryTwips(o[0], 1920, 60, 1300, 255);
    setGeometryTwips(o[1], 3420, 60, 1300, 255);
    setGeometryTwips(plx, 5640, 30, 255, 735);
    setGeometryTwips(ply, 6000, 30, 255, 735);
    setGeometryTwips(plz, 6360, 30, 255, 735);
    setGeometryTwips(vit, 8280, 30, 975, 225);
    setGeometryTwips(vx, 8280, 270, 255, 495);
    setGeometryTwips(vy, 8640, 270, 255, 495);
    setGeometryTwips(vz, 9000, 270, 255, 495);
    setGeometryTwips(Command2, 9540, 90, 555, 300);
    shell::widen_to_caption(Command2);  // "OFF" in the language's word
    setPanel(825, 0);
    Picture1->setMinimumWidth(platform::twipsToPixels(10200));

    // The red points are drawn smoothed.
    view->setContent([this] {
        // Point smoothing is switched on only around this scene's draw and off again afterwards,
        // so it does not stay in the GL state.
        glEnable(GL_POINT_SMOOTH);
        drawScene(m_scene);
        glDisable(GL_POINT_SMOOTH);
    });

    // The list holds every remarkable curve in catalogue order; no choice is made at start.
    for (const RemarkableCurve& c : courbes_remarquables())
        nmc->addItem(QString::fromUtf8(c.name.data(), static_cast<int>(c.name.size())));
    nmc->setCurrentIndex(-1);
    listSamples(0, 5);
    resize(platform::twipsToPixels(10500), 720);
    setWindowState(windowState() | Qt::WindowMaximized);
}

cones::~cones() = default;

// A choice (or an option) starts the drawing and recomputes the surface once; a text that
// names no curve draws nothing.
void cones::nmc_Click()
{
    if (curve_entry(nmc->currentText().toStdString()) != 0)
        view->start();
    redrawNow();
}

void cones::o_Click() { nmc_Click(); }

// u and v both run over -pi..pi whatever curve is chosen.
GridRanges cones::ranges() { return {-mathlib::kPi, mathlib::kPi, -mathlib::kPi, mathlib::kPi}; }

GridEvaluator cones::evaluator()
{
    const int entry = curve_entry(nmc->currentText().toStdString());
    if (entry == 0) {
        m_curve.reset();
        return {};
    }
    // A new SectionCurve is built at each evaluator call with the cone option's current state. The
    // returned lambda and frameStep share it through m_curve, so the surface and the plane's
    // points come from the same curve.
    m_curve = std::make_shared<SectionCurve>(entry, o[0]->isChecked());
    return [curve = m_curve](double u, double v, GridPoint& p) { (*curve)(u, v, p); };
}

void cones::frameStep()
{
    vue_3d::frameStep();
    // The plane and points are appended after the base frame's surface, with the bar values read
    // at this frame.
    if (m_curve)
        add_plane_and_points(*m_curve, plx->value(), ply->value(), plz->value(), m_scene);
}

}  // namespace viewer3d
