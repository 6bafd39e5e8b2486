/*
 * Builds the triangle-geometry window: a canvas where the points A, B, C and P (Simson) are
 * dragged with the mouse, eight option boxes choosing which constructions show, and labels reading
 * out the measures. A drag moves one point's stored centre and calls tract. tract has
 * graphics::tract recompute the figure into m_figure, copies its readout texts and repaints.
 * Painting rebuilds the canvas's line and shape lists from m_figure, filtered by the shown-flags
 * that refreshOptions sets from the ticked boxes. Points are kept as centres in m_points, and each
 * marker's top-left corner sits 50 twips up and left of its centre.
 */
#include "graphics/ui/dessins.h"

#include <QCheckBox>
#include <QFont>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVariant>

#include "platform/ui/canvas.h"
#include "platform/ui/qt_helpers.h"

namespace graphics {

namespace {

// Client area in twips, the unit every position on this window is given in; the canvas covers it
// whole.
constexpr int kClientWidth = 11640, kClientHeight = 8520;
constexpr platform::VbColour kBackColour = 0xC0E0FF;
// A marker is a 105-twip disc whose corner is 50 twips left of and above its point. A click hits
// within 100 twips right of and below that corner, a little less than the disc.
constexpr double kMarkerSize = 105;
constexpr double kHitBox = 100;
constexpr double kLabelRise = 300;

// Design corners of the markers of A, B, C and P.
constexpr Pt kDesignCorners[4] = {{4680, 3300}, {3300, 7980}, {7140, 5760}, {180, 7860}};

// Caption and twip place of each option box; a box's index in this table is the option number
// passed to optionElements.
struct OptionPlace {
    const char* caption;
    int left, top, width;
};
constexpr OptionPlace kOptions[kTriangleOptions] = {
    {"Hauteurs", 1020, 60, 2300},
    {"Médianes", 1020, 300, 2300},
    {"Médiatrices", 3420, 60, 2300},
    {"Droite et Cercle d'Euler", 3420, 300, 2400},
    {"Bissectrices", 1020, 540, 2300},
    {"Symédianes et Lemoine", 5940, 60, 2580},
    {"Droite de Simson", 3420, 540, 2300},
    {"Point de Fermat", 5940, 420, 2580},
};

// Tops of the readout labels tpos, one for each text in m_figure.tpos.
constexpr int kReadoutTops[kReadouts] = {180, 420, 660, 960, 1200, 1440, 1740, 1980, 2220, 2580, 2880, 3180};

struct FixedLabel {
    int index;
    const char* caption;
    int top;
};
// Captions of six of the lmo labels, found by their index in lmo; their tops match readouts 0, 3,
// 6, 9, 10 and 11, so each caption stands left of its value.
constexpr FixedLabel kReadoutCaptions[] = {
    {27, "Angle A", 180}, {29, "Angle B", 960}, {28, "Angle C", 1740},
    {32, "AB = ", 2580},  {31, "AC = ", 2880},  {30, "BC = ", 3180},
};

// Border colour of each pool circle; any other index gets 0.
platform::VbColour circleColour(int i)
{
    switch (i) {
    case kNinePointCircle: return 0xC00000;
    case kCircumcircle: return 0x4080;
    case kIncircle: return 0x8000;
    default: return 0;
    }
}

// Picture on Command3: a filled triangle with a dot at each vertex, on a transparent 24-pixel
// square.
QIcon panelIcon()
{
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(255, 224, 192));
    p.drawPolygon(QPolygonF({QPointF(12, 2.5), QPointF(2.5, 21.5), QPointF(21.5, 21.5)}));
    p.setBrush(Qt::black);
    for (const QPointF& v : {QPointF(12, 2.5), QPointF(2.5, 21.5), QPointF(21.5, 21.5)})
        p.drawEllipse(v, 2, 2);
    return QIcon(pixmap);
}

}  // namespace

dessins::dessins(QWidget* parent)
    : shell::ToolWindow(QStringLiteral("dessins"), QStringLiteral("Géométrie du Triangle"), {}, parent)
{
    setFixedSize(platform::twipsToPixels(kClientWidth), platform::twipsToPixels(kClientHeight));

    // Mouse tracking sends moves with no button held; mouseMove ignores them unless a point has
    // been picked.
    surface = new platform::Canvas(this);
    surface->setObjectName(QStringLiteral("surface"));
    surface->setBorder(false);
    surface->setMouseTracking(true);
    platform::setGeometryTwips(surface, 0, 0, kClientWidth, kClientHeight);
    surface->setBackColour(kBackColour);
    // Bold 8.25-point font for the letters printed by the markers.
    QFont labelFont = surface->font();
    labelFont.setBold(true);
    labelFont.setPointSizeF(8.25);
    surface->setFont(labelFont);

    auto* shape1 = new QFrame(this);
    shape1->setObjectName(QStringLiteral("Shape1"));
    shape1->setFrameShape(QFrame::Box);
    shape1->setStyleSheet(QStringLiteral("QFrame#Shape1 { border: 1px solid black; background: transparent; }"));
    platform::setGeometryTwips(shape1, 1005, 45, 7605, 765);
    for (int i = 0; i < kTriangleOptions; ++i) {
        const OptionPlace& o = kOptions[i];
        auto* box = new QCheckBox(QString::fromUtf8(o.caption), this);
        box->setObjectName(QStringLiteral("choix"));
        box->setProperty("index", i);
        platform::setGeometryTwips(box, o.left, o.top, o.width, 255);
        // On the state: a tick set by the keyboard or an accessibility tool redraws too.
        connect(box, &QCheckBox::toggled, this, &dessins::refreshOptions);
        choix[static_cast<std::size_t>(i)] = box;
    }
    Label1 = new QLabel(QStringLiteral("Faites bouger les points A, B, C, P (Simson) avec la souris"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setStyleSheet(QStringLiteral("color: #C00000;"));
    platform::setGeometryTwips(Label1, 1020, 840, 7400, 255);

    Command3 = new QPushButton(this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setIcon(panelIcon());
    platform::explainPicture(Command3, QStringLiteral("Plus d'options"));
    Command3->setIconSize(QSize(24, 24));
    platform::setGeometryTwips(Command3, 180, 120, 600, 450);
    Command4 = new QPushButton(QStringLiteral("OFF"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    platform::setGeometryTwips(Command4, 8700, 120, 555, 300);

    // All 33 lmo labels are created here; only those named in kReadoutCaptions get a caption and a
    // place.
    for (int i = 0; i < 33; ++i) {
        lmo[static_cast<std::size_t>(i)] = new QLabel(this);
        lmo[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("lmo"));
        lmo[static_cast<std::size_t>(i)]->setProperty("index", i);
    }
    for (const FixedLabel& l : kReadoutCaptions) {
        QLabel* label = lmo[static_cast<std::size_t>(l.index)];
        label->setText(QString::fromUtf8(l.caption));
        platform::setGeometryTwips(label, 9480, l.top, 990, 255);
    }
    for (int i = 0; i < kReadouts; ++i) {
        auto* t = new QLabel(this);
        t->setObjectName(QStringLiteral("tpos"));
        t->setProperty("tag", QStringLiteral("non"));  // measures
        t->setProperty("index", i);
        platform::setGeometryTwips(t, 10500, kReadoutTops[i], 1095, 255);
        tpos[static_cast<std::size_t>(i)] = t;
    }

    // Both builders run before the inputs of pmore are tied to Command3 and before the click
    // handler moves pmore, so pmore must exist once they return.
    buildDigits();
    buildPanel();
    // The triangle's boxes stand on the panel Command3 opens.
    for (platform::InputDeclaration* d : platform::declaredInputs(pmore))
        d->shownBy(Command3);

    connect(Command3, &QPushButton::clicked, this, [this] {
        pmore->move(platform::twipsToPixels(1140), platform::twipsToPixels(1440));  // its size fits its captions
        pmore->show();
        pmore->raise();
    });
    connect(Command4, &QPushButton::clicked, this, &dessins::unload);
    connect(surface, &platform::Canvas::mouseDown, this, [this](int, int, double x, double y) { mouseDown(x, y); });
    connect(surface, &platform::Canvas::mouseMove, this, [this](int, int, double x, double y) { mouseMove(x, y); });
    // Releasing the button ends the drag.
    connect(surface, &platform::Canvas::mouseUp, this, [this] { point_deplace = kNoPoint; });

    // Load: the design triangle, P pulled onto its circumcircle.
    for (int k = 0; k < 4; ++k)
        m_points[static_cast<std::size_t>(k)] = {kDesignCorners[k].x + 50, kDesignCorners[k].y + 50};
    tract();
    // Cleared after the first tract so that no drag is under way when the window opens.
    point_deplace = kNoPoint;
}

// Top-left corner of a point's marker, 50 twips up and left of its centre. Point numbers start at
// 1, hence point − 1; setMarkerCorner undoes the shift.
Pt dessins::markerCorner(int point) const
{
    const Pt& c = m_points[static_cast<std::size_t>(point - 1)];
    return {c.x - 50, c.y - 50};
}

void dessins::setMarkerCorner(int point, Pt corner)
{
    m_points[static_cast<std::size_t>(point - 1)] = {corner.x + 50, corner.y + 50};
}

// occupe stays true through the recompute, so mouse moves that arrive meanwhile are dropped.
// m_drawn lets paintFigure draw. P is read back from the figure, so the next drag of P starts from
// where tract placed it.
void dessins::tract()
{
    occupe = true;
    m_drawn = true;
    graphics::tract(m_figure, m_points[0], m_points[1], m_points[2], m_points[3], platform::decimalSeparator());
    m_points[3] = m_figure.P;
    for (int i = 0; i < kReadouts; ++i)
        tpos[static_cast<std::size_t>(i)]->setText(QString::fromStdString(m_figure.tpos[static_cast<std::size_t>(i)]));
    paintFigure();
    occupe = false;
}

// Picks the point whose hit box holds (x, y). When none does, point_deplace keeps its value, which
// mouseUp has reset to kNoPoint.
void dessins::mouseDown(double x, double y)
{
    // The later point wins where markers overlap; P counts while hidden too.
    for (int point = kPointA; point <= kPointP; ++point) {
        const Pt corner = markerCorner(point);
        if (corner.x <= x && x <= corner.x + kHitBox && corner.y <= y && y <= corner.y + kHitBox)
            point_deplace = point;
    }
}

void dessins::mouseMove(double x, double y)
{
    if (point_deplace == kNoPoint || occupe)
        return;
    // The cursor becomes the marker's top-left corner, so the point's centre lands 50 twips right
    // of and below it.
    setMarkerCorner(point_deplace, {x, y});
    tract();
}

// Every flag starts false, then each ticked option ORs in what it shows. An element stays shown
// while any ticked option asks for it: if two ticked options share a line, unticking one keeps the
// line. npi is hidden at every change.
void dessins::refreshOptions()
{
    npi->hide();
    m_lineShown.fill(false);
    m_pointShown.fill(false);
    m_labelShown.fill(false);
    m_circleShown.fill(false);
    m_pShown = false;
    for (int o = 0; o < kTriangleOptions; ++o) {
        if (!choix[static_cast<std::size_t>(o)]->isChecked())
            continue;
        const OptionElements& e = optionElements(o);
        for (int i = 0; i < kPoolLines; ++i)
            m_lineShown[static_cast<std::size_t>(i)] |= e.lines[static_cast<std::size_t>(i)];
        for (int i = 0; i < kPoolPoints; ++i) {
            m_pointShown[static_cast<std::size_t>(i)] |= e.points[static_cast<std::size_t>(i)];
            m_labelShown[static_cast<std::size_t>(i)] |= e.labels[static_cast<std::size_t>(i)];
        }
        for (int i = 0; i < kPoolCircles; ++i)
            m_circleShown[static_cast<std::size_t>(i)] |= e.circles[static_cast<std::size_t>(i)];
        m_pShown |= e.pointP;
    }
    paintFigure();
}

void dessins::paintFigure()
{
    using platform::LineElement;
    using platform::LineStyle;
    std::vector<LineElement> lines;
    const auto segment = [&](Pt from, Pt to, platform::VbColour colour, LineStyle style, int width) {
        lines.push_back(LineElement{from.x, from.y, to.x, to.y, colour, style, width, true});
    };
    // The three sides of ABC are drawn whatever the options.
    segment(m_points[0], m_points[1], 0, LineStyle::Solid, 1);  // da
    segment(m_points[1], m_points[2], 0, LineStyle::Solid, 1);  // db
    segment(m_points[2], m_points[0], 0, LineStyle::Solid, 1);  // dc
    for (int i = 0; i < kPoolLines; ++i) {
        const auto& s = m_figure.dl[static_cast<std::size_t>(i)];
        if (!s || !m_lineShown[static_cast<std::size_t>(i)])
            continue;
        // Simson lines and the Euler line are drawn at width 2; lines kApexAB1 to kApexCA2 are
        // dotted; the rest are solid and thin.
        if (i == kSimson1 || i == kSimson2)
            segment(s->from, s->to, 0xFF, LineStyle::Solid, 2);
        else if (i == kEulerLine)
            segment(s->from, s->to, 192, LineStyle::Solid, 2);
        else if (i >= kApexAB1 && i <= kApexCA2)
            segment(s->from, s->to, 0, LineStyle::Dot, 1);
        else
            segment(s->from, s->to, 0, LineStyle::Solid, 1);
    }

    std::vector<platform::ShapeElement> shapes;
    const auto marker = [&](Pt centre) {
        platform::ShapeElement m;
        m.kind = platform::ShapeElement::Circle;
        m.left = centre.x - 50;
        m.top = centre.y - 50;
        m.width = m.height = kMarkerSize;
        m.fillStyle = platform::FillStyle::Solid;
        m.fillColour = 0;
        shapes.push_back(m);
    };
    // Each shown circle becomes its bounding square, twice the radius wide, with only its border
    // colour set here.
    for (int i = 0; i < kPoolCircles; ++i) {
        const auto& c = m_figure.cl[static_cast<std::size_t>(i)];
        if (!c || !m_circleShown[static_cast<std::size_t>(i)])
            continue;
        platform::ShapeElement e;
        e.kind = platform::ShapeElement::Circle;
        e.left = c->centre.x - c->radius;
        e.top = c->centre.y - c->radius;
        e.width = e.height = 2 * c->radius;
        e.borderColour = circleColour(i);
        shapes.push_back(e);
    }
    // Markers of A, B and C are always drawn; P's only when a ticked option shows P.
    for (int k = 0; k < 3; ++k)
        marker(m_points[static_cast<std::size_t>(k)]);
    if (m_pShown)
        marker(m_points[3]);
    for (int i = 0; i < kPoolPoints; ++i)
        if (m_figure.pl[static_cast<std::size_t>(i)] && m_pointShown[static_cast<std::size_t>(i)])
            marker(*m_figure.pl[static_cast<std::size_t>(i)]);

    // Labels stand at the marker's left, 300 twips above its top.
    surface->cls();
    // When no triangle has been drawn, the elements built above are dropped and the canvas lists
    // are emptied.
    if (!m_drawn) {
        // No triangle: no lines, markers or letters of an earlier one.
        surface->setLineElements({});
        surface->setShapeElements({});
        return;
    }
    // print starts at the current position set just before it, so each letter's place is the
    // marker's left edge, kLabelRise above its top.
    const auto label = [&](Pt centre, const char* text) {
        surface->setCurrent(centre.x - 50, centre.y - 50 - kLabelRise);
        surface->print(QString::fromUtf8(text), false);
    };
    label(m_points[0], "A");
    label(m_points[1], "B");
    label(m_points[2], "C");
    if (m_pShown)
        label(m_points[3], "P");
    // Pool points whose label text is empty print no letter even when their label is shown.
    for (int i = 0; i < kPoolPoints; ++i)
        if (m_figure.pl[static_cast<std::size_t>(i)] && m_labelShown[static_cast<std::size_t>(i)] && *poolLabel(i))
            label(*m_figure.pl[static_cast<std::size_t>(i)], poolLabel(i));
    // The lists are handed to the canvas only after cls and the labels.
    surface->setLineElements(std::move(lines));
    surface->setShapeElements(std::move(shapes));
}

}  // namespace graphics
