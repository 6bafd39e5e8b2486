/*
 * Paints the cells of a SameColourGame as ball pictures and turns a left click into a cell number,
 * whose group the game then reports. The removal timer clears the group one cell per tick. After
 * the last cell it calls the game's finish with the group's size, fills the hidden labels and
 * refreshes the score and the best score. m_group and m_next are shared by click_cell, removalStep
 * and removing(): while m_next is below the group's size a removal is running and further clicks
 * are ignored. new_game and set_game stop the timer and empty the group before the grid changes.
 */
#include "games/ui/balls.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>

#include "games/program_random.h"
#include "games/ui/best_score.h"
#include "games/ui/game_timer.h"
#include "games/ui/sprite_pictures.h"
#include "platform/ui/qt_helpers.h"
#include "shell/ui/app_state.h"
#include "shell/ui/forms.h"

namespace games {

namespace {

constexpr int kRemovalMs = 10;

// Maps a cell's tag to an index into m_pictures; any other value, such as the 0 a removed cell
// gets, gives -1 and paintEvent draws nothing there.
int pictureIndex(char tag)
{
    switch (tag) {
    case 'r': return 0;
    case 'b': return 1;
    case 'v': return 2;
    default: return -1;
    }
}

QLabel* label(QWidget* parent, const char* name, int left, int top)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    platform::setGeometryTwips(l, left, top, 1215, 285);
    return l;
}

// The new-game picture: three balls.
QIcon newGameIcon()
{
    // Transparent first, so only the balls cover the button; at x = 1, 8 and 15 the 8-pixel balls
    // overlap their neighbours by one pixel within the 24-pixel width.
    QImage image(24, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < 3; ++i)
        p.drawImage(QRect(1 + 7 * i, 4, 8, 8), ball_picture(i));
    return QIcon(QPixmap::fromImage(image));
}

}  // namespace

balls::balls(QWidget* parent)
    : shell::ToolWindow(QStringLiteral("balls"), QStringLiteral("Balls!"), shell::FormFlag::Game, parent),
      m_pictures{ball_picture(1), ball_picture(0), ball_picture(2)}
{
    platform::setGeometryTwips(this, 0, 0, 10635, 4800);
    // The two group labels share one name and are told apart by their "index" property; they stay
    // hidden until F12.
    l1[0] = label(this, "l1", 240, 4380);
    l1[1] = label(this, "l1", 1560, 4380);
    for (int i = 0; i < 2; ++i) {
        l1[i]->setProperty("index", i);
        l1[i]->hide();
    }
    sc = label(this, "sc", 6660, 4380);
    hsc = label(this, "hsc", 8040, 4380);
    colour_best_score(hsc);
    Command6 = new QPushButton(this);
    Command6->setObjectName("Command6");
    Command6->setIcon(newGameIcon());
    platform::explainPicture(Command6, QStringLiteral("Nouvelle partie"));
    Command6->setIconSize(QSize(24, 16));
    platform::setGeometryTwips(Command6, 9480, 4335, 540, 375);
    Command2 = new QPushButton(QStringLiteral("OFF"), this);
    Command2->setObjectName("Command2");
    platform::setGeometryTwips(Command2, 10080, 4335, 495, 375);
    // "OFF" as wide as its word needs, at the same right edge; the new game button beside it.
    shell::widen_button_row({Command2}, {Command6}, shell::RowGrowth::EachToItsCaption, true);

    removal = new GameTimer(this, kRemovalMs, false);
    connect(removal, &GameTimer::tick, this, &balls::removalStep);
    // A new game also blanks the last group's size and points.
    connect(Command6, &QPushButton::clicked, this, [this] {
        new_game();
        l1[0]->clear();
        l1[1]->clear();
    });
    connect(Command2, &QPushButton::clicked, this, &balls::close);
    auto* details = new QShortcut(QKeySequence(Qt::Key_F12), this);
    connect(details, &QShortcut::activated, this, [this] {
        l1[0]->show();
        l1[1]->show();
    });
    auto* zero = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F11), this);
    connect(zero, &QShortcut::activated, this, [this] {
        m_best.reset();
        hsc->setText(QStringLiteral("0"));
    });
    // The window opens on a fresh game, so the labels and the grid are filled before it is first
    // shown.
    new_game();
}

// Cells run down each column first: k / kGroupRows is the column. Column 2, row 3 gives the square
// (60, 88) of 26 x 26 pixels; the 28-pixel pitch leaves a 2-pixel gap from a 4-pixel margin.
QRect balls::cellRect(int k)
{
    const int column = k / kGroupRows, row = k % kGroupRows;
    return {4 + 28 * column, 4 + 28 * row, 26, 26};
}

// A linear search over every cell; a point in a gap between squares or outside the grid gives -1.
int balls::cellAt(QPoint pixel)
{
    for (int k = 0; k < kGroupCells; ++k)
        if (cellRect(k).contains(pixel))
            return k;
    return -1;
}

// The timer and the group are dropped first, so no pending removal writes old cell numbers into
// the new grid.
void balls::set_game(const SameColourGame& game)
{
    removal->setEnabled(false);
    m_group.clear();
    m_next = 0;
    m_game = game;
    showScore();
    update();
}

void balls::new_game()
{
    removal->setEnabled(false);
    m_group.clear();
    m_next = 0;
    Randomize();
    m_game.new_grid(program_draw());
    hsc->setText(QString::number(m_best.value()));
    sc->setText(QStringLiteral("0"));
    update();
}

void balls::click_cell(int k)
{
    // Clicks during a removal are dropped, not queued.
    if (removing())
        return;  // a group is still going
    m_group = m_game.group(k);
    m_next = 0;
    // An empty group plays no sound and starts no timer.
    if (m_group.empty())
        return;
    shell::play_sound(QStringLiteral("BGDIE.WAV"));
    removal->setEnabled(true);
}

void balls::removalStep()
{
    if (!removing())
        return;
    // m_next is advanced here, so the cell just cleared is m_group[m_next - 1]; only its square is
    // repainted.
    m_game.cells[m_group[m_next++]] = 0;
    update(cellRect(m_group[m_next - 1]));
    if (removing())
        return;
    // Reached once per group, on the tick that clears its last cell: a group of 4 ends with "4 b"
    // and group_points(4) in the hidden labels.
    removal->setEnabled(false);
    const int n = static_cast<int>(m_group.size());
    m_game.finish(n);
    l1[0]->setText(QStringLiteral("%1 b").arg(n));
    l1[1]->setText(QStringLiteral("%1 pts").arg(group_points(n)));
    showScore();
    update();
}

void balls::showScore()
{
    sc->setText(QString::number(m_game.score));
    // offer stores a strictly higher score, so the best label shows the current score once it
    // beats the stored one.
    if (m_best.offer(m_game.score))
        hsc->setText(QString::number(m_game.score));
    else
        hsc->setText(QString::number(m_best.value()));
}

// Stops the removal so no tick reaches a closed window.
void balls::onUnload() { removal->setEnabled(false); }

void balls::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Redraws the whole grid each time; update(cellRect) during a removal limits the clip to one
    // square. Pictures are drawn at their own size from each square's corner.
    for (int k = 0; k < kGroupCells; ++k)
        if (const int i = pictureIndex(m_game.cells[k]); i >= 0)
            p.drawImage(cellRect(k).topLeft(), m_pictures[static_cast<std::size_t>(i)]);
}

void balls::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        if (const int k = cellAt(event->position().toPoint()); k >= 0)
            click_cell(k);
}

}  // namespace games
