// Ballistic 3D: a drifting target at a distance, the wind, and shells fired from the centre of
// the area towards a click, shrinking as they go away, dropping and pushed sideways by the
// wind. Twips, y downwards.
#pragma once

#include "platform/uniform_source.h"

namespace games {

struct BallisticRange {
    static constexpr double kStartSize = 300;  // shell, twips
    static constexpr double kEndSize = 75;

    // Statistics.
    double hits = 0, shots = 0;

    int distance = 10;         // 10 to 100
    double windStrength = 0;   // twips, up to half the dial
    double windDirection = 0;  // radians
    double targetLeft = 0, targetTop = 0, targetSize = 375;
    double driftX = 0, driftY = 0;  // the target's move per 100 ms (subtracted)
    bool targetShown = true;
    bool newTargetWanted = true;

    double areaWidth = 10515, areaHeight = 7995;
    double dialWidth = 1005;

    // The shot: running from the click until the impact has been cleared.
    bool shotRunning = false;
    bool flying = false;
    bool explosionShown = false;
    int steps = 0;        // N
    int step = 0;         // steps flown
    double aimX = 0, aimY = 0;
    double shellX = 0, shellY = 0, shellSize = kStartSize;

    // Clears the running shot; draws a new distance, wind, place, size and drift when one is
    // wanted (a distance below 10 keeps the old one).
    void newTarget(const platform::UniformDraw& draw);
    // New drift; returns the next interval in ms (2000 to 8000).
    int changeDrift(const platform::UniformDraw& draw);
    // The target's 100 ms move, wrapping round the area.
    void moveTarget();

    // Starts a shot at (x, y); false (ignored) while a shot is running.
    bool shoot(double x, double y);
    // Flies up to `count` steps; true when the flight has ended.
    bool fly(int count);
    // The impact at the shell's centre: counts the shot; true on a hit (the target hides and
    // a new one is wanted).
    bool impact();
    // One second after the impact: the explosion goes and the target shows again (a new one
    // after a hit).
    void clearImpact(const platform::UniformDraw& draw);

    // Whole percent of hits; 0 without shots.
    int hitRate() const;
};

}  // namespace games
