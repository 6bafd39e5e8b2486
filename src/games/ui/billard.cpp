/*
 * Two-player carom on a CueWindow table whose state is the CaromTable m_table. A press on the
 * table draws the aiming line from the cue ball of the player to shoot (b[inb]). A release shoots
 * along that line with the power, impact point and roughness set in the panel; Timer1 then ticks
 * the table every tick_ms and moves the sprites until the table rests. At rest, end_shot says
 * whether it was a carom and for how many points, and the player to shoot is stored. Timer2 drives
 * the "Help" preview: mouse moves re-arm it at 300 ms, and its first tick starts a preview stepped
 * every 1 ms until done.
 */
#include "games/ui/billard.h"

#include <cmath>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "games/program_random.h"
#include "games/ui/best_score.h"
#include "games/ui/game_timer.h"
#include "games/ui/sprite.h"
#include "platform/ui/qt_helpers.h"
#include "shell/ui/app_state.h"
#include "shell/ui/window_registry.h"

namespace games {

namespace {

constexpr int kPreviewDelayMs = 300;
constexpr int kClientHeight = 7590;

// The palette colour of a ball's trace: 1 dark blue, 4 dark red, 2 dark green.
int traceColour(int record)
{
    static constexpr int kColours[] = {1, 4, 2};
    return kColours[record % 5 % 3];
}

}  // namespace

billard::billard(QWidget* parent)
    : CueWindow(QStringLiteral("billard"), QStringLiteral("Billard"), kClientHeight,
                {QStringLiteral("billard0"), QStringLiteral("billard1")}, parent)
{
    for (int i = 0; i < 5; ++i) {
        // Three balls on the table and two on the panel; the panel ones, colours 0 and 1, are the
        // turn markers.
        auto* ball = new bille_c(i < 3 ? static_cast<QWidget*>(table) : bp, i < 3 ? i : i - 3);
        ball->setObjectName(QStringLiteral("ib"));
        ball->setProperty("index", i);
        ball->setAttribute(Qt::WA_TransparentForMouseEvents);  // the table takes the mouse
        ib[static_cast<std::size_t>(i)] = ball;
    }
    ib[3]->setLeftTop(1380, 142);
    ib[4]->setLeftTop(1380, 712);

    Command4 = new QPushButton(QStringLiteral("R/B"), bp);
    Command4->setObjectName(QStringLiteral("Command4"));
    platform::setGeometryTwips(Command4, 9000, 120, 1200, 375);
    Command6 = new QPushButton(QStringLiteral("Le Retz"), bp);
    Command6->setObjectName(QStringLiteral("Command6"));
    platform::setGeometryTwips(Command6, 9000, 600, 1200, 375);
    thlp = new QCheckBox(QStringLiteral("Help"), bp);
    thlp->setObjectName(QStringLiteral("thlp"));
    platform::setGeometryTwips(thlp, 7140, 540, 1800, 300);

    Timer2 = new GameTimer(this, 0);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    // The name is copied with its length, as a string_view carries no terminating null.
    m_table.sound = [](std::string_view file) { shell::play_sound(QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()))); };
    m_table.table_w = table_w();
    m_table.table_h = table_h();

    connect(Timer1, &GameTimer::tick, this, &billard::motionTick);
    connect(Timer2, &GameTimer::tick, this, &billard::previewTick);
    connect(Command1, &QPushButton::clicked, this, &billard::set_up);
    connect(Command4, &QPushButton::clicked, this, &billard::swapPlayer);
    connect(Command6, &QPushButton::clicked, this, [this] {
        shell::show_window(QStringLiteral("billard1"));
        close();
    });
    connect(table, &platform::Canvas::mouseDown, this, [this](int button, int, double x, double y) { press(button, x, y); });
    connect(table, &platform::Canvas::mouseMove, this, [this](int buttons, int, double x, double y) { move(buttons, x, y); });
    connect(table, &platform::Canvas::mouseUp, this, [this](int, int, double x, double y) { release(x, y); });

    // The table is set up when the window loads and by the restart button, not at each
    // activation, so coming back to the window keeps the game.
    set_up();
}

void billard::set_up()
{
    // Both timers are stopped before the balls are placed, so no tick moves the new layout.
    Timer1->setInterval(0);
    Timer2->setInterval(0);
    m_table.tick_ms = 10;
    m_table.diam = kBallDiam;
    Randomize();
    m_table.place_balls(program_draw());
    moveSprites();
    // Stored scores go through score_from_text, so a missing or unreadable entry counts as 0.
    const auto stored = [](const char* key) {
        return score_from_text(shell::get_param(QStringLiteral("init"), QString::fromLatin1(key), QStringLiteral("0")));
    };
    setScore(0, stored("billard0"));
    setScore(1, stored("billard1"));
    // Any stored value other than 1 makes player 0 shoot.
    m_table.inb = shell::get_param_int(QStringLiteral("billard"), QStringLiteral("inb"), 0) == 1 ? 1 : 0;
    showTurn();
}

void billard::moveSprites()
{
    // Sprites are placed by their top-left corner, half a diameter from each ball's centre.
    const double r = m_table.diam / 2;
    for (int i = 0; i < 3; ++i)
        ib[static_cast<std::size_t>(i)]->setLeftTop(m_table.b[static_cast<std::size_t>(i)].x - r,
                                                    m_table.b[static_cast<std::size_t>(i)].y - r);
}

void billard::showTurn()
{
    ib[3]->setVisible(m_table.inb == 0);
    ib[4]->setVisible(m_table.inb == 1);
}

void billard::swapPlayer()
{
    m_table.inb = m_table.inb == 0 ? 1 : 0;
    showTurn();
    // Stored at once, so reopening the window keeps who shoots.
    shell::set_param(QStringLiteral("billard"), QStringLiteral("inb"), m_table.inb);
}

// Both tests need Timer1 running; a press tests the headings of the three balls, the other
// handlers the table's moving().
bool billard::rolling() const { return m_table.moving() && Timer1->isRunning(); }

bool billard::rollingForPress() const
{
    const auto& b = m_table.b;
    return (b[0].heading != 0 || b[1].heading != 0 || b[2].heading != 0) && Timer1->isRunning();
}

void billard::press(int, double x, double y)
{
    if (rollingForPress()) {
        setAimVisible(false);
        return;
    }
    // Aiming starts from the cue ball of the player to shoot; earlier traces are cleared.
    const etat_bille& cue = m_table.b[static_cast<std::size_t>(m_table.inb)];
    setAim(cue.x, cue.y, x, y);
    setAimVisible(true);
    clearDrawings();
}

void billard::move(int buttons, double x, double y)
{
    const etat_bille& cue = m_table.b[static_cast<std::size_t>(m_table.inb)];
    // The line follows the pointer even while hidden, so release reads the latest direction.
    setAim(cue.x, cue.y, x, y);
    if (buttons == Qt::NoButton || rolling()) {
        setAimVisible(false);
        return;
    }
    setAimVisible(true);
    // Moves under 4 units in |dx| + |dy| from the last re-arm point are ignored: from (100, 100),
    // a move to (102, 101) sums to 3 and does not restart the preview.
    if (std::abs(x - last_mx) + std::abs(y - last_my) < 4)
        return;
    last_mx = static_cast<int>(std::lround(x));
    last_my = static_cast<int>(std::lround(y));
    // Each move re-arms the preview, which starts once the pointer rests.
    Timer2->setInterval(thlp->isChecked() ? kPreviewDelayMs : 0);
    Timer2->restart();
}

void billard::release(double, double)
{
    if (rolling())
        return;
    Timer2->setInterval(0);
    setAimVisible(false);
    const platform::LineElement& line = lb();
    // The shot's direction is the aiming line's vector, from the cue ball to the pointer.
    m_table.shoot(line.x2 - line.x1, line.y2 - line.y1, power(), impactX(), impactY());
    Timer1->setInterval(m_table.tick_ms);
    clearDrawings();
}

void billard::motionTick()
{
    const bool rest = m_table.tick(roughness(), tr_->isChecked() ? 3 : 0,
                                   [this](int x, int y, int ball) { dot(x, y, traceColour(ball)); });
    moveSprites();
    if (m_table.carom_state == 3)
        sct->setText(QString::number(m_table.cushions));
    if (!rest)
        return;
    // At rest the motion stops before the shot is scored, so a later tick cannot score it twice.
    Timer1->setInterval(0);
    const CaromTable::ShotEnd end = m_table.end_shot();
    if (end.carom)
        addScore(m_table.inb, end.points);
    sct->clear();
    // inb is stored as end_shot leaves it.
    shell::set_param(QStringLiteral("billard"), QStringLiteral("inb"), m_table.inb);
    showTurn();
}

void billard::previewTick()
{
    // An interval of 300 marks the first tick after the pointer rested: the preview is started
    // from the current line, then stepped every 1 ms.
    if (Timer2->interval() == kPreviewDelayMs) {
        clearDrawings();
        const platform::LineElement& line = lb();
        m_table.start_preview(line.x2 - line.x1, line.y2 - line.y1, power(), impactX(), impactY());
        Timer2->setInterval(1);
    }
    // preview_tick returns true when the preview is over, which sets the timer's interval to 0.
    if (m_table.preview_tick(roughness(), [this](int x, int y, int ball) { dot(x, y, traceColour(ball)); }))
        Timer2->setInterval(0);
}

void billard::onUnload()
{
    // The preview timer is stopped here; the base class handles the rest.
    Timer2->setInterval(0);
    CueWindow::onUnload();
}

}  // namespace games
