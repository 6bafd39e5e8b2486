/*
 * Builds the shared frame of the cue windows: a table canvas over a panel canvas, with the panel's
 * score boxes, labels, sliders, buttons and timer. The table's single line element is the aim
 * line, which setAim and setAimVisible rewrite in place. The panel holds two shapes (ball, then
 * point) and one line (the gauge), and impactDisplay recomputes them whenever one of the three sli
 * sliders moves. Each score box stores its value under "init" on every text change, so setScore
 * and addScore persist through the boxes themselves.
 */
#include "games/ui/cue_window.h"

#include <cmath>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "games/ui/best_score.h"
#include "games/ui/billiards_pictures.h"
#include "games/ui/game_timer.h"
#include "platform/ui/qt_helpers.h"
#include "shell/ui/app_state.h"
#include "shell/ui/forms.h"

namespace games {

namespace {

// Both canvases share this width; the table's height is the client height less kCuePanelHeight.
constexpr int kCueClientWidth = 12495;
constexpr int kCuePanelHeight = 1335;

// Returns the same pointer, so a widget is created, named and given its "index" property in one
// expression; array members such as lhsc, np and sli carry their position this way.
template <typename T>
T* named(T* w, const char* name, int index = -1)
{
    w->setObjectName(QString::fromLatin1(name));
    if (index >= 0)
        w->setProperty("index", index);
    return w;
}

QSlider* slider(QWidget* parent, Qt::Orientation o, int lo, int hi, int value, int index)
{
    // Only an unindexed horizontal slider is named "rg"; every other one is "sli". For example,
    // (Horizontal, index -1) gives "rg" with no index property, and (Vertical, index 1) gives
    // "sli" with index 1.
    auto* s = named(new QSlider(o, parent), o == Qt::Horizontal && index < 0 ? "rg" : "sli", index);
    s->setRange(lo, hi);
    s->setValue(value);
    s->setPageStep(10);
    // The low end at the top, as the sliders always had it.
    if (o == Qt::Vertical)
        s->setInvertedAppearance(true);
    return s;
}

}  // namespace

// For example, clientHeight 9000 gives a table 7665 twips high, with the panel from 7665 down to
// 9000.
CueWindow::CueWindow(const QString& name, const QString& caption, int clientHeight, std::array<QString, 2> scoreKeys,
                     QWidget* parent)
    : shell::ToolWindow(name, caption, shell::FormFlag::Game, parent), m_scoreKeys(std::move(scoreKeys)), m_tableW(kCueClientWidth),
      m_tableH(clientHeight - kCuePanelHeight)
{
    platform::setGeometryTwips(this, 0, 0, kCueClientWidth, clientHeight);

    table = named(new platform::Canvas(this), "table");
    table->setBorder(false);
    table->setBackColour(0xE0F0E0);
    table->setMouseTracking(true);
    platform::setGeometryTwips(table, 0, 0, kCueClientWidth, static_cast<int>(m_tableH));
    // The hidden aim line must exist as element 0 before lb(), setAim or setAimVisible read or
    // edit it.
    platform::LineElement aim;
    aim.visible = false;
    table->setLineElements({aim});

    bp = named(new platform::Canvas(this), "bp");
    bp->setBackColour(0xD8E4EC);
    platform::setGeometryTwips(bp, 0, static_cast<int>(m_tableH), kCueClientWidth, kCuePanelHeight);

    for (int i = 0; i < 2; ++i) {
        auto* box = named(new QLineEdit(QStringLiteral("0"), bp), "lhsc", i);
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignCenter);
        box->setProperty("norestore", true);  // the window sets its scores itself
        // Light yellow scores on a green dark enough for them to read (7:1).
        box->setStyleSheet(QStringLiteral("QLineEdit { background-color: rgb(0, 100, 0); color: rgb(255, 255, 192); }"));
        platform::setGeometryTwips(box, 120, i == 0 ? 150 : 720, 1200, 375);
        // Captures i by value so each box stores its own player's key, including when setScore
        // changes the text.
        connect(box, &QLineEdit::textChanged, this, [this, i] {
            shell::set_param(QStringLiteral("init"), m_scoreKeys[static_cast<std::size_t>(i)], QString::number(score(i)));
        });
        lhsc[static_cast<std::size_t>(i)] = box;
    }

    sct = named(new QLabel(bp), "sct");
    QFont big = sct->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    sct->setFont(big);
    sct->setAlignment(Qt::AlignCenter);
    platform::setGeometryTwips(sct, 1860, 240, 780, 780);

    // This constructor fills only np[0] and np[8]; the other entries stay null here.
    np[8] = named(new QLabel(QStringLiteral("Rugosité"), bp), "np", 8);
    platform::setGeometryTwips(np[8], 2760, 150, 1800, 285);
    rg = slider(bp, Qt::Horizontal, 0, 100, 50, -1);
    platform::setGeometryTwips(rg, 2760, 450, 1800, 330);
    // "Reset" takes most of the row under the roughness slider, from just after the score
    // display: its translations are long. "CL" keeps the width its word needs, at the slider's
    // right edge.
    Command5 = named(new QPushButton(QStringLiteral("CL"), bp), "Command5");
    platform::setGeometryTwips(Command5, 4110, 870, 450, 375);
    // Moves the left edge by the box width less the caption width, so the button fits its word and
    // keeps its right edge. For example, a 30-pixel box with a 20-pixel caption moves its left
    // edge 10 pixels right.
    Command5->setGeometry(Command5->geometry().adjusted(Command5->width() - shell::caption_width(Command5, Command5->text()), 0, 0, 0));
    Command3 = named(new QPushButton(QStringLiteral("Reset"), bp), "Command3");
    platform::setGeometryTwips(Command3, 2700, 870, 1290, 375);
    // Command3 ends 4 pixels left of Command5's final left edge, so Command5 must be placed and
    // narrowed first.
    Command3->resize(Command5->x() - 4 - Command3->x(), Command3->height());

    np[0] = named(new QLabel(QStringLiteral("Impact"), bp), "np", 0);
    np[0]->setAlignment(Qt::AlignCenter);
    platform::setGeometryTwips(np[0], 4620, 45, 1140, 270);
    // The starting values 0, -50 and 100, and rg's 50, are the ones resetSliders restores.
    sli[0] = slider(bp, Qt::Horizontal, -100, 100, 0, 0);
    platform::setGeometryTwips(sli[0], 4620, 975, 810, 300);
    sli[1] = slider(bp, Qt::Vertical, -100, 100, -50, 1);
    platform::setGeometryTwips(sli[1], 5460, 315, 300, 660);
    sli[2] = slider(bp, Qt::Vertical, 0, 100, 100, 2);
    platform::setGeometryTwips(sli[2], 5940, 90, 300, 1140);

    // The impact display: the ball and its point of impact; the power gauge beside the slider.
    platform::ShapeElement ball;
    // The ball must stay shape 0 and the point shape 1: impactDisplay, shi1 and shi2 index them in
    // that order.
    ball.kind = platform::ShapeElement::Circle;
    ball.left = 4740;
    ball.top = 345;
    ball.width = ball.height = 570;
    ball.opaque = true;
    ball.backColour = 0xFFFFFF;
    ball.borderColour = 0x404040;
    platform::ShapeElement point;
    point.kind = platform::ShapeElement::Circle;
    point.width = point.height = 120;
    point.opaque = true;
    point.backColour = 0x0000C0;
    point.borderColour = 0x0000C0;
    bp->setShapeElements({ball, point});
    platform::LineElement gauge;
    // A horizontal gauge; impactDisplay moves only its right end's y.
    gauge.x1 = 6330;
    gauge.y1 = 1140;
    gauge.x2 = 6930;
    gauge.y2 = 1140;
    gauge.colour = 0x0000C0;
    gauge.widthPx = 3;
    bp->setLineElements({gauge});

    tr_ = named(new QCheckBox(QStringLiteral("Trace"), bp), "tr");
    platform::setGeometryTwips(tr_, 7140, 150, 1800, 300);

    Command1 = named(new QPushButton(bp), "Command1");
    Command1->setIcon(QPixmap::fromImage(star_picture(24)));
    platform::explainPicture(Command1, QStringLiteral("Nouvelle partie"));
    Command1->setIconSize(QSize(24, 24));
    platform::setGeometryTwips(Command1, 10440, 120, 660, 540);
    Command2 = named(new QPushButton(QStringLiteral("OFF"), bp), "Command2");
    platform::setGeometryTwips(Command2, 11220, 120, 1080, 540);

    Timer1 = new GameTimer(this, 0);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    connect(Command2, &QPushButton::clicked, this, &CueWindow::close);
    connect(Command3, &QPushButton::clicked, this, &CueWindow::resetSliders);
    connect(Command5, &QPushButton::clicked, this, [this] {
        setScore(0, 0);
        setScore(1, 0);
    });
    connect(tr_, &QCheckBox::toggled, this, &CueWindow::clearDrawings);
    // rg is not connected: roughness plays no part in the impact display.
    for (QSlider* s : sli)
        connect(s, &QSlider::valueChanged, this, &CueWindow::impactDisplay);
    // Places the point and gauge for the starting values before any slider moves.
    impactDisplay();
}

// These read the sliders directly, so no slider value is cached anywhere.
int CueWindow::impactX() const { return sli[0]->value(); }
int CueWindow::impactY() const { return sli[1]->value(); }
int CueWindow::power() const { return sli[2]->value(); }
int CueWindow::roughness() const { return rg->value(); }

void CueWindow::impactDisplay()
{
    std::vector<platform::ShapeElement> shapes = bp->shapeElements();
    // A reference into the local copy; the constructor guarantees at least two shapes.
    const platform::ShapeElement& ball = shapes[0];
    platform::ShapeElement& point = shapes[1];
    // The point travels within the ball: -100 puts it flush with the ball's top or left edge, and
    // 100 flush with its bottom or right edge. For example, across: 4740 + 450 * (0 + 100) / 200 =
    // 4965 centres it, while -100 gives 4740.
    point.top = ball.top + (ball.height - point.height) * (impactY() + 100) / 200;
    point.left = ball.left + (ball.width - point.width) * (impactX() + 100) / 200;
    bp->setShapeElements(std::move(shapes));
    // Flat at full power, rising 500 twips at power 0.
    std::vector<platform::LineElement> lines = bp->lineElements();
    // For example, power 50 gives 1140 - 250 = 890, a rise of half the full 500.
    lines[0].y2 = lines[0].y1 - (500 - 5 * power());
    bp->setLineElements(std::move(lines));
}

// Each value that actually changes on a sli slider redraws the impact display through
// valueChanged.
void CueWindow::resetSliders()
{
    rg->setValue(50);
    sli[0]->setValue(0);
    sli[1]->setValue(-50);
    sli[2]->setValue(100);
}

void CueWindow::setAim(double x1, double y1, double x2, double y2)
{
    std::vector<platform::LineElement> lines = table->lineElements();
    lines[0].x1 = x1;
    lines[0].y1 = y1;
    lines[0].x2 = x2;
    lines[0].y2 = y2;
    table->setLineElements(std::move(lines));
}

void CueWindow::setAimVisible(bool visible)
{
    // An unchanged visibility skips rewriting the table's line list.
    if (lb().visible == visible)
        return;
    std::vector<platform::LineElement> lines = table->lineElements();
    lines[0].visible = visible;
    table->setLineElements(std::move(lines));
}

void CueWindow::clearDrawings() { table->cls(); }

void CueWindow::dot(int x, int y, int qbColour)
{
    // Palette colours 1 dark blue, 2 dark green, 4 dark red.
    const platform::VbColour c = qbColour == 1 ? 0x800000 : qbColour == 2 ? 0x008000 : 0x000080;
    table->point(x, y, c);
}

qint64 CueWindow::score(int player) const { return score_from_text(lhsc[static_cast<std::size_t>(player)]->text()); }

void CueWindow::setScore(int player, qint64 value)
{
    lhsc[static_cast<std::size_t>(player)]->setText(QString::number(value));
}

// Reads the box, combines with add_points, and writes back, which also stores the new score.
void CueWindow::addScore(int player, qint64 points) { setScore(player, add_points(score(player), points)); }

void CueWindow::onUnload() { Timer1->setInterval(0); }

}  // namespace games
