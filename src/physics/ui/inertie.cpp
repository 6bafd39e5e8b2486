/*
 * Builds a window for the cross-section calculator: seven small clickable pictures of the shapes,
 * one large picture, four input rows and six result boxes. selectShape stores the chosen shape in
 * m_shape, clears the results, redraws the large picture, and relabels or hides the input rows
 * from sectionInputs. compute reads the rows that are shown, passes them with the current result
 * texts to computeSection, and writes the texts back. The shape is restored from the "choix"
 * setting when the window is built and saved in onUnload. drawShape renders a SectionFigure
 * plainly for the small pictures and with centroid and labels for the large one.
 */
#include "physics/ui/inertie.h"

#include <cmath>

#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "physics/section_figure.h"
#include "physics/section_inertia.h"
#include "physics/ui/calc_panel.h"
#include "platform/ui/canvas.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"
#include "shell/ui/app_state.h"

namespace physics {

namespace {

constexpr platform::VbColour kOutline = 0x800000;   // dark blue
constexpr platform::VbColour kAxis = 0x0000C0;      // red
// Colour of every segment that is not an axis, meaning extension and dimension lines alike, and of
// the dimension arrowheads.
constexpr platform::VbColour kSectionDimension = 0x404040;

// The "index" property is set only for a non-negative index. Several captions share the name
// "Label1" and are told apart by it.
QLabel* label(const QString& name, const QString& text, int index = -1)
{
    auto* lb = new QLabel(text);
    lb->setObjectName(name);
    if (index >= 0)
        lb->setProperty("index", index);
    return lb;
}

// Same naming and index rule as label, with a minimum width of 150 so the numbers fit.
QLineEdit* box(const QString& name, int index = -1)
{
    auto* b = new QLineEdit();
    b->setObjectName(name);
    if (index >= 0)
        b->setProperty("index", index);
    b->setMinimumWidth(150);
    return b;
}


}  // namespace

inertie::inertie(QWidget* parent)
    : shell::ToolWindow(QStringLiteral("inertie"), QStringLiteral("Inertie des Sections droites"), shell::FormFlag::None,
                        parent)
{
    auto* shapes = new QHBoxLayout();
    // Canvases 0..6 are 64×64 pictures in the top row, and a mouse-down on one selects its shape.
    // Canvas 7 is the 300×300 picture, which is placed later in the middle layout rather than in
    // this row.
    for (int k = 0; k < 8; ++k) {
        auto* c = new platform::Canvas();
        c->setObjectName(QStringLiteral("isec"));
        c->setProperty("index", k);
        c->setBackColour(0xFFFFFF);
        if (k < 7) {
            c->setFixedSize(64, 64);
            c->setCursor(Qt::PointingHandCursor);
            connect(c, &platform::Canvas::mouseDown, this, [this, k] { selectShape(k); });
            shapes->addWidget(c);
        } else {
            c->setFixedSize(300, 300);
        }
        isec[static_cast<std::size_t>(k)] = c;
    }
    shapes->addStretch();

    auto* separ = new QFrame();
    separ->setObjectName(QStringLiteral("separ"));
    separ->setFrameShape(QFrame::StyledPanel);
    auto* inputs = new QGridLayout(separ);
    auto* heading = label(QStringLiteral("Label11"), QStringLiteral("Entrées"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    inputs->addWidget(heading, 0, 0, 1, 3);
    // Each row k sits at grid row k+1 under the heading. Its box is first declared with the
    // circle's rule, and selectShape swaps in the chosen shape's rule.
    for (int k = 0; k < 4; ++k) {
        const auto i = static_cast<std::size_t>(k);
        l[i] = label(QStringLiteral("l"), QString(), k);
        e[i] = box(QStringLiteral("e"), k);
        // The rows past the circle's diameter show with the other shapes, which their test
        // chooses in turn. The fourth is a web, which fits between the flanges' ends.
        platform::declareInput(e[i], sectionInputs(kCircle)[i].rule)->coveredBy("EveryChoiceTest.EverySectionShape");
        if (k == 3)
            platform::declarationOf(e[i])->noAnswerAt(platform::Edge::Grouped);
        u[i] = label(QStringLiteral("u"), QString(), k);
        inputs->addWidget(l[i], k + 1, 0);
        inputs->addWidget(e[i], k + 1, 1);
        inputs->addWidget(u[i], k + 1, 2);
    }
    inputs->setColumnMinimumWidth(0, 190);
    inputs->setColumnMinimumWidth(2, 40);

    auto* Picture2 = new QFrame();
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setFrameShape(QFrame::StyledPanel);
    auto* results = new QGridLayout(Picture2);
    auto* heading2 = label(QStringLiteral("Label12"), QStringLiteral("Résultats"));
    heading2->setFont(bold);
    results->addWidget(heading2, 0, 0, 1, 3);
    s = box(QStringLiteral("s"));
    xc = box(QStringLiteral("xc"));
    yc = box(QStringLiteral("yc"));
    ix = box(QStringLiteral("ix"));
    iy = box(QStringLiteral("iy"));
    iz = box(QStringLiteral("iz"));
    // Caption and unit pairs for each result box: entry 2r is the caption and 2r+1 is the unit.
    // These also give the labels their indexes 0..11, after the two group headings 12 and 13.
    const char* const names[] = {"A", "mm2", "Xc", "mm", "Yc", "mm", "Ixx'", "mm4", "Iyy'", "mm4", "Izz'", "mm4"};
    QLineEdit* const boxes[] = {s, xc, yc, ix, iy, iz};
    results->addWidget(label(QStringLiteral("Label1"), QStringLiteral("Aire et Centre d'inertie"), 12), 1, 0, 1, 3);
    results->addWidget(label(QStringLiteral("Label1"), QStringLiteral("Moments d'inertie"), 13), 5, 0, 1, 3);
    for (int r = 0; r < 6; ++r) {
        // Rows skip the second group heading at row 5. r = 0..2 land on rows 2..4 under "Aire et
        // Centre d'inertie", and r = 3..5 land on rows 6..8, so r = 3 (Ixx') goes to row 6.
        const int row = r < 3 ? r + 2 : r + 3;
        results->addWidget(label(QStringLiteral("Label1"), QString::fromUtf8(names[2 * r]), 2 * r), row, 0);
        results->addWidget(boxes[r], row, 1);
        results->addWidget(label(QStringLiteral("Label1"), QString::fromUtf8(names[2 * r + 1]), 2 * r + 1), row, 2);
    }

    Command1 = new QPushButton(QStringLiteral("Ok"));
    Command1->setObjectName(QStringLiteral("Command1"));
    // Registers the six boxes as answers and ties Command1 to the four inputs it computes from.
    platform::declareAnswerBoxes({s, xc, yc, ix, iy, iz});
    platform::computedBy(Command1, {e[0], e[1], e[2], e[3]});

    auto* right = new QVBoxLayout();
    right->addWidget(separ);
    right->addWidget(Picture2);
    auto* okRow = new QHBoxLayout();
    okRow->addStretch();
    okRow->addWidget(Command1);
    right->addLayout(okRow);
    right->addStretch();
    auto* middle = new QHBoxLayout();
    middle->addWidget(isec[7], 0, Qt::AlignTop);
    middle->addLayout(right);
    auto* main = new QVBoxLayout(this);
    main->addLayout(shapes);
    main->addLayout(middle);

    connect(Command1, &QPushButton::clicked, this, &inertie::compute);

    // The small pictures are drawn once here without details, because selectShape only ever
    // redraws the large one.
    for (int k = 0; k < 7; ++k)
        drawShape(isec[static_cast<std::size_t>(k)], k, false);
    // The stored shape; a value outside 0..6 (a damaged setting) shows the circle.
    const double stored = shell::get_param_num(QStringLiteral("inertie"), QStringLiteral("choix"), 0);
    // A non-finite value becomes 0. lround rounds halves away from zero, so a stored 2.5 selects
    // shape 3.
    const long k = std::isfinite(stored) ? std::lround(stored) : 0;
    selectShape(k >= 0 && k < kSectionShapeCount ? static_cast<int>(k) : 0);
}

void inertie::selectShape(int k)
{
    // Any k outside 0..kSectionShapeCount-1 leaves shape, results and rows unchanged.
    if (k < 0 || k >= kSectionShapeCount)
        return;
    m_shape = k;
    // The results of the shape before are no answer to this one.
    platform::clearAnswers({s, xc, yc, ix, iy, iz});
    drawShape(isec[7], k, true);
    const auto inputs = sectionInputs(k);
    for (std::size_t i = 0; i < 4; ++i) {
        // An empty caption marks a row this shape does not use: its caption and unit are blanked
        // and its box hidden. The rule is still changed, so a hidden box carries the new shape's
        // declaration.
        const bool used = *inputs[i].caption != '\0';
        l[i]->setText(used ? shell::traduit(this, QString::fromUtf8(inputs[i].caption)) : QString());
        u[i]->setText(used ? shell::traduit(this, QString::fromUtf8(inputs[i].unit)) : QString());
        e[i]->setVisible(used);
        platform::declarationOf(e[i])->changeRule(inputs[i].rule);
    }
}

void inertie::compute()
{
    // The rows the shape uses, read under their declarations: one refused answers nothing.
    std::array<std::string, 4> in;
    // Rows the shape does not use are skipped and keep an empty string in `in`. The first used row
    // whose text is refused clears every result and stops, so no partial answer is written.
    const auto used = sectionInputs(m_shape);
    for (std::size_t i = 0; i < 4; ++i) {
        if (*used[i].caption == '\0')
            continue;
        const auto value = inputText(e[i]);
        if (!value) {
            platform::clearAnswers({s, xc, yc, ix, iy, iz});
            return;
        }
        in[i] = *value;
    }
    QLineEdit* const boxes[] = {s, xc, yc, ix, iy, iz};
    // The current result texts go in and come back, in the order s, xc, yc, ix, iy, iz, so
    // computeSection decides what each box ends up holding.
    SectionTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = boxes[i]->text().toStdString();
    computeSection(m_shape, in, texts, platform::decimalSeparator());
    for (std::size_t i = 0; i < texts.size(); ++i)
        boxes[i]->setText(QString::fromStdString(texts[i]));
}

void inertie::onUnload()
{
    // Read back by the constructor, which falls back to the circle if the value is out of range.
    shell::set_param(QStringLiteral("inertie"), QStringLiteral("choix"), QString::number(m_shape));
}

void inertie::drawShape(platform::Canvas* c, int shape, bool detailed)
{
    const SectionFigure f = sectionFigure(shape, detailed);
    // Both axes run over 0..100, with y growing upwards, so figure coordinates are independent of
    // the canvas size.
    c->setScale(0, 100, 100, 0);  // y upwards
    c->cls();
    c->setDrawStyle(platform::LineStyle::Solid);
    const auto polyline = [c](const std::vector<FigurePoint>& pts, bool closed, platform::VbColour colour) {
        // A closed outline adds one segment back to the first point: four points draw 0→1, 1→2,
        // 2→3 and 3→0. An empty outline draws nothing.
        for (std::size_t i = 0; i + 1 < pts.size() + (closed ? 1 : 0); ++i) {
            const FigurePoint& a = pts[i];
            const FigurePoint& b = pts[(i + 1) % pts.size()];
            c->line(a.x, a.y, b.x, b.y, colour);
        }
    };
    c->setDrawWidth(detailed ? 2 : 1);
    for (const auto& outline : f.outlines)
        polyline(outline, true, kOutline);
    c->setDrawWidth(1);
    for (const FigureSegment& sg : f.segments) {
        // Axes are dash-dot, extension lines dotted, and dimensions solid. The style is reset to
        // solid after each line so the arrowheads are solid.
        c->setDrawStyle(sg.kind == FigureSegment::Axis ? platform::LineStyle::DashDot
                        : sg.kind == FigureSegment::Extension ? platform::LineStyle::Dot
                                                              : platform::LineStyle::Solid);
        c->line(sg.a.x, sg.a.y, sg.b.x, sg.b.y, sg.kind == FigureSegment::Axis ? kAxis : kSectionDimension);
        c->setDrawStyle(platform::LineStyle::Solid);
        if (sg.kind != FigureSegment::Dimension)
            continue;
        // Arrowheads at both ends.
        const double len = std::hypot(sg.b.x - sg.a.x, sg.b.y - sg.a.y);
        // A zero-length dimension would divide by zero below, so it gets no arrowheads.
        if (len == 0)
            continue;
        // Arrowheads are 2.5 units long along the segment, with barbs 0.6 of that across it. From
        // (10,50) to (60,50): dx=2.5, dy=0, so the barbs at a go to (12.5,51.5) and (12.5,48.5),
        // and those at b to (57.5,51.5) and (57.5,48.5).
        const double dx = (sg.b.x - sg.a.x) / len * 2.5, dy = (sg.b.y - sg.a.y) / len * 2.5;
        for (const auto& [p, sign] : {std::pair{sg.a, 1.0}, std::pair{sg.b, -1.0}}) {
            c->line(p.x, p.y, p.x + sign * dx - dy * 0.6, p.y + sign * dy + dx * 0.6, kSectionDimension);
            c->line(p.x, p.y, p.x + sign * dx + dy * 0.6, p.y + sign * dy - dx * 0.6, kSectionDimension);
        }
    }
    // Small pictures stop here, with no centroid and no labels.
    if (!detailed)
        return;
    c->circle(f.centroid.x, f.centroid.y, 1.5, kAxis);
    for (const FigureLabel& lb : f.labels) {
        // Words are translated; the letters of dimensions and axes are not.
        QString text = QString::fromStdString(lb.text);
        if (text.contains(QLatin1Char(' ')))
            text = shell::traduit(c, text);
        // The colour test reads the untranslated text. "zz'" or any text containing x or y is
        // drawn in the axis colour, and everything else in black.
        c->setForeColour(lb.text == "zz'" || lb.text.find('x') != std::string::npos || lb.text.find('y') != std::string::npos
                             ? kAxis
                             : 0);
        // Centres the text on lb.at: half its width to the left and half its height up, since y
        // grows upwards.
        c->setCurrent(lb.at.x - c->textWidth(text) / 2, lb.at.y + c->textHeight(text) / 2);
        c->print(text, false);
    }
    // Leaves the canvas's text colour black for later drawing.
    c->setForeColour(0);
}

}  // namespace physics
