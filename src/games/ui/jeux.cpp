/*
 * A window that shows the state of games::Gravitation. The engine holds every position, colour,
 * line and counter, and sync copies them onto the sprites, the line elements, the panel and the
 * label after each input or tick. The engine gets its random draw, its counter storage in section
 * "tir", its sound playback and a clear of the zone through callbacks given at construction.
 * Button clicks, mouse events on the zone and the 10 ms timer each call into the engine and then
 * sync. followSize keeps the zone and panel sized to the window and the engine's W and H equal to
 * the zone's scale.
 */
#include "games/ui/jeux.h"

#include <algorithm>
#include <cmath>

#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QResizeEvent>

#include "games/program_random.h"
#include "games/ui/game_timer.h"
#include "games/ui/gravitation_pictures.h"
#include "games/ui/sprite.h"
#include "games/ui/sprite_pictures.h"
#include "platform/numtext.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_helpers.h"
#include "shell/ui/app_state.h"
#include "shell/ui/forms.h"

namespace games {

namespace {

// Twips divided by 15: a client area of 726 x 552 pixels.
constexpr int kJeuxClientWidth = 10890 / 15, kJeuxClientHeight = 8280 / 15;  // pixels
constexpr double kFar = 1e6;  // twips: a sprite sent further off stays where it was

const QString kJeuxSection = QStringLiteral("tir");

std::int64_t loadCounter(const char* key)
{
    bool ok = false;
    // A missing key reads as "0"; surrounding spaces are trimmed before parsing.
    const qint64 v = shell::get_param(kJeuxSection, QString::fromLatin1(key), QStringLiteral("0")).trimmed().toLongLong(&ok);
    // A count no play reaches is junk and reads as 0, so no step can overflow it.
    constexpr qint64 kMost = 1'000'000'000'000'000;
    return ok && v >= -kMost && v <= kMost ? v : 0;
}

// "#.000": three decimals, no leading zero.
QString shotsPerHit(double ratio)
{
    QString text = QString::fromStdString(platform::formatFixed(ratio, 3, platform::decimalSeparator()));
    if (text.startsWith(QLatin1Char('0')) && text.size() > 1 && !text.at(1).isDigit())
        text.remove(0, 1);
    return text;
}

void place(Sprite* s, const SpriteBox& b)
{
    // A sprite moves only when both coordinates are within kFar and one of them differs from where
    // it is. Visibility is set only when it changes, so unchanged sprites are left alone.
    if (std::abs(b.left) < kFar && std::abs(b.top) < kFar && (s->left() != b.left || s->top() != b.top))
        s->setLeftTop(b.left, b.top);
    // isVisibleTo compares the sprite's own shown state under its parent, whether or not the
    // window is on screen.
    if (s->isVisibleTo(s->parentWidget()) != b.visible)
        s->setVisible(b.visible);
}

QImage explosion(int widthPx, int heightPx, int phase)
{
    // The explosion is drawn at the width asked for, in the given phase, then stretched to the
    // height asked for.
    return explosion_picture(widthPx, phase).scaled(widthPx, heightPx, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text, int left, int top, int width)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    // Every button of the panel is 300 twips high.
    platform::setGeometryTwips(b, left, top, width, 300);
    return b;
}

}  // namespace

jeux::jeux(QWidget* parent)
    : shell::ToolWindow(QStringLiteral("jeux"), QStringLiteral("Jeux sur la Gravitation"), shell::FormFlag::Game, parent),
      m_engine(program_draw(), [] { Randomize(); },
               GravitationIo{
                   loadCounter,
                   [](const char* key, std::int64_t value) {
                       shell::set_param(kJeuxSection, QString::fromLatin1(key), QString::number(value));
                   },
                   [](const char* file) { shell::play_sound(QString::fromLatin1(file)); },
                   [this] { zone->cls(); },
               })
{
    resize(kJeuxClientWidth, kJeuxClientHeight);
    zone = new platform::Canvas(this);
    zone->setObjectName(QStringLiteral("zone"));
    zone->setBorder(false);
    zone->setGeometry(rect());

    ifj = new platform::Canvas(zone);
    ifj->setObjectName(QStringLiteral("ifj"));
    ifj->setBorder(false);
    // The panel takes the palette's button colour as its back colour.
    ifj->setBackColour(platform::fromQColor(palette().color(QPalette::Button)));
    static const char* const kGames[] = {"Projectiles", "Sous-marins", "Satellites", "Pendules"};
    // Wide enough for the longer translations of the games' names.
    static const int kLefts[] = {90, 1770, 3450, 5130};
    for (int i = 0; i < 4; ++i) {
        // All four game buttons share the object name "cj"; their "index" property tells them
        // apart.
        auto* b = button(ifj, QStringLiteral("cj"), QString::fromUtf8(kGames[i]), kLefts[i], 60, 1620);
        b->setProperty("index", i);
        connect(b, &QPushButton::clicked, this, [this, i] { choose(i); });
        cj[static_cast<std::size_t>(i)] = b;
    }
    la = new QLabel(ifj);
    la->setObjectName(QStringLiteral("la"));
    platform::setGeometryTwips(la, 6840, 90, 900, 240);
    QPalette green = la->palette();
    green.setColor(QPalette::WindowText, QColor(0, 128, 0));
    la->setPalette(green);
    raz = button(ifj, QStringLiteral("raz"), QString(), 7740, 60, 600);
    raz->setIcon(reset_icon());
    platform::explainPicture(raz, QStringLiteral("Remettre les compteurs à zéro"));
    Command2 = button(ifj, QStringLiteral("Command2"), QString(), 9180, 60, 600);
    Command2->setIcon(restart_icon());
    platform::explainPicture(Command2, QStringLiteral("Recommencer"));
    Command4 = button(ifj, QStringLiteral("Command4"), QStringLiteral("OFF"), 10200, 60, 555);
    // The games' buttons as wide as their longest name needs in the language; the counter and
    // its reset move along, into the room before the restart button.
    shell::widen_button_row(std::vector<QPushButton*>(cj.begin(), cj.end()), {la, raz}, shell::RowGrowth::AllAsTheWidest);

    for (std::size_t i = 0; i < pl.size(); ++i) {
        pl[i] = new Billep(zone, i == 0 ? 2 : 0);
        pl[i]->setObjectName(QStringLiteral("pl"));
        pl[i]->setProperty("index", static_cast<int>(i));
        pl[i]->setSize(Gravitation::kDiscSide, Gravitation::kDiscSide);
    }
    tank = new UserControl2(zone);
    tank->setObjectName(QStringLiteral("tank"));
    sm1 = new subm(zone, 1);
    sm1->setObjectName(QStringLiteral("sm1"));
    sm2 = new subm(zone, 0);
    sm2->setObjectName(QStringLiteral("sm2"));
    for (std::size_t i = 0; i < sm3.size(); ++i) {
        sm3[i] = new subm(zone, 2);
        sm3[i]->setObjectName(QStringLiteral("sm3"));
        sm3[i]->setProperty("index", static_cast<int>(i));
    }
    mine = new subm(zone, 3);
    mine->setObjectName(QStringLiteral("mine"));
    sat1 = new subm(zone, 4);
    sat1->setObjectName(QStringLiteral("sat1"));
    expl = new Sprite(zone);
    expl->setObjectName(QStringLiteral("expl"));
    expl->setSurface(explosion(37, 25, 0));
    expl1 = new Sprite(zone);
    expl1->setObjectName(QStringLiteral("expl1"));
    expl1->setSurface(explosion(33, 17, 0));
    ifj->lower();  // the sprites go over the panel (the ship rides on its lower edge)

    connect(raz, &QPushButton::clicked, this, [this] {
        m_engine.resetCounters();
        sync();
    });
    connect(Command2, &QPushButton::clicked, this, [this] {
        m_engine.restart();
        sync();
    });
    // OFF closes the window through unload.
    connect(Command4, &QPushButton::clicked, this, &jeux::unload);
    // The handlers use the last two arguments, the position in the zone's scale, and ignore the
    // first two.
    connect(zone, &platform::Canvas::mouseDown, this, [this](int, int, double x, double y) {
        m_engine.press(x, y);
        sync();
    });
    connect(zone, &platform::Canvas::mouseMove, this, [this](int, int, double x, double y) {
        m_engine.move(x, y);
        sync();
    });
    connect(zone, &platform::Canvas::mouseUp, this, [this](int, int, double, double) {
        m_engine.release();
        sync();
    });

    // 10 ms and enabled from the start.
    Timer1 = new GameTimer(this, 10);
    connect(Timer1, &GameTimer::tick, this, &jeux::onTick);
    // followSize comes before choose, so the engine has the zone's W and H before the first game
    // is set up.
    followSize();
    choose(0);
}

void jeux::choose(int game)
{
    // Sizes are refreshed first so the background is painted at the zone's current inner size.
    followSize();
    zone->setPicture(gravitation_background(game, zone->innerSize()));
    m_engine.choose(game);
    sync();
}

void jeux::onTick()
{
    m_engine.tick();
    // Every point of the engine's trace is drawn in colour 0 on each tick.
    for (const TracePoint& p : m_engine.trace)
        zone->point(p.x, p.y, 0);
    sync();
}

void jeux::sync()
{
    const Gravitation& g = m_engine;
    for (std::size_t i = 0; i < pl.size(); ++i) {
        if (pl[i]->Color() != g.plColor[i])
            pl[i]->setColor(g.plColor[i]);
        place(pl[i], g.pl[i]);
    }
    place(tank, g.tank);
    place(sm1, g.sm1);
    place(sm2, g.sm2);
    for (std::size_t i = 0; i < sm3.size(); ++i)
        place(sm3[i], g.sm3[i]);
    place(mine, g.mine);
    place(sat1, g.sat1);
    // flash counts ticks: the explosion picture moves to its next phase every 6 ticks and cycles
    // through 0, 1 and 2 (flash 14 gives 14 / 6 % 3 = 2). With no flash the phase is 0. The
    // picture is rebuilt only when the phase changes.
    const int phase = g.flash > 0 ? g.flash / 6 % 3 : 0;
    if (phase != m_flashPhase) {
        m_flashPhase = phase;
        expl1->setSurface(explosion(33, 17, phase));
    }
    place(expl, g.expl);
    place(expl1, g.expl1);

    // The aim line is hidden in game 3 whatever the engine says.
    platform::LineElement lb{g.lb.x1, g.lb.y1, g.lb.x2, g.lb.y2, 0xFF0000};  // blue
    lb.visible = g.lb.visible && g.jeu != 3;
    platform::LineElement da{g.pivotX(), g.pivotY(), g.elbowX, g.elbowY, 0x0000FF};  // red
    da.widthPx = 2;
    da.visible = g.pendulumShown;
    platform::LineElement db{g.elbowX, g.elbowY, g.tipX, g.tipY, 0x0000FF};
    db.widthPx = 2;
    db.visible = g.pendulumShown;
    // Colour and width are left out of the comparison because they never change here.
    const auto same = [](const platform::LineElement& a, const platform::LineElement& b) {
        return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.visible == b.visible;
    };
    const auto& shown = zone->lineElements();
    if (shown.size() != 3 || !same(shown[0], lb) || !same(shown[1], da) || !same(shown[2], db))
        zone->setLineElements({lb, da, db});  // repaints the whole area: only on a change

    // The engine gives the panel's height in twips; the panel is resized only when it differs.
    const int panelPx = platform::twipsToPixels(g.panelHeight);
    if (ifj->height() != panelPx)
        ifj->resize(ifj->width(), panelPx);
    const bool seaPanel = g.jeu == 1;
    // m_panelPicture records whether the sea picture is shown, so the picture is built only when
    // game 1 starts or stops. cls repaints the panel with it.
    if (seaPanel != m_panelPicture) {
        m_panelPicture = seaPanel;
        ifj->setPicture(seaPanel ? sea_surface_picture(ifj->size()) : QImage());
        ifj->cls();
    }
    showLabel();
}

void jeux::showLabel()
{
    const Gravitation& g = m_engine;
    // The counter and its reset show only for games 0 and 1.
    const bool counted = g.jeu == 0 || g.jeu == 1;
    raz->setVisible(counted);
    la->setVisible(counted);
    QString text;
    // Game 0 shows shots per hit once there is a hit: 7 shots and 2 hits give "3.500". Before the
    // first hit, and in games 2 and 3, the label is empty.
    if (g.jeu == 0 && g.touches > 0)
        text = shotsPerHit(static_cast<double>(g.tirs) / static_cast<double>(g.touches));
    else if (g.jeu == 1)
        text = QString::number(g.score);
    if (la->text() != text)
        la->setText(text);
}

void jeux::followSize()
{
    zone->setGeometry(rect());
    // The panel keeps its height and follows the window's width.
    ifj->resize(width(), ifj->height());
    if (m_panelPicture) {
        // The sea picture is rebuilt at the panel's new size while game 1 is on.
        ifj->setPicture(sea_surface_picture(ifj->size()));
        ifj->cls();
    }
    // The engine works in the zone's scale units, so W and H follow each resize.
    m_engine.W = zone->scaleWidth();
    m_engine.H = zone->scaleHeight();
}

void jeux::resizeEvent(QResizeEvent* event)
{
    shell::ToolWindow::resizeEvent(event);
    followSize();
}

// Only the timer stops; the engine keeps its state.
void jeux::onUnload() { Timer1->setEnabled(false); }

}  // namespace games
