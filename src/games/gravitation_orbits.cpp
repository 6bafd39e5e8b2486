// Games 2 and 3 of the gravitation games: the satellite between two planets and the double
// pendulum.
#include <cmath>

#include "games/gravitation.h"

namespace games {

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

void satelliteSubStep(double& x, double& y, double& v, double& h, double p1x, double p1y, double p2x, double p2y)
{
    const double r1 = std::hypot(p1x - x, p1y - y), r2 = std::hypot(p2x - x, p2y - y);
    // The velocity move is 0.2 v along the heading, with the screen's y turned so the heading
    // counts upwards.
    const double dx = 0.2 * v * std::cos(h), dy = -0.2 * v * std::sin(h);
    const double r1n = std::hypot(p1x - (x + dx), p1y - (y + dy));
    const double r2n = std::hypot(p2x - (x + dx), p2y - (y + dy));
    // Slower while climbing away from a planet, faster while falling towards it.
    const double dv1 = (r1n - r1) / std::sqrt(r1), dv2 = (r2n - r2) / std::sqrt(r2);
    if (std::isfinite(dv1))
        v -= dv1;
    if (std::isfinite(dv2))
        v -= dv2;
    double ax = 0, ay = 0;
    // The pull towards each planet is k (P - position), of length 100 / r; at r = 1000 that is 0.1
    // twips.
    const double k1 = 100 / (r1 * r1), k2 = 100 / (r2 * r2);
    if (std::isfinite(k1)) {
        ax += k1 * (p1x - x);
        ay += k1 * (p1y - y);
    }
    if (std::isfinite(k2)) {
        ax += k2 * (p2x - x);
        ay += k2 * (p2y - y);
    }
    const double mx = dx + ax, my = dy + ay;
    // A move that cannot be formed leaves position and heading as they are; the speed change above
    // stays.
    if (!std::isfinite(mx) || !std::isfinite(my))
        return;
    x += mx;
    y += my;
    // The heading of this sub-step's move, y counted upwards.
    const double up = -my;
    // atan alone covers only a half-plane; adding pi when the move points left keeps the heading
    // in the right quadrant, and a purely vertical move takes plus or minus pi/2.
    if (mx > 0)
        h = std::atan(up / mx);
    else if (mx < 0)
        h = kPi + std::atan(up / mx);
    else
        h = up > 0 ? kPi / 2 : up < 0 ? -kPi / 2 : 0;
}

// ---------------------------------------------------------------- game 2: satellite

void Gravitation::layoutPlanets()
{
    pl[0].visible = pl[1].visible = sat1.visible = true;
    // Planet 0 takes planet 1's colour in this game.
    plColor[0] = plColor[1];
    pl[0].top = 2000 + rnd() * (H - 3500);
    pl[0].left = 1000 + rnd() * (W / 2 - 1000);
    pl[1].top = 2000 + rnd() * (H - 3000);
    pl[1].left = W / 2 + rnd() * (W / 2 - 1000);
    // The launch point is 1000 twips below planet 0's centre, the same point lance_tir starts
    // from.
    pos_x = pl[0].left + 50;
    pos_y = pl[0].top + 1050;
    placeSatellite();
}

void Gravitation::placeSatellite()
{
    // The satellite sprite is centred on (pos_x, pos_y), with half-sizes floored (157 by 97
    // twips).
    sat1.top = pos_y - std::floor(sat1.height / 2);
    sat1.left = pos_x - std::floor(sat1.width / 2);
}

void Gravitation::worldPlanets()
{
    // Runs once every 101 ticks. Because a crash resets compteur, the explosion shows for about
    // 100 ticks before the satellite goes back to the launch point.
    if (++compteur <= 100)
        return;
    if (expl.visible) {
        // The explosion of a crash goes; the satellite is back at the launch point.
        expl.visible = false;
        pos_x = pl[0].left + 50;
        pos_y = pl[0].top + 1050;
        placeSatellite();
    }
    compteur = 0;
}

void Gravitation::shotPlanets()
{
    for (int k = 0; k < sous_pas; ++k)
        satelliteSubStep(pos_x, pos_y, vitesse_sat, cap_sat, p1x, p1y, p2x, p2y);
    placeSatellite();
    // Planet 1 is tested before planet 0, and only a crash on planet 0 plays a sound. The
    // satellite stays where it crashed until worldPlanets puts it back.
    for (int planet : {1, 0}) {
        if (!pl[static_cast<std::size_t>(planet)].contains(pos_x, pos_y))
            continue;
        expl.centreOn(pos_x, pos_y);
        expl.visible = true;
        etat_tir = -1;
        compteur = 0;
        if (planet == 0)
            m_io.play("HITFLOOR.WAV");
    }
}

// ---------------------------------------------------------------- game 3: double pendulum

void Gravitation::layoutPendulum()
{
    pendulumShown = true;
    // The random pose target is within 4000 twips of the pivot on each axis.
    const double x = W / 2 + 4000 - 8000 * rnd();
    const double y = H / 4 + 4000 - 8000 * rnd();
    dessine(x, y);
}

void Gravitation::dessine(double x, double y)
{
    // posePendulum works on offsets from the pivot with rods of kRod; the results are turned back
    // into area twips.
    pose = posePendulum(x - pivotX(), y - pivotY(), kRod);
    elbowX = pivotX() + pose.elbowX;
    elbowY = pivotY() + pose.elbowY;
    tipX = pivotX() + pose.tipX;
    tipY = pivotY() + pose.tipY;
}

void Gravitation::shotPendulum()
{
    // The first running tick starts the pendulum from the angles of the last pose, whether from
    // the layout or from the gesture.
    if (!pendule_lance) {
        pendulum.release(pose.phi1, pose.phi2);
        pendule_lance = true;
    }
    pendulum.step();
    // Angles are negated because y grows downwards on screen.
    elbowX = pivotX() + kRod * std::cos(-pendulum.theta1);
    elbowY = pivotY() + kRod * std::sin(-pendulum.theta1);
    const double x = elbowX + kRod * std::cos(-pendulum.theta2);
    const double y = elbowY + kRod * std::sin(-pendulum.theta2);
    // Passes the tip's move from its last position to its new one to traceSegment, which writes
    // into trace; tick clears trace first.
    traceSegment(tipX, tipY, x, y, trace);
    tipX = x;
    tipY = y;
}

}  // namespace games
