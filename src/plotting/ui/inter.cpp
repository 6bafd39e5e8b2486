#include "plotting/ui/inter.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextOption>
#include <QVBoxLayout>

#include "platform/numtext.h"
#include "platform/ui/canvas.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/write_input.h"
#include "plotting/bezier.h"
#include "plotting/ui/histo.h"
#include "platform/uniform_source.h"
#include "shell/ui/forms.h"

namespace plotting {

namespace {

// The drawing area and the markers, in twips. A marker's point lies 50 twips right of and
// below its corner; a press within 100 twips of the corner grabs it.
constexpr int kAreaWidth = 10635;
constexpr int kAreaHeight = 8295;
constexpr double kMarkerSize = 105;
constexpr double kCentre = 50;
constexpr double kGrab = 100;
using platform::kBlack;
using platform::kRed;

using platform::namedButton;
QPlainTextEdit* list(const char* name, QWidget* parent)
{
    auto* t = new QPlainTextEdit(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setFixedHeight(60);
    t->setWordWrapMode(QTextOption::WrapAnywhere);
    return t;
}

}  // namespace

inter::inter(QWidget* parent)
    : ToolWindow(QStringLiteral("inter"), QStringLiteral("Courbes Barycentriques"), shell::FormFlag::None, parent),
      m_random(std::make_unique<platform::UniformSource>(platform::clockSeed(), platform::clockSeed))
{
    Picture1 = new platform::Canvas(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedSize(platform::twipsToPixels(kAreaWidth), platform::twipsToPixels(kAreaHeight));
    Picture1->setBackColour(0xFFFFFF);
    Picture1->setCursor(Qt::CrossCursor);
    for (int i = 0; i < 4; ++i) {
        auto* b = new QLineEdit(this);
        b->setObjectName(QStringLiteral("l"));
        b->setProperty("index", i);
        b->setFixedWidth(80);
        l[static_cast<std::size_t>(i)] = b;
    }
    lnbp = new QLabel(QStringLiteral("1"), this);
    lnbp->setObjectName(QStringLiteral("lnbp"));
    xt = list("xt", this);
    yt = list("yt", this);
    Command1 = namedButton("Command1", QStringLiteral("Ajout Point"), this);
    Command1->setMinimumWidth(shell::caption_width(Command1, Command1->text()));
    Command2 = namedButton("Command2", QStringLiteral("CLS"), this);
    Command3 = namedButton("Command3", QStringLiteral("Ok"), this);
    Command4 = namedButton("Command4", QStringLiteral("Histo"), this);
    Command5 = namedButton("Command5", QStringLiteral("Copier"), this);
    Command6 = namedButton("Command6", QStringLiteral("Histo"), this);
    Command7 = namedButton("Command7", QStringLiteral("Copier"), this);

    auto* side = new QGridLayout();
    int row = 0;
    side->addWidget(Command1, row, 0);
    side->addWidget(lnbp, row++, 1);
    side->addWidget(Command2, row, 0);
    side->addWidget(Command3, row++, 1);
    auto* scale = new QLabel(QStringLiteral("Échelle"), this);
    platform::roomForAccents(scale);
    side->addWidget(scale, row++, 0, 1, 2);
    for (int i = 0; i < 4; ++i) {
        if (i == 2)
            side->addWidget(new QLabel(QStringLiteral("Point"), this), row++, 0, 1, 2);
        side->addWidget(new QLabel(i % 2 == 0 ? QStringLiteral("X") : QStringLiteral("Y"), this), row, 0);
        side->addWidget(l[static_cast<std::size_t>(i)], row++, 1);
    }
    side->setRowStretch(row, 1);

    auto* top = new QHBoxLayout();
    top->addWidget(Picture1);
    top->addLayout(side);

    auto* lists = new QGridLayout();
    lists->addWidget(new QLabel(QStringLiteral("X"), this), 0, 0);
    lists->addWidget(xt, 0, 1);
    lists->addWidget(Command4, 0, 2);
    lists->addWidget(Command5, 0, 3);
    lists->addWidget(new QLabel(QStringLiteral("Y"), this), 1, 0);
    lists->addWidget(yt, 1, 1);
    lists->addWidget(Command6, 1, 2);
    lists->addWidget(Command7, 1, 3);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(lists);

    // The area's width and height in its own units; the place of a marker, and the curve's
    // coordinates, are answers the program writes.
    const platform::Domain size{0, 1e15, true, false, false};  // units that stay finite on screen
    platform::declareInput(l[0], platform::InputRule::real(size));
    platform::declareInput(l[1], platform::InputRule::real(size));
    platform::declareAnswerBoxes({l[2], l[3], xt, yt});
    // The place of the marker shown: typing there moved nothing (only the drag writes it), and
    // a place stored at the last closing is no marker's.
    for (QLineEdit* place : {l[2], l[3]}) {
        place->setReadOnly(true);
        place->setProperty("norestore", true);
    }

    connect(Command1, &QPushButton::clicked, this, &inter::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &inter::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &inter::trace_bezier);
    connect(Command4, &QPushButton::clicked, this, [this] { histo_Click(true); });
    connect(Command6, &QPushButton::clicked, this, [this] { histo_Click(false); });
    connect(Command5, &QPushButton::clicked, this, [this] { copier_Click(true); });
    connect(Command7, &QPushButton::clicked, this, [this] { copier_Click(false); });
    connect(Picture1, &platform::Canvas::mouseDown, this, [this](int, int, double x, double y) { mouseDown(x, y); });
    connect(Picture1, &platform::Canvas::mouseMove, this, [this](int, int, double x, double y) { mouseMove(x, y); });
    connect(Picture1, &platform::Canvas::mouseUp, this, [this](int, int, double, double) { mouseUp(); });

    // Load: the area's size and the first marker's centre in the boxes.
    m_markers[0] = QPointF(240, 240);
    platform::writeInputs({{l[0], platform::fmt(Picture1->scaleWidth(), true)},
                           {l[1], platform::fmt(Picture1->scaleHeight(), true)}});
    showPlace(0);
    for (int i = 0; i < 2; ++i)
        connect(l[static_cast<std::size_t>(i)], &QLineEdit::textChanged, this, [this, i] { l_Change(i); });
    for (int i = 2; i < 4; ++i)
        connect(l[static_cast<std::size_t>(i)], &QLineEdit::textChanged, this, [this, i] { placeChanged(i); });
    showMarkers();
}

inter::~inter() = default;

QPointF inter::toUnits(QPointF twips) const
{
    return Picture1->fromPixels(twips / platform::kTwipsPerPixel);
}

QPointF inter::toTwips(QPointF units) const
{
    return Picture1->toPixels(units.x(), units.y()) * platform::kTwipsPerPixel;
}

QPointF inter::centre(int i) const
{
    return toUnits(m_markers[static_cast<std::size_t>(i)] + QPointF(kCentre, kCentre));
}

void inter::showMarkers()
{
    std::vector<platform::ShapeElement> shapes;
    for (int i = 0; i < m_count; ++i) {
        const QPointF corner = m_markers[static_cast<std::size_t>(i)];
        const QPointF a = toUnits(corner);
        const QPointF b = toUnits(corner + QPointF(kMarkerSize, kMarkerSize));
        platform::ShapeElement s;
        s.kind = platform::ShapeElement::Circle;
        s.left = std::min(a.x(), b.x());
        s.top = std::min(a.y(), b.y());
        s.width = std::abs(b.x() - a.x());
        s.height = std::abs(b.y() - a.y());
        s.borderColour = platform::vbRgb(0, 0, 192);
        s.fillStyle = platform::FillStyle::Solid;
        s.fillColour = i == 0 ? platform::vbRgb(0, 160, 0) : platform::vbRgb(0, 0, 255);
        shapes.push_back(s);
    }
    Picture1->setShapeElements(std::move(shapes));
}

void inter::showPlace(int i)
{
    m_placeShown = i;
    const QPointF c = centre(i);
    m_writingPlace = true;
    l[2]->setText(platform::fmt(c.x(), true));
    l[3]->setText(platform::fmt(c.y(), true));
    m_writingPlace = false;
}

void inter::placeChanged(int index)
{
    // The place boxes show a marker's centre; only while a marker is dragged does a number
    // written there move it (a text that is not a number moves nothing).
    if (m_writingPlace || m_grabbed < 0)
        return;
    const auto v = platform::readNumber(l[static_cast<std::size_t>(index)]->text().toStdString());
    if (!v)
        return;
    QPointF c = centre(m_grabbed);
    (index == 2 ? c.rx() : c.ry()) = *v;
    m_markers[static_cast<std::size_t>(m_grabbed)] = toTwips(c) - QPointF(kCentre, kCentre);
    showMarkers();
}

void inter::l_Change(int index)
{
    // The width (0) or height (1) of the area in its own units; the markers stay where they
    // are on screen and their place, the curve and its lists follow the new units. A size
    // that is not a number above 0 leaves the units as they were and shows no place or curve.
    const auto v = platform::readInput(l[static_cast<std::size_t>(index)]);
    if (!v) {
        platform::clearAnswers({l[2], l[3], xt, yt, Picture1});
        return;
    }
    const bool done = index == 0
        ? Picture1->setUserScale(Picture1->scaleLeft(), Picture1->scaleTop(), *v, Picture1->scaleHeight())
        : Picture1->setUserScale(Picture1->scaleLeft(), Picture1->scaleTop(), Picture1->scaleWidth(), *v);
    if (!done)
        return;
    showMarkers();
    showPlace(m_placeShown);
    if (m_count > 1)
        trace_bezier();
}

void inter::mouseDown(double x, double y)
{
    m_grabbed = -1;
    const QPointF at = toTwips(QPointF(x, y));
    for (int i = 0; i < m_count; ++i) {
        const QPointF c = m_markers[static_cast<std::size_t>(i)];
        if (at.x() >= c.x() && at.x() <= c.x() + kGrab && at.y() >= c.y() && at.y() <= c.y() + kGrab)
            m_grabbed = i;
    }
}

void inter::mouseMove(double x, double y)
{
    if (m_grabbed < 0)
        return;
    // The marker's corner jumps to the pointer.
    m_markers[static_cast<std::size_t>(m_grabbed)] = toTwips(QPointF(x, y));
    showMarkers();
    showPlace(m_grabbed);
}

void inter::mouseUp()
{
    m_grabbed = -1;
    trace_bezier();
}

void inter::trace_bezier()
{
    // The lists are the curve of the points shown: none for a single point.
    Picture1->cls();
    if (m_count < 2) {
        platform::clearAnswers({xt, yt});
        return;
    }
    std::vector<std::pair<double, double>> centres;
    for (int i = 0; i < m_count; ++i) {
        const QPointF c = centre(i);
        centres.emplace_back(c.x(), c.y());
    }
    for (int i = 1; i < m_count; ++i)
        Picture1->line(centres[static_cast<std::size_t>(i - 1)].first, centres[static_cast<std::size_t>(i - 1)].second,
                       centres[static_cast<std::size_t>(i)].first, centres[static_cast<std::size_t>(i)].second, kBlack);
    Picture1->point(centres[0].first, centres[0].second, kBlack);

    // A point whose coordinate no 16-bit integer holds (units of an area 100 000 wide): no
    // curve, rather than the curve of the other points.
    const auto control = controlPoints(centres);
    const std::vector<IntPoint> curve = control ? bezierCurve(*control) : std::vector<IntPoint>{};
    if (curve.empty()) {
        platform::clearAnswers({xt, yt});
        return;
    }
    Picture1->setDrawWidth(2);
    for (const IntPoint& p : curve)
        Picture1->lineTo(p.x, p.y, kRed);
    Picture1->setDrawWidth(1);
    xt->setPlainText(QString::fromStdString(coordinateList(curve, true)));
    yt->setPlainText(QString::fromStdString(coordinateList(curve, false)));
}

void inter::Command1_Click()
{
    if (m_count >= kMaxControlPoints)
        return;
    m_random->reseed();
    const QSize outer = Picture1->outerSize() * platform::kTwipsPerPixel;
    const double u = m_random->next();
    const double v = m_random->next();
    m_markers[static_cast<std::size_t>(m_count)] = QPointF(u * (outer.width() - kGrab), v * (outer.height() - kGrab));
    ++m_count;
    showMarkers();
    trace_bezier();
    lnbp->setText(QString::number(m_count));
}

void inter::Command2_Click()
{
    Picture1->cls();
    platform::clearAnswers({xt, yt});  // no curve of the points taken away
    m_count = 1;
    showMarkers();
    lnbp->setText(QStringLiteral("1"));
}

void inter::histo_Click(bool xs) { histo::analyse_list((xs ? xt : yt)->toPlainText()); }

void inter::copier_Click(bool xs) { QApplication::clipboard()->setText((xs ? xt : yt)->toPlainText()); }

}  // namespace plotting
