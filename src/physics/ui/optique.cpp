/*
 * Builds a window whose black canvas carries the ray diagram of a thin lens. Bars captioned OF, OA
 * and AB, read-only boxes echoing their values, and two radio buttons for converging or diverging
 * sit in an overlay in the canvas's top-left corner. Any change to a bar, the checked button or
 * the window size calls draw. draw asks lensFigure for the geometry in twips, hands lines and
 * focal circles to the canvas, and moves the seven letter labels. Bar values and the lens choice
 * are restored from the "optique" settings when the window is built and saved in onUnload.
 */
#include "physics/ui/optique.h"

#include <cmath>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "platform/ui/canvas.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"
#include "shell/ui/app_state.h"

namespace physics {

namespace {

using platform::kWhite;
constexpr platform::VbColour kCyan = platform::vbRgb(0, 255, 255);
constexpr platform::VbColour kLightBlue = platform::vbRgb(128, 128, 255);
using platform::kRed;
constexpr platform::VbColour kGreen = platform::vbRgb(0, 255, 0);
constexpr platform::VbColour kTeal = platform::vbRgb(0, 192, 192);
// Passed to lensFigure, and also sets the focal circles' diameter to 2·floor(135/2) = 134 twips.
constexpr double kFocalTwips = 135;

// One colour per figure line, in the order of LensFigure::lines. std::array fills any missing
// initialisers with 0, which is black on this canvas.
constexpr std::array<platform::VbColour, kLensLineCount> kLineColours = {
    kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kLightBlue, kRed, kRed,
    kGreen, kGreen, kGreen, kGreen, kTeal, kTeal, kTeal, kTeal};
// Colours and letters follow the LensLabel order, the same order as kLensLabelNames.
constexpr std::array<platform::VbColour, kLensLabelCount> kLabelColours = {kCyan, kCyan, kWhite, kLightBlue,
                                                                           kLightBlue, kRed, kRed};
constexpr std::array<const char*, kLensLabelCount> kLabelTexts = {"F", "F'", "O", "A", "B", "A'", "B'"};

QScrollBar* bar(const char* name, int low, int high)
{
    auto* b = new QScrollBar(Qt::Horizontal);
    b->setObjectName(QString::fromLatin1(name));
    b->setRange(low, high);
    b->setPageStep(10);
    // The declaration uses the bar's own range, which is what restoreBar checks a stored value
    // against.
    platform::declareInput(b, platform::InputRule::whole(platform::Domain::wholeRange(low, high)));
    b->setFixedWidth(180);
    return b;
}

QLineEdit* valueBox(const char* name)
{
    auto* e = new QLineEdit();
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    e->setFixedWidth(50);
    return e;
}

QLabel* caption(const char* name, const char* text)
{
    auto* l = new QLabel(QString::fromLatin1(text));
    l->setObjectName(QString::fromLatin1(name));
    // White text, because the captions sit on the black canvas.
    l->setStyleSheet(QStringLiteral("color: white"));
    return l;
}

// A stored setting's leading number, rounded; an unreadable one gives 0.
int storedInt(const char* key, const char* fallback)
{
    const double v = platform::val(shell::get_param(QStringLiteral("optique"), QString::fromLatin1(key),
                                                    QString::fromLatin1(fallback)),
                                   true);
    // The 1e9 bound keeps the cast within int, so a stored 1e12 gives 0. Rounding is half away
    // from zero, so -3.6 gives -4.
    return std::isfinite(v) && std::fabs(v) < 1e9 ? static_cast<int>(std::lround(v)) : 0;
}

// A bar takes a stored setting that lies in its range; one outside it (a damaged setting) is
// not written, and the bar keeps the design's value.
void restoreBar(QScrollBar* bar, const char* key, int design)
{
    // The design value is set first so it stays when the stored one is refused. A stored da of 150
    // lies outside -100..100, so da keeps -20.
    bar->setValue(design);
    const int v = storedInt(key, QByteArray::number(design).constData());
    if (platform::declarationOf(bar)->rule().domain.contains(v))
        bar->setValue(v);
}

}  // namespace

optique::optique(QWidget* parent)
    : shell::ToolWindow(QStringLiteral("optique"), QStringLiteral("Optique"), shell::FormFlag::KeepBorder, parent)
{
    canvas = new platform::Canvas();
    canvas->setObjectName(QStringLiteral("canvas"));
    canvas->setBorder(false);
    canvas->setBackColour(0);
    auto* main = new QVBoxLayout(this);
    // No margins, so the canvas fills the whole window.
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(canvas);

    df = bar("df", 0, 100);
    da = bar("da", -100, 100);
    db = bar("db", 0, 100);
    tdf = valueBox("tdf");
    tda = valueBox("tda");
    tdb = valueBox("tdb");
    platform::declareAnswerBoxes({tdf, tda, tdb});
    Label1 = caption("Label1", "OF");
    Label2 = caption("Label2", "OA");
    Label3 = caption("Label3", "AB");
    auto* settings = new QGridLayout();
    QLabel* const captions[] = {Label1, Label2, Label3};
    QScrollBar* const bars[] = {df, da, db};
    QLineEdit* const boxes[] = {tdf, tda, tdb};
    for (int i = 0; i < 3; ++i) {
        settings->addWidget(captions[i], i, 0);
        settings->addWidget(bars[i], i, 1);
        settings->addWidget(boxes[i], i, 2);
    }
    for (int i = 0; i < 2; ++i) {
        // Button 0 is converging and button 1 diverging, which is how kind and onUnload read them.
        auto* o = new QRadioButton(i == 0 ? QStringLiteral("<--->") : QStringLiteral(">---<"));
        o->setObjectName(QStringLiteral("op"));
        o->setProperty("index", i);
        o->setAutoFillBackground(true);
        op[static_cast<std::size_t>(i)] = o;
        settings->addWidget(o, i, 3);
    }
    // The layout is set on the canvas itself, so the controls overlay the figure. The stretches
    // push them to the top-left corner.
    auto* corner = new QHBoxLayout(canvas);
    auto* column = new QVBoxLayout();
    column->addLayout(settings);
    column->addStretch();
    corner->addLayout(column);
    corner->addStretch();

    for (int i = 0; i < kLensLabelCount; ++i) {
        // Labels are children of the canvas outside any layout, so draw can place them at absolute
        // positions.
        auto* l = new QLabel(QString::fromLatin1(kLabelTexts[static_cast<std::size_t>(i)]), canvas);
        l->setObjectName(QString::fromLatin1(kLensLabelNames[static_cast<std::size_t>(i)]));
        const QColor c = platform::toQColor(kLabelColours[static_cast<std::size_t>(i)]);
        l->setStyleSheet(QStringLiteral("color: %1; background: transparent").arg(c.name()));
        l->adjustSize();
        labels[static_cast<std::size_t>(i)] = l;
    }

    // Restoring happens before the connections below, so these value changes do not each trigger a
    // draw.
    restoreBar(df, "df", 30);
    restoreBar(da, "da", -20);
    restoreBar(db, "db", 20);
    // A stored 1 checks the diverging button, and any other value checks the converging one.
    op[storedInt("op", "0") == 1 ? 1 : 0]->setChecked(true);
    for (QRadioButton* o : op)
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            // Two toggled signals fire when the choice changes, but only the button turning on
            // redraws, so each change draws once.
            if (on)
                draw();
        });
    for (QScrollBar* b : bars)
        connect(b, &QScrollBar::valueChanged, this, &optique::draw);
    resize(900, 600);
    // Fills the value boxes and the figure for the restored settings.
    draw();
}

LensKind optique::kind() const { return op[1]->isChecked() ? LensKind::Diverging : LensKind::Converging; }

void optique::resizeEvent(QResizeEvent* event)
{
    // The base handling runs first, so width() and height() already hold the new size when draw
    // reads them.
    shell::ToolWindow::resizeEvent(event);
    draw();
}

void optique::onUnload()
{
    shell::set_param(QStringLiteral("optique"), QStringLiteral("df"), QString::number(df->value()));
    shell::set_param(QStringLiteral("optique"), QStringLiteral("da"), QString::number(da->value()));
    shell::set_param(QStringLiteral("optique"), QStringLiteral("db"), QString::number(db->value()));
    // Written as "1" or "0", the form storedInt reads back.
    shell::set_param(QStringLiteral("optique"), QStringLiteral("op"), op[1]->isChecked() ? "1" : "0");
}

void optique::draw()
{
    tdf->setText(QString::number(df->value()));
    tda->setText(QString::number(da->value()));
    tdb->setText(QString::number(db->value()));
    for (int i = 0; i < 2; ++i) {
        QRadioButton* o = op[static_cast<std::size_t>(i)];
        // The checked button gets a green background and the other the palette's button colour.
        const QColor back = o->isChecked() ? platform::toQColor(platform::vbRgb(0, 255, 0))
                                           : palette().color(QPalette::Button);
        o->setStyleSheet(QStringLiteral("QRadioButton { background-color: %1; padding: 2px 6px; }").arg(back.name()));
    }

    // The window size is converted to twips, the unit of lensFigure and of the canvas elements.
    // m_figure keeps the result so figure() returns the last figure drawn.
    const double W = platform::pixelsToTwips(width()), H = platform::pixelsToTwips(height());
    m_figure = lensFigure(W, H, kFocalTwips, df->value(), da->value(), db->value(), kind());
    const LensFigure& g = m_figure;

    std::vector<platform::LineElement> lines;
    for (int i = 0; i < kLensLineCount; ++i) {
        const LensSegment& s = g.lines[static_cast<std::size_t>(i)];
        // Each line keeps its visibility flag, so lines the figure does not use are still passed
        // but marked hidden.
        lines.push_back({s.x1, s.y1, s.x2, s.y2, kLineColours[static_cast<std::size_t>(i)],
                         s.dotted ? platform::LineStyle::Dot : platform::LineStyle::Solid, 1, s.visible});
    }
    canvas->setLineElements(lines);
    std::vector<platform::ShapeElement> focal(2);
    for (int i = 0; i < 2; ++i) {
        platform::ShapeElement& e = focal[static_cast<std::size_t>(i)];
        e.kind = platform::ShapeElement::Circle;
        e.left = i == 0 ? g.focalLeft1 : g.focalLeft2;
        e.top = g.focalTop;
        e.width = e.height = 2 * std::floor(kFocalTwips / 2);
        e.borderColour = kCyan;
        e.fillStyle = platform::FillStyle::Solid;
        e.fillColour = kCyan;
    }
    canvas->setShapeElements(focal);

    for (int i = 0; i < kLensLabelCount; ++i) {
        const LensLabelPlace& p = g.labels[static_cast<std::size_t>(i)];
        QLabel* l = labels[static_cast<std::size_t>(i)];
        l->setVisible(p.visible);
        // Converts the place to pixels. A label placed above its point is raised by its own height
        // so its bottom edge rests on the point.
        const int top = platform::twipsToPixels(p.y) - (p.above ? l->height() : 0);
        l->move(platform::twipsToPixels(p.x), top);
    }
}

}  // namespace physics
