/*
 * Runs the four gravitation games on one Gravitation object. choose clears the drawings and the
 * shot, hides every sprite and lays out one game. press, move and release take etat_tir from -1
 * (ready) through -2 (aiming) to 0 (a shot runs). Each tick moves the world of games 0 to 2 and,
 * while etat_tir is 0, advances the shot in sous_pas sub-steps. In game 0 a hit instead freezes
 * the world for kFlashTicks ticks of a blinking explosion. Shot and score counters go out through
 * m_io.store and come back through m_io.load at each layout, so they outlast a new game.
 */
#include "games/gravitation.h"

#include <cmath>

#include "games/ang.h"

namespace games {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Sets only the size; positions stay at zero until a layout places the sprite.
void size(SpriteBox& box, double width, double height)
{
    box.width = width;
    box.height = height;
}

}  // namespace

// Sprite sizes are fixed here once, in twips; choose must still be called before anything is
// placed or shown.
Gravitation::Gravitation(platform::UniformDraw rnd, std::function<void()> reseed, GravitationIo io)
    : m_rnd(std::move(rnd)), m_reseed(std::move(reseed)), m_io(std::move(io))
{
    for (SpriteBox& p : pl)
        size(p, kDiscSide, kDiscSide);
    size(tank, 495, 195);
    size(sm1, 810, 360);
    size(sm2, 915, 210);
    for (SpriteBox& f : sm3)
        size(f, 330, 180);
    size(mine, 195, 195);
    size(sat1, 315, 195);
    size(expl, 555, 375);
    size(expl1, 495, 255);
}

void Gravitation::hideAll()
{
    // The aim line lb is not in this list; lance_tir and endShot handle it and the drawings.
    for (SpriteBox* b : {&pl[0], &pl[1], &pl[2], &tank, &mine, &expl, &expl1, &sm1, &sm2, &sat1})
        b->visible = false;
    for (SpriteBox& f : sm3)
        f.visible = false;
    pendulumShown = false;
}

// Every game starts from the same reset: ready to aim, no pendulum run, no flash, all sprites
// hidden, then one layout shows what it needs.
void Gravitation::choose(int game)
{
    m_io.clearDrawings();
    jeu = game;
    etat_tir = -1;
    pendule_lance = false;
    flash = 0;
    hideAll();
    // The reseed hook is optional and is skipped when empty.
    if (m_reseed)
        m_reseed();
    // Game 2's layout overwrites this with plColor[1], so this value stands for games 0, 1 and 3.
    plColor[0] = 2;
    panelHeight = 465;
    trace.clear();
    switch (game) {
    case 0: layoutCannon(); break;
    case 1: layoutSea(); break;
    case 2: layoutPlanets(); break;
    case 3: layoutPendulum(); break;
    // An unknown game number leaves an empty, all-hidden area.
    default: break;
    }
}

// Games 2 and 3 keep no counters, so they are left as they are.
void Gravitation::resetCounters()
{
    if (jeu == 0) {
        // The zeros must be stored before choose, because layoutCannon reloads tirs and touches
        // from the store; otherwise the old totals would come back.
        m_io.store("tirt", 0);
        m_io.store("tirg", 0);
        tirs = touches = 0;
        choose(0);
    } else if (jeu == 1) {
        m_io.store("sm", 0);
        score = 0;
        choose(1);
    }
}

// ---------------------------------------------------------------- aiming and firing

void Gravitation::press(double x, double y)
{
    // A press during aiming or while a shot runs is ignored.
    if (etat_tir != -1)
        return;
    etat_tir = -2;
    // Draws the first aim line at once, from the press point.
    move(x, y);
}

void Gravitation::move(double x, double y)
{
    if (etat_tir != -2)
        return;
    // In game 3 the gesture poses the pendulum at the pointer instead of drawing an aim line.
    if (jeu == 3) {
        dessine(x, y);
        return;
    }
    // The anchor of the aim line: game 0 the cannon's top-left corner, game 1 the middle of the
    // ship's keel, game 2 the centre of the satellite.
    double x1 = 0, y1 = 0;
    switch (jeu) {
    case 0: x1 = pl[0].left; y1 = pl[0].top; break;
    case 1: x1 = sm1.left + sm1.width / 2; y1 = sm1.top + sm1.height; break;
    case 2: x1 = sat1.left + sat1.width / 2; y1 = sat1.top + sat1.height / 2; break;
    default: break;
    }
    lb = {x1, y1, x, y, true};
    const double length = std::hypot(x - x1, y - y1);
    // Speed is one unit for each 500 twips of line; for example 1250 twips gives 2.5, which
    // becomes 2, and 1750 gives 3.5, which becomes 4.
    vitesse_tir = static_cast<int>(std::nearbyint(length / 500));  // halves to even
    // A zero-length line has no direction: the angle stays.
    if (length > 0)
        angle_tir = static_cast<int>(std::floor(ang((x - x1) / length, (y1 - y) / length) * 180 / kPi));
}

void Gravitation::release()
{
    // A release with no aim running does nothing.
    if (etat_tir == -2)
        lance_tir();
}

void Gravitation::lance_tir()
{
    etat_tir = 0;
    pendule_lance = false;
    lb.visible = false;
    // parcours is the distance flown along the curve's x axis, counted from the shot's start.
    parcours = 0;
    switch (jeu) {
    case 0:
        m_io.play("TON.WAV");
        // Each shot is counted and stored at launch, so a miss still counts.
        ++tirs;
        m_io.store("tirt", tirs);
        plColor[2] = 0;
        pl[2].visible = true;
        break;
    case 1:
        m_io.play("BGDIE.WAV");
        // Each depth charge costs a point at launch, so a hit's +5 nets +4.
        --score;
        m_io.store("sm", score);
        pos_x = sm1.left + sm1.width / 2;
        pos_y = sm1.top + sm1.height;
        plColor[2] = 3;
        pl[2].left = pos_x;
        pl[2].top = pos_y;
        pl[2].visible = true;
        // The stored angle is negated here and shotSea negates it again, so the curve runs along
        // the aimed direction.
        angle_tir = -angle_tir;
        break;
    case 2:
        pos_x = pl[0].left + 50;
        pos_y = pl[0].top + 1050;
        // The satellite's speed is five times the aimed speed, and its heading is the aim angle in
        // radians.
        vitesse_sat = 5.0 * vitesse_tir;
        cap_sat = angle_tir * kPi / 180;
        // The planet centres are frozen at launch; the satellite's pull uses these copies.
        p1x = pl[0].left + 50;
        p1y = pl[0].top + 50;
        p2x = pl[1].left + 50;
        p2y = pl[1].top + 50;
        compteur = 0;
        break;
    default:
        break;
    }
}

void Gravitation::endShot()
{
    // Ends any shot: the projectile is hidden, aiming is allowed again and the drawings are
    // cleared.
    pl[2].visible = false;
    etat_tir = -1;
    m_io.clearDrawings();
}

// ---------------------------------------------------------------- the tick

void Gravitation::tick()
{
    // trace only ever holds the pendulum segments drawn during this tick.
    trace.clear();
    // While a tank hit flashes, neither the world nor the shot moves.
    if (flash > 0) {
        flashStep();
        return;
    }
    switch (jeu) {
    case 0: worldCannon(); break;
    case 1: worldSea(); break;
    case 2: worldPlanets(); break;
    default: break;
    }
    // The world moves on every tick, whether or not a shot runs; game 3 has no world step.
    if (etat_tir < 0)
        return;
    switch (jeu) {
    case 0: shotCannon(); break;
    case 1: shotSea(); break;
    case 2: shotPlanets(); break;
    case 3: shotPendulum(); break;
    default: break;
    }
}

// ---------------------------------------------------------------- game 0: cannon and tank

void Gravitation::layoutCannon()
{
    pl[0].visible = true;
    // The cannon sits 70 twips from the left at a random height; pl[1] is placed on it but stays
    // hidden.
    pl[0].top = 2000 + rnd() * (H - 3100);
    pl[0].left = 70;
    pl[1].top = pl[0].top;
    pl[1].left = pl[0].left;
    const double x = 1000 + rnd() * (W - 2000);
    tank.top = H - 1000 - tank.height;
    tank.left = x - tank.width / 2;
    tank.visible = true;
    vitesse_cible = 1;
    // The totals come back from the store on each new layout.
    tirs = m_io.load("tirt");
    touches = m_io.load("tirg");
}

void Gravitation::worldCannon()
{
    ++compteur;
    // A rare random reversal: only a draw below 0.001 flips the direction.
    if (1000 * rnd() < 1)
        vitesse_cible = -vitesse_cible;
    // A positive speed moves the tank left.
    tank.left -= vitesse_cible;
    // The tank turns back when its left edge passes 1000 or its right edge passes W - 1000.
    if (tank.left < 1000)
        vitesse_cible = -vitesse_cible;
    if (tank.left + tank.width > W - 1000)
        vitesse_cible = -vitesse_cible;
    if (compteur > 100)
        compteur = 0;
}

void Gravitation::shotCannon()
{
    const double v = vitesse_tir;
    const double a = angle_tir * kPi / 180;
    // Each tick makes sous_pas sub-steps of 10 twips, 50 in all, and tests for a hit after every
    // one, so a fast shell cannot pass through the tank between ticks.
    for (int k = 0; k < sous_pas; ++k) {
        parcours += 10;
        // Height above the launch is x tan a minus 0.005 x^2 / (v cos a)^2. For v 4, a 45 degrees
        // and x 400: 400 - 0.005 x 160000 / 8 = 300 twips.
        double h = parcours * std::tan(a);
        // A speed of 0 has no curve: the shell flies straight along the aim.
        const double fall = 0.005 * parcours * parcours / ((v * std::cos(a)) * (v * std::cos(a)));
        if (std::isfinite(fall))
            h -= fall;
        // The shell's x is the distance itself, counted from the area's left edge, not from the
        // cannon.
        pl[2].left = parcours;
        pl[2].top = (pl[0].top + 50) - h;
        if (tank.contains(pl[2].left, pl[2].top)) {
            hitTank();
            return;
        }
        // A miss: the shell left the area on the right or fell below the ground line under the
        // tank.
        if (pl[2].left > W || pl[2].top > tank.top + tank.height) {
            m_io.play("BOING.WAV");
            etat_tir = -1;
            compteur = 0;
            pl[2].visible = false;
            return;
        }
    }
}

void Gravitation::hitTank()
{
    expl1.centreOn(pl[2].left, pl[2].top);
    expl1.visible = true;
    m_io.play("HITFLOOR.WAV");
    // The shot stays running (etat_tir 0) through the flash; flashStep ends it.
    flash = kFlashTicks;
}

void Gravitation::flashStep()
{
    --flash;
    // Blinks two ticks off and two on: flash 59 and 58 give 29, which hides the sprite; 57 and 56
    // give 28, which shows it.
    expl1.visible = (flash / 2) % 2 == 0;
    if (flash > 0)
        return;
    // The hit is counted only after the flash, then a fresh layout replaces the scene.
    etat_tir = -1;
    ++touches;
    m_io.store("tirg", touches);
    pl[2].visible = false;
    expl1.visible = false;
    choose(0);
}

// ---------------------------------------------------------------- game 1: ship and submarine

void Gravitation::layoutSea()
{
    sm1.visible = sm2.visible = true;
    // 1700 is both the panel's height and the line the ship's keel rests on; the sm3 sprites are
    // kept below it.
    panelHeight = 1700;
    sm1.top = 1700 - sm1.height;
    sm1.left = 0;
    // The submarine and the seven sm3 sprites start at least 2000 twips down and 2000 twips from
    // the left.
    sm2.top = 2000 + rnd() * (H - 3000);
    sm2.left = 2000 + rnd() * (W - 2000);
    for (SpriteBox& f : sm3) {
        f.visible = true;
        f.top = 2000 + rnd() * (H - 2000);
        f.left = 2000 + rnd() * (W - 2000);
    }
    vitesse_cible = 10;
    score = m_io.load("sm");
}

void Gravitation::worldSea()
{
    // The ship moves right 10 twips a tick and reappears at x 0 once its centre passes W.
    sm1.left += 10;
    if (sm1.left + sm1.width / 2 > W)
        sm1.left = 0;
    sm2.left -= vitesse_cible;
    if (sm2.left + sm2.width / 2 < 0)
        sm2.left = W;
    // The drift runs on every eleventh tick, when compteur goes past 10. It also hides the
    // explosions, which is why a hit resets compteur: the blast then shows for 11 ticks.
    if (++compteur > 10) {
        expl.visible = false;
        expl1.visible = false;
        compteur = 0;
        for (SpriteBox& f : sm3) {
            // Each sm3 sprite drifts left and walks randomly up or down, kept 50 twips below the
            // panel and 50 above the bottom, and wraps to the right edge.
            f.left -= std::floor(40 * rnd());
            const double up = std::floor(20 * rnd());
            const double down = std::floor(20 * rnd());
            f.top = f.top - up + down;
            if (panelHeight > f.top)
                f.top = panelHeight + 50;
            if (f.top > H)
                f.top = H - 50;
            if (f.left < 0)
                f.left = W;
        }
    }
    if (mine.left < 0)
        mine.visible = false;
    const double keel = sm1.top + sm1.height;
    if (!mine.visible) {
        // Release a mine when the ship will be over it as it reaches the keel: t ticks to rise
        // at 5 twips a tick, s (or s' a lap later) for the ship at 10 twips a tick.
        const double t = (sm2.top - keel) / 5;
        // Gap from the ship's right end to the submarine's left, wrapped round the area. For
        // example, with the sub at top 4200 and the keel at 1700, t is 500; a gap of 5000 gives s
        // 500, so a mine goes up.
        double gap = sm2.left - sm1.left - sm1.width;
        if (gap < 0)
            gap += W;
        const double s = gap / 10, s2 = (W + gap) / 10;
        if (std::abs(t - s) < 2 || std::abs(t - s2) < 2) {
            mine.left = sm2.left;
            mine.top = sm2.top;
            mine.visible = true;
            oscillation = 0;
        }
    }
    if (!mine.visible)
        return;
    ++oscillation;
    // The mine sways sideways with a sine of its age, one degree a tick, while it rises 5 twips a
    // tick.
    mine.left -= 7 * std::sin(oscillation * kPi / 180);
    mine.top -= 5;
    if (mine.top <= keel)
        mine.visible = false;
    // This test does not look at visible, so a mine that has just reached the keel under the ship
    // still hits. A hit costs 2 points.
    if (mine.top <= keel + 50 && sm1.left <= mine.left && mine.left <= sm1.left + sm1.width) {
        expl1.centreOn(mine.left, mine.top);
        expl1.visible = true;
        score -= 2;
        m_io.store("sm", score);
        compteur = 0;
        m_io.play("HITFLOOR.WAV");
        mine.visible = false;
    }
    // A mine touching any sm3 sprite is lost.
    for (const SpriteBox& f : sm3)
        if (f.contains(mine.left, mine.top))
            mine.visible = false;
}

void Gravitation::shotSea()
{
    const double v = vitesse_tir;
    const double theta = -angle_tir * kPi / 180;
    for (int k = 0; k < sous_pas; ++k) {
        // The horizontal step is 7 cos theta a sub-step, so a charge aimed left flies left.
        parcours += 7 * std::cos(theta);
        double h = parcours * std::tan(theta);
        // Same curve as the cannon's, with four times the fall: 0.02 instead of 0.005.
        const double fall = 0.02 * parcours * parcours / ((v * std::cos(theta)) * (v * std::cos(theta)));
        if (std::isfinite(fall))
            h -= fall;
        const double x = pos_x + parcours, y = pos_y - h;
        pl[2].left = x;
        pl[2].top = y;
        if (sm2.contains(x, y)) {
            hitSubmarine(x, y);
            return;
        }
        if (x > W) {
            // Back in at the left edge on the same curve, from the next tick.
            pos_x = -parcours;
            return;
        }
        // Falling out of the bottom ends the charge with no sound and no score change.
        if (y > H) {
            endShot();
            return;
        }
        for (const SpriteBox& f : sm3) {
            if (f.contains(x, y)) {
                // Hitting an sm3 sprite costs one more point on top of the launch cost.
                --score;
                m_io.store("sm", score);
                endShot();
                return;
            }
        }
        if (mine.left < 0)
            mine.visible = false;
        // A charge that meets the mine destroys it and ends the shot, with no score change.
        if (mine.visible && mine.contains(x, y)) {
            mine.visible = false;
            m_io.play("HITFLOOR.WAV");
            endShot();
            return;
        }
    }
}

void Gravitation::hitSubmarine(double x, double y)
{
    expl.centreOn(x, y);
    expl.visible = true;
    m_io.play("HITFLOOR.WAV");
    endShot();
    score += 5;
    m_io.store("sm", score);
    // A new submarine comes in at W - 500 at a random depth, with a speed of floor(20 rnd()) + 5
    // twips a tick.
    sm2.top = 2000 + rnd() * (H - 3000);
    sm2.left = W - 500;
    vitesse_cible = static_cast<int>(std::floor(20 * rnd())) + 5;
    // Resetting compteur keeps the explosion up for 11 ticks before worldSea hides it.
    compteur = 0;
}

}  // namespace games
