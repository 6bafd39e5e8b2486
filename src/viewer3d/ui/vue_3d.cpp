/*
 * Builds the frame that the surface windows share: a control panel along the top, optional caption
 * rows under it, and a GlViewer filling the rest. On each tick of Timer2 the viewer calls
 * frameStep, which by default clears m_scene and has m_grid build the derived window's surface
 * from ranges() and evaluator(); the content callback then draws m_scene with drawScene. Input
 * handlers mark the grid stale, and redrawNow builds a frame at once, but only after the view has
 * started. The draw button shows the entry, calls afterChoice, starts the view and redraws; "<"
 * and ">" step the list first.
 */
#include "viewer3d/ui/vue_3d.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVariant>

#include "platform/colours.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/gl_viewer.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/write_input.h"
#include "viewer3d/frame_controls.h"
#include "viewer3d/ui/button_pictures.h"
#include "viewer3d/ui/scene_gl.h"

namespace viewer3d {

vue_3d::vue_3d(const QString& name, const QString& caption, const FrameLook& look, QWidget* parent)
    : ToolWindow(name, caption, shell::FormFlag::KeepBorder, parent),
      Picture1(new QWidget(this)),
      Command1(new QPushButton(Picture1)),
      Command2(new QPushButton(QStringLiteral("OFF"), Picture1)),
      view(new platform::GlViewer(this)),
      m_look(look)
{
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setIcon(drawPicture());
    platform::explainPicture(Command1, QStringLiteral("Tracer"));
    Command1->setIconSize(QSize(18, 18));
    Command2->setObjectName(QStringLiteral("Command2"));
    // vit starts at 100, the top of its -100..100 range; vz starts at 100 and vx and vy at 0.
    vit = makeBar("vit", Qt::Horizontal, -100, 100, 100);
    vx = makeBar("vx", Qt::Vertical, 0, 360, 0);
    vy = makeBar("vy", Qt::Vertical, 0, 360, 0);
    vz = makeBar("vz", Qt::Vertical, 0, 360, 100);
    platform::declareInput(vit, platform::InputRule::whole(platform::Domain::wholeRange(-100, 100)));
    for (QScrollBar* axis : {vx, vy, vz})
        platform::declareInput(axis, platform::InputRule::whole(platform::Domain::wholeRange(0, 360)));

    view->setObjectName(QStringLiteral("view"));
    view->timer()->setObjectName(QStringLiteral("Timer2"));
    view->setClearColour(look.clear[0], look.clear[1], look.clear[2]);
    view->setAxes(platform::GlAxes::Segments, look.axisLength);
    view->setRotationControls(vit, vx, vy, vz);
    // frameStep is virtual, so a derived window's override runs on each tick.
    view->setFrameStep([this] { frameStep(); });
    view->setContent([this] { drawScene(m_scene); });
    // The view goes to the bottom of the stacking order, below the panel and the caption rows.
    view->lower();

    connect(Command1, &QPushButton::clicked, this, &vue_3d::Command1_Click);
    // "OFF" unloads the window, and onUnload stops the timer.
    connect(Command2, &QPushButton::clicked, this, &vue_3d::unload);
    resize(960, 720);
}

QScrollBar* vue_3d::makeBar(const char* name, Qt::Orientation orientation, int min, int max, int value, int index)
{
    auto* b = new QScrollBar(orientation, Picture1);
    b->setObjectName(QString::fromLatin1(name));
    // The "index" property is set only for a non-negative index.
    if (index >= 0)
        b->setProperty("index", index);
    b->setRange(min, max);
    b->setSingleStep(1);
    // A page step of 1 makes a click on the track move one unit, like the arrows.
    b->setPageStep(1);
    b->setValue(value);
    return b;
}

QLineEdit* vue_3d::makeBox(const char* name, const QString& text, const platform::InputRule& rule)
{
    auto* e = new QLineEdit(text, Picture1);
    e->setObjectName(QString::fromLatin1(name));
    platform::declareInput(e, rule);
    // Typing only marks the grid stale, which the next tick picks up; Return redraws at once.
    connect(e, &QLineEdit::textChanged, this, [this] { markStale(); });
    connect(e, &QLineEdit::returnPressed, this, &vue_3d::redrawNow);
    return e;
}

QLabel* vue_3d::makeLabel(const QString& text, const char* name, int index, QWidget* parent)
{
    // With no parent given, the label goes on the panel.
    auto* l = new QLabel(text, parent ? parent : Picture1);
    l->setObjectName(QString::fromLatin1(name));
    if (index >= 0)
        l->setProperty("index", index);
    platform::roomForAccents(l);
    return l;
}

void vue_3d::makeList(std::function<bool(const QString&)> namesEntry)
{
    nmc = new QComboBox(Picture1);
    nmc->setObjectName(QStringLiteral("nmc"));
    nmc->setProperty("tag", QStringLiteral("non"));
    nmc->setEditable(true);
    // NoInsert keeps typed text out of the list's items.
    nmc->setInsertPolicy(QComboBox::NoInsert);
    nmc->setMaxVisibleItems(30);
    platform::declareText(nmc, platform::InputKind::Text, std::move(namesEntry))->computedBy(Command1);
    connect(nmc, &QComboBox::activated, this, [this] { nmc_Click(); });
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(i == 0 ? "<" : ">"), Picture1);
        b->setObjectName(QStringLiteral("Command4"));
        b->setProperty("index", i);
        connect(b, &QPushButton::clicked, this, [this, i] { Command4_Click(i); });
        platform::declareSets(b, {nmc});  // the entry before or after
        Command4[static_cast<std::size_t>(i)] = b;
    }
}

void vue_3d::listSamples(int first, int second)
{
    platform::declarationOf(nmc)->samples(nmc->itemText(first), nmc->itemText(second));
}

void vue_3d::choiceSets(std::initializer_list<QWidget*> boxes)
{
    // Skips null slots, since Command4 is filled only by makeList.
    for (QPushButton* b : Command4)
        if (b)
            platform::declareSets(b, boxes);
}

void vue_3d::makeScale(bool marksStale)
{
    // It starts at 500, the same value frameStep uses when no scale bar exists.
    scl = makeBar("scl", Qt::Horizontal, 0, 1000, 500);
    platform::declareInput(scl, platform::InputRule::whole(platform::Domain::wholeRange(0, 1000)));
    if (marksStale)
        connect(scl, &QScrollBar::valueChanged, this, [this] { markStale(); });
}

QLineEdit* vue_3d::makeRangeBox()
{
    QLineEdit* e = makeBox("tx", QStringLiteral("1"), platform::InputRule::real());
    platform::declarationOf(e)->noAnswerAt(platform::Edge::Zero);
    return e;
}

void vue_3d::makeRange(double step)
{
    tx = makeRangeBox();
    rangeSpinner = spinner(tx, step);
}

QScrollBar* vue_3d::spinner(QLineEdit* box, double step, int index)
{
    QScrollBar* hs = makeBar("hs", Qt::Horizontal, -100, 100, 0, index);
    // Each move steps the box by step in the direction of value, and the bar then goes back to 0.
    connect(hs, &QScrollBar::valueChanged, this, [hs, box, step](int value) {
        // hs->setValue(0) fires this handler again with 0, and this return ends that second call.
        if (value == 0)
            return;
        // A box that is refused keeps its text.
        if (const auto now = platform::readInput(box))
            if (const auto next = spinStep(*now, value, step, platform::decimalSeparator()))
                platform::writeInput(box, QString::fromStdString(*next));
        // The reset also runs when the box is refused, so the bar is back at 0 either way.
        hs->setValue(0);
    });
    return hs;
}

void vue_3d::makeParameters(const std::array<const char*, 4>& names, std::span<QLineEdit*> boxes,
                            std::span<QLabel*> labels, std::span<QScrollBar*> spinners,
                            const platform::InputRule& rule, const std::array<double, 4>& steps,
                            const std::array<const char*, 4>& letters)
{
    // The spans must hold at least four elements.
    for (int k = 0; k < 4; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // For k = 0..3 this gives (left, top) = (0, 90), (0, 450), (1440, 90) and (1440, 450): a
        // and b in the left column, c and d in the right.
        const int left = k < 2 ? 0 : 1440, top = k % 2 == 0 ? 90 : 450;
        labels[i] = makeLabel(QString::fromLatin1(letters[i]), "Label1", k);
        boxes[i] = makeBox(names[i], QString(), rule);
        spinners[i] = spinner(boxes[i], steps[i], k);
        platform::setGeometryTwips(labels[i], 60 + left, top, 255, 315);
        platform::setGeometryTwips(boxes[i], 360 + left, top, 495, 315);
        platform::setGeometryTwips(spinners[i], 900 + left, top + 15, 495, 315);
    }
}

std::array<QScrollBar*, 3> vue_3d::makeBlendBars(int value, int left, int top)
{
    static const char* const kNames[3] = {"rx", "ry", "rz"};
    static const char* const kEnds[3][2] = {{"Rx", "Ix"}, {"Ry", "Iy"}, {"Rz", "Iz"}};
    std::array<QScrollBar*, 3> bars{};
    for (int k = 0; k < 3; ++k) {
        QScrollBar* b = makeBar(kNames[k], Qt::Horizontal, 0, 1000, value);
        platform::declareInput(b, platform::InputRule::whole(platform::Domain::wholeRange(0, 1000)));
        connect(b, &QScrollBar::valueChanged, this, [this] { markStale(); });
        QLabel* re = makeLabel(QString::fromLatin1(kEnds[k][0]), "Label2");
        QLabel* im = makeLabel(QString::fromLatin1(kEnds[k][1]), "Label2");
        // Rows are 300 twips apart, so with top = 100 the bars sit at 100, 400 and 700.
        const int y = top + 300 * k;
        platform::setGeometryTwips(re, left, y, 270, 255);
        platform::setGeometryTwips(b, left + 285, y, 1200, 255);
        platform::setGeometryTwips(im, left + 1515, y, 270, 255);
        bars[static_cast<std::size_t>(k)] = b;
    }
    return bars;
}

void vue_3d::placeTurnControls(int left, int axisBarHeight)
{
    platform::setGeometryTwips(vit, left, 60, 975, 225);
    platform::setGeometryTwips(vx, left, 300, 255, axisBarHeight);
    // The three axis bars are 360 twips apart, and "OFF" sits at left + 1020 beside the speed bar.
    platform::setGeometryTwips(vy, left + 360, 300, 255, axisBarHeight);
    platform::setGeometryTwips(vz, left + 720, 300, 255, axisBarHeight);
    platform::setGeometryTwips(Command2, left + 1020, 60, 555, 300);
}

void vue_3d::setPanel(int panelHeightTwips, int panelInsetTwips)
{
    m_panelHeightPx = platform::twipsToPixels(panelHeightTwips);
    m_panelInsetPx = platform::twipsToPixels(panelInsetTwips);
    // Applies the new sizes at once.
    relayout();
}

void vue_3d::setCaptionRows(std::vector<QLabel*> rows, int rowHeightTwips)
{
    m_rows = std::move(rows);
    m_rowHeightPx = platform::twipsToPixels(rowHeightTwips);
    for (QLabel* l : m_rows) {
        // Reparented to the window so that the rows can span its full width below Picture1.
        l->setParent(this);
        l->setProperty("tag", QStringLiteral("non"));  // formulas, never translated
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setAutoFillBackground(true);
        l->setContentsMargins(6, 0, 6, 0);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, QColor(26, 51, 38));
        p.setColor(QPalette::WindowText, QColor(255, 255, 200));
        l->setPalette(p);
        l->show();
    }
    relayout();
}

void vue_3d::relayout()
{
    // The panel's width is clamped at 0 when the inset is wider than the window.
    Picture1->setGeometry(0, 0, std::max(0, width() - m_panelInsetPx), m_panelHeightPx);
    int y = m_panelHeightPx;
    for (QLabel* l : m_rows) {
        l->setGeometry(0, y, width(), m_rowHeightPx);
        y += m_rowHeightPx;
    }
    // For example, a 75 px panel and three 21 px rows put the view at y = 138; its height is kept
    // at 1 px or more.
    view->setGeometry(0, y, width(), std::max(1, height() - y));
}

// A resize lays the window out again; the choice, the cache and the drawing stay.
void vue_3d::resizeEvent(QResizeEvent* event)
{
    ToolWindow::resizeEvent(event);
    relayout();
}

void vue_3d::onUnload() { view->timer()->stop(); }

bool vue_3d::busy() const { return view->busy(); }

double vue_3d::rotation() const { return view->rotation(); }

void vue_3d::frameStep()
{
    m_scene.clear();
    // An empty evaluator leaves the scene empty, so nothing is drawn.
    const GridEvaluator eval = evaluator();
    if (eval)
        m_grid.build(ranges(), eval, m_look.fitting, scl ? scl->value() : 500, m_scene, m_look.surface);
}

std::optional<std::array<double, 4>> vue_3d::shownParameters(std::span<QLineEdit* const> boxes)
{
    std::array<double, 4> values{};
    // At most four boxes are read, however many are passed.
    for (std::size_t k = 0; k < boxes.size() && k < values.size(); ++k) {
        const auto v = platform::readInput(boxes[k]);
        // isHidden is true only for a box hidden explicitly, so a box counts as shown even before
        // its window is on screen.
        if (!v && !boxes[k]->isHidden())
            return std::nullopt;
        values[k] = v.value_or(0);
    }
    return values;
}

void vue_3d::affiche() { view->affiche(); }

void vue_3d::redrawNow()
{
    // Before the draw button first starts the view, Return in a box draws nothing.
    if (!view->started())
        return;
    // Marking the grid stale first makes this frame recompute the whole grid.
    markStale();
    frameStep();
    view->update();
    // The next tick computes the whole grid again, as after any change.
    markStale();
}

// The draw reads the boxes as they stand: it shows the entry the list names, and the choice
// alone brings an entry's defaults.
void vue_3d::Command1_Click()
{
    // Only windows that have a list have an entry to show.
    if (nmc)
        showEntry();
    afterChoice();
    // The view is started before redrawNow, which returns while it is not started.
    view->start();
    redrawNow();
}

void vue_3d::Command4_Click(int index)
{
    if (!nmc)
        return;
    // Records the 1-based number of the entry before the step; no current item gives 0.
    m_entryNumber = nmc->currentIndex() + 1;
    if (const auto next = stepEntry(nmc->currentIndex(), nmc->count(), index == 0 ? -1 : 1)) {
        nmc->setCurrentIndex(*next);
        // A negative index leaves no item current, and the edit text is cleared to match.
        if (*next < 0)
            nmc->setEditText(QString());
        nmc_Click();
    }
    // The window draws whether or not the step moved the list.
    Command1_Click();
}

}  // namespace viewer3d
