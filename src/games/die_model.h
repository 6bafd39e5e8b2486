// The rolling die: a cube of half-side 4 with its corners cut off (six octagons, eight
// triangles), turned by three angles and drawn in a fixed oblique projection. A roll draws
// angles, speeds and one of six set-ups that bring the die to a rest pose after a drawn number
// of ticks; once the roll time has passed, the die stops at the first rest pose and shows the
// pips of the face that looks at the viewer.
#pragma once

#include <array>
#include <vector>

#include "platform/uniform_source.h"

namespace games {

struct DieSegment {
    double x1, y1, x2, y2;
};

struct DiePip {
    double left, top, width, height;
    int face;  // 1..6
};

// What one redraw shows.
struct DieFrame {
    std::vector<DieSegment> edges;      // of the visible faces, in order
    std::vector<DiePip> pips;           // of the visible numbered faces
    std::array<bool, 15> visible{};     // faces 1..14
    int shownFace = 0;                  // the numbered face with the largest box diagonal
    int shownValue = 0;                 // its pips
};

class DieModel {
public:
    // The control's size in twips (the host's 1755 x 1755 by default).
    explicit DieModel(double width = 1755, double height = 1755);

    // Sizes change the projection; initialise() draws a new colour and orientation.
    void setSize(double width, double height);
    double width() const { return m_width; }
    double height() const { return m_height; }
    // Colour 1..5 and three angles from the draw, as a new or resized die does.
    void initialise(const platform::UniformDraw& draw);

    // Screen point of a model point with the current angles.
    void cvt(double x, double y, double z, double& xx, double& yy) const;
    DieFrame redraw() const;

    // Starts a roll: angles, speeds, set-up and roll time from the draw; value 0.
    void launch(const platform::UniformDraw& draw);
    // One animation tick: the angles move, then, once the roll time has passed, a rest pose
    // stops the roll. Returns the frame drawn.
    DieFrame tick();
    // Ticks until `due` ticks have been made since the launch (at least one), each with its
    // rest test, ending early when the die comes to rest; returns the frame drawn after the
    // last. A host whose timer came late makes up the missed ticks so.
    DieFrame tickUntil(long due);

    // State, open to tests and to the control.
    float za1 = 0, za2 = 0, za3 = 0;  // degrees
    int s1 = 0, s2 = 0, s3 = 0;       // degrees a tick
    int Color = 1;                    // palette index of the edges
    int value = 0;                    // pips when stopped; 0 while rolling
    bool rolling = false;             // the animation timer runs
    int rollTimeMs = 0;               // drawn roll time
    bool rollTimeElapsed = false;
    // The set-up of the last roll and its tick count (tests).
    int setup = 0, setupTicks = 0;
    long ticks = 0;  // since the launch

    static bool restPose(int za1, int za2, int za3);
    // Pips of faces 1..6.
    static int faceValue(int face);

private:
    // The angles move one tick; a rest pose after the roll time stops the roll.
    void step();

    double m_width, m_height;
    int m_c, m_q;
};

}  // namespace games
