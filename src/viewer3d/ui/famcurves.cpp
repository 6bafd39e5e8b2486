/*
 * Traces a chosen remarkable curve point by point on a canvas that fills the window and lies
 * behind its controls. Two round handles sit on the axes, and their positions set the scale
 * factors sx and sy through abc. A choice in the list shows only the parameter rows the curve
 * offers, resets a and n, and traces once. Dragging a handle moves it, and letting it go
 * recomputes the factors and traces again. m_selecting holds tract back while a choice writes its
 * boxes, and m_traced lets a resize draw again only after a first trace. The remaining buttons
 * open another window and then close this one.
 */
#include "viewer3d/ui/famcurves.h"

#include <cmath>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

#include "platform/colours.h"
#include "platform/numtext.h"
#include "platform/ui/canvas.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/write_input.h"
#include "shell/ui/forms.h"
#include "shell/ui/window_registry.h"
#include "viewer3d/frame_controls.h"
#include "viewer3d/remarkable_curves.h"
#include "viewer3d/ui/button_pictures.h"

namespace viewer3d {

using platform::setGeometryTwips;
using platform::vbRgb;

namespace {

constexpr int kHandleTwips = 105;
constexpr platform::VbColour kHandleColour = vbRgb(128, 255, 255);

// The bar rests at 0. Each move is read only for its sign, and the handler then sets the bar back
// to 0, so the bar works as a pair of step buttons.
QScrollBar* spinnerBar(QWidget* parent, const char* name)
{
    auto* b = new QScrollBar(Qt::Horizontal, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setRange(-100, 100);
    b->setSingleStep(1);
    b->setPageStep(1);
    b->setValue(0);
    return b;
}

QLabel* tealLabel(const QString& text, const char* name, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0, 192, 192));
    l->setPalette(p);
    return l;
}

}  // namespace

famcurves::famcurves(QWidget* parent)
    : ToolWindow(QStringLiteral("famcurves"), QStringLiteral("Courbes remarquables"), shell::FormFlag::KeepBorder, parent),
      canvas(new platform::Canvas(this)),
      nmc(new QComboBox(this)),
      hs(spinnerBar(this, "hs")),
      Command1(new QPushButton(this)),
      ln(tealLabel(QStringLiteral("n"), "ln", this)),
      hn(spinnerBar(this, "hn")),
      tn(new QLineEdit(this)),
      la(tealLabel(QStringLiteral("a"), "la", this)),
      ha(spinnerBar(this, "ha")),
      ta(new QLineEdit(this)),
      Command3(new QPushButton(QStringLiteral("Complexes"), this)),
      Command4(new QPushButton(QStringLiteral("Variations 3D"), this)),
      Command5(new QPushButton(QStringLiteral("Intersections"), this)),
      Command2(new QPushButton(QStringLiteral("OFF"), this)),
      lx(tealLabel(QString(), "lx", this)),
      ly(tealLabel(QString(), "ly", this))
{
    // lower() puts the canvas under the other children, which are placed over it. The event filter
    // catches double-clicks on the canvas, which would otherwise reach the canvas and not the
    // window.
    canvas->setObjectName(QStringLiteral("canvas"));
    canvas->setBorder(false);
    canvas->setBackColour(vbRgb(0, 0, 64));
    canvas->lower();
    canvas->installEventFilter(this);

    nmc->setObjectName(QStringLiteral("nmc"));
    nmc->setProperty("tag", QStringLiteral("non"));
    nmc->setEditable(true);
    nmc->setInsertPolicy(QComboBox::NoInsert);
    nmc->setMaxVisibleItems(30);
    QFont bold = nmc->font();
    bold.setBold(true);
    nmc->setFont(bold);
    Command2->setFont(bold);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setIcon(drawPicture());
    platform::explainPicture(Command1, QStringLiteral("Tracer"));
    Command1->setIconSize(QSize(16, 16));
    tn->setObjectName(QStringLiteral("tn"));
    ta->setObjectName(QStringLiteral("ta"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3->setObjectName(QStringLiteral("Command3"));
    Command4->setObjectName(QStringLiteral("Command4"));
    Command5->setObjectName(QStringLiteral("Command5"));
    // These labels lie over the canvas. Letting mouse events pass through them means a click on a
    // caption still reaches the canvas and its handles.
    for (QLabel* l : {lx, ly})
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    platform::declareText(nmc, platform::InputKind::Text,
                          [](const QString& text) { return curve_entry(text.toStdString()) != 0; })
        ->computedBy(Command1);
    // An empty parameter box counts 0.
    for (QLineEdit* e : {tn, ta})
        platform::declareInput(e, platform::InputRule::real().emptyMeans(0));
    // A parameter in the thousands draws its curve outside the picture.
    platform::declarationOf(ta)->noAnswerAt(platform::Edge::Grouped);

    setGeometryTwips(nmc, 3780, 8940, 3675, 315);
    setGeometryTwips(hs, 7440, 8940, 495, 315);
    setGeometryTwips(Command1, 8040, 8940, 555, 300);
    setGeometryTwips(ln, 60, 8790, 225, 315);
    setGeometryTwips(hn, 300, 8790, 495, 315);
    setGeometryTwips(tn, 840, 8790, 855, 315);
    setGeometryTwips(la, 60, 9150, 225, 315);
    setGeometryTwips(ha, 300, 9150, 495, 315);
    setGeometryTwips(ta, 840, 9150, 855, 315);
    // Wide enough for the translations of their captions.
    setGeometryTwips(Command3, 9000, 8370, 1575, 300);
    setGeometryTwips(Command4, 9000, 8700, 1575, 300);
    setGeometryTwips(Command5, 9000, 9030, 1575, 300);
    setGeometryTwips(Command2, 10620, 120, 555, 300);
    shell::widen_to_caption(Command2, true);  // "OFF" in the language's word
    setGeometryTwips(lx, 60, 9540, 10815, 300);
    setGeometryTwips(ly, 60, 9840, 10815, 300);

    connect(canvas, &platform::Canvas::mouseDown, this, [this](int, int, double x, double y) { mouseDown(x, y); });
    connect(canvas, &platform::Canvas::mouseMove, this, [this](int, int, double x, double y) { mouseMove(x, y); });
    connect(canvas, &platform::Canvas::mouseUp, this, [this](int, int, double, double) { mouseUp(); });
    connect(nmc, &QComboBox::activated, this, [this] { nmc_Click(); });
    connect(hs, &QScrollBar::valueChanged, this, &famcurves::hs_Change);
    connect(ha, &QScrollBar::valueChanged, this, [this](int v) { spin(ha, v, 0.1, ta); });
    connect(hn, &QScrollBar::valueChanged, this, [this](int v) { spin(hn, v, 1, tn); });
    // Each change of either box traces again, including a change written by a spinner step.
    connect(ta, &QLineEdit::textChanged, this, &famcurves::tract);
    connect(tn, &QLineEdit::textChanged, this, &famcurves::tract);
    connect(Command1, &QPushButton::clicked, this, &famcurves::tract);
    connect(Command2, &QPushButton::clicked, this, &famcurves::unload);
    connect(Command3, &QPushButton::clicked, this, [this] { openAndLeave(QStringLiteral("csurf2")); });
    connect(Command4, &QPushButton::clicked, this, [this] { openAndLeave(QStringLiteral("csurf3")); });
    connect(Command5, &QPushButton::clicked, this, [this] { openAndLeave(QStringLiteral("cones")); });

    resize(platform::twipsToPixels(11400), platform::twipsToPixels(10400));
    canvas->setGeometry(rect());
    setUp();
    setWindowState(windowState() | Qt::WindowMaximized);
}

void famcurves::setUp()
{
    canvas->cls();
    // The canvas is set to drawing units running from -5000 to 5000 on each axis, with 0,0 at the
    // centre where the two axis lines cross.
    canvas->setUserScale(-5000, -5000, 10000, 10000);
    // half is half the handle's width in drawing units: the handle's width in pixels times 10000,
    // divided by the canvas width in pixels, then halved. For example, a handle 7 pixels wide on a
    // canvas 700 pixels wide gives 7*10000/700/2 = 50. The max(1, ...) guards against a division
    // by zero on a canvas with no width.
    half = static_cast<int>(std::lround(platform::twipsToPixels(kHandleTwips) * 10000.0 / std::max(1, canvas->innerSize().width()) / 2));
    // Handle a starts on the x axis at left edge -2500, and handle b starts on the y axis at top
    // edge 2500. Each is set off by -half across its axis.
    caLeft = -2500;
    caTop = -half;
    cbTop = 2500;
    cbLeft = -half;
    placeElements();
    abc();
    nmc->clear();
    for (const RemarkableCurve& c : courbes_remarquables())
        nmc->addItem(QString::fromUtf8(c.name.data(), static_cast<int>(c.name.size())));
    nmc->setCurrentIndex(-1);
    if (auto* d = platform::declarationOf(nmc))
        d->samples(nmc->itemText(15), nmc->itemText(25));
    m_traced = false;
}

void famcurves::placeElements()
{
    std::vector<platform::LineElement> lines(2);
    lines[0] = {0, 5000, 0, -5000, vbRgb(255, 192, 128)};
    lines[1] = {-5000, 0, 5000, 0, vbRgb(128, 255, 128)};
    canvas->setLineElements(std::move(lines));
    const double w = platform::twipsToPixels(kHandleTwips) * 10000.0 / std::max(1, canvas->innerSize().width());
    const double h = platform::twipsToPixels(kHandleTwips) * 10000.0 / std::max(1, canvas->innerSize().height());
    std::vector<platform::ShapeElement> shapes(2);
    for (auto& s : shapes) {
        s.kind = platform::ShapeElement::Circle;
        s.width = w;
        s.height = h;
        s.borderColour = kHandleColour;
        s.fillColour = kHandleColour;
        s.fillStyle = platform::FillStyle::Solid;
    }
    shapes[0].left = caLeft;
    shapes[0].top = caTop;
    shapes[1].left = cbLeft;
    shapes[1].top = cbTop;
    canvas->setShapeElements(std::move(shapes));
}

void famcurves::abc()
{
    // The factors come from the handles' edges. With caLeft -2500, cbTop 2500 and half 50, sx is
    // -2550 and sy is 2550. Dragging a handle past the origin changes the sign of its factor.
    sx = static_cast<float>(caLeft - half);
    sy = cbTop + half;
}

void famcurves::crv_init()
{
    const int e = curve_entry(nmc->currentText().toStdString());
    // A text that names no curve shows no formulas.
    if (e == 0) {
        platform::clearAnswers({lx, ly});
        return;
    }
    const RemarkableCurve& c = courbes_remarquables()[static_cast<std::size_t>(e - 1)];
    lx->setText(QString::fromUtf8(c.xCaption.data(), static_cast<int>(c.xCaption.size())));
    ly->setText(QString::fromUtf8(c.yCaption.data(), static_cast<int>(c.yCaption.size())));
}

void famcurves::nmc_Click()
{
    // Writing both boxes below fires textChanged twice, and each would call tract. The flag lets
    // those calls return at once, so the curve is traced only once, at the end.
    m_selecting = true;
    const int e = curve_entry(nmc->currentText().toStdString());
    const RemarkableCurve* c = e ? &courbes_remarquables()[static_cast<std::size_t>(e - 1)] : nullptr;
    for (QWidget* w : {static_cast<QWidget*>(ta), static_cast<QWidget*>(ha), static_cast<QWidget*>(la)})
        w->setVisible(c && c->offersA);
    for (QWidget* w : {static_cast<QWidget*>(tn), static_cast<QWidget*>(hn), static_cast<QWidget*>(ln)})
        w->setVisible(c && c->offersN);
    crv_init();
    platform::writeInputs({{ta, QStringLiteral("1")}, {tn, QStringLiteral("2")}});
    m_selecting = false;
    tract();
}

void famcurves::tract()
{
    if (m_selecting)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    abc();
    canvas->cls();
    crv_init();
    canvas->setDrawWidth(3);
    // The parameters the curve offers; a refused one, or a text that names no curve, traces
    // nothing.
    const int e = curve_entry(nmc->currentText().toStdString());
    // A refused box that is hidden belongs to a parameter the curve does not use, so the last
    // accepted value stands in for it. A refused box that is shown gives no value and stops the
    // trace.
    const auto read = [](QLineEdit* box, double last) {
        const auto v = platform::readInput(box);
        return v || !box->isHidden() ? v : std::optional<double>(last);
    };
    const auto pa = read(ta, a), pn = read(tn, n);
    // m_traced is set even when nothing is drawn, so a later resize still calls tract. The wait
    // cursor must be restored on this path as well.
    if (e == 0 || !pa || !pn) {
        m_traced = true;
        QApplication::restoreOverrideCursor();
        return;
    }
    a = *pa;
    n = *pn;
    // Only the points that trace_curve marks as drawn are plotted, each in the colour it carries.
    for (const TracedPoint& p : trace_curve(e, a, n, sx, sy))
        if (p.drawn)
            canvas->point(p.drawX, p.drawY, vbRgb(p.colour.r, p.colour.g, p.colour.b));
    m_traced = true;
    QApplication::restoreOverrideCursor();
}

// One step of a spinner; a refused box keeps its text.
void famcurves::spin(QScrollBar* bar, int value, double step, QLineEdit* box)
{
    // setValue(0) below fires valueChanged again with 0, and this test ends that nested call.
    if (value == 0)
        return;
    bar->setValue(0);
    // A step past the largest doubles writes nothing (an empty box would read 0).
    if (const auto now = platform::readInput(box); now && std::isfinite(*now + (value < 0 ? -step : step)))
        platform::writeInput(box, platform::fmt(*now + (value < 0 ? -step : step)));
}

void famcurves::hs_Change(int value)
{
    if (value == 0)
        return;
    // stepEntry gets the current position, the count and the direction. When it returns nothing,
    // the list is left as it is, but the bar is still set back to 0 first.
    const auto next = stepEntry(nmc->currentIndex(), nmc->count(), value);
    hs->setValue(0);
    if (!next)
        return;
    nmc->setCurrentIndex(*next);
    // A negative position means no entry. The edit text is also cleared so that no typed name
    // stays behind and still names a curve.
    if (*next < 0)
        nmc->setEditText(QString());
    nmc_Click();
}

void famcurves::mouseDown(double x, double y)
{
    // The hit area is a square 100 units wide from the handle's left and top edges, whatever the
    // handle's drawn size. Where both handles overlap, b wins because it is tested second.
    const auto inside = [&](double left, double top) { return x >= left && x <= left + 100 && y >= top && y <= top + 100; };
    if (inside(caLeft, caTop))
        dragState = 1;
    if (inside(cbLeft, cbTop))
        dragState = 2;
}

void famcurves::mouseMove(double x, double y)
{
    // Handle a follows the pointer only along the x axis, and handle b only along the y axis. The
    // other coordinate is held at -half so the handle stays on its axis.
    if (dragState == 1) {
        caLeft = x;
        caTop = -half;
    } else if (dragState == 2) {
        cbTop = y;
        cbLeft = -half;
    } else {
        return;
    }
    placeElements();
}

void famcurves::mouseUp()
{
    // The factors and the trace are updated only when the button is released, not at each move of
    // a drag.
    dragState = 0;
    abc();
    tract();
}

bool famcurves::eventFilter(QObject* watched, QEvent* event)
{
    // The canvas covers the window, so its double-click arrives here. setUp resets the view, and
    // the event is consumed.
    if (watched == canvas && event->type() == QEvent::MouseButtonDblClick) {
        setUp();
        return true;
    }
    return ToolWindow::eventFilter(watched, event);
}

void famcurves::mouseDoubleClickEvent(QMouseEvent* event)
{
    setUp();
    ToolWindow::mouseDoubleClickEvent(event);
}

// A resize keeps the choice and the drawing: the canvas follows the window and the curve is
// traced again at the handles' places.
void famcurves::resizeEvent(QResizeEvent* event)
{
    ToolWindow::resizeEvent(event);
    // half depends on the canvas width, so it is worked out again before the handles are placed.
    canvas->setGeometry(rect());
    half = static_cast<int>(std::lround(platform::twipsToPixels(kHandleTwips) * 10000.0 / std::max(1, canvas->innerSize().width()) / 2));
    placeElements();
    if (m_traced)
        tract();
}

// The other window is shown before this one closes.
void famcurves::openAndLeave(const QString& window)
{
    shell::show_window(window);
    unload();
}

}  // namespace viewer3d
