// The star map's model: the catalogue (stars.txt) and constellation segments (bound.dat)
// readers, the view's projection and the flight of the observer through the star field.
//
// Angles are radians. A star's "vertical" angle comes from its right ascension and its
// "horizontal" angle from its declination; the view angles are subtracted from them before
// the projection: X = cos b sgn(cos a), Y = tan a, visible where sin b cos a > 0.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace astronomy {

inline constexpr std::size_t kStarCapacity = 30000;
inline constexpr std::size_t kSegmentCapacity = 6000;

struct StarRow {
    double vertical = 0;          // radians (right ascension on reading)
    double horizontal = 0;        // radians (declination on reading)
    double distance = 0;          // parsecs from the observer
    double magnitude = 0;         // as currently seen
    double catalogueMagnitude = 0;
    double catalogueDistance = 0;  // as read
};

struct Segment {
    double vertical1 = 0, horizontal1 = 0, vertical2 = 0, horizontal2 = 0;
};

// A point of the picture in twips from its centre, y growing downwards.
struct MapPoint {
    double x = 0, y = 0;
};

class StarMap {
public:
    // Reads the catalogue's lines (the first is a heading) into the table, row after row,
    // and stops before the first star fainter than `limit` or when the table is full. A
    // field whose TAB is missing keeps the row's earlier value; the next fields are then
    // read from the line as it stands. Returns the number of stars kept.
    std::size_t readStars(const std::vector<std::string>& lines, double limit);
    // The same from a file; a file that cannot be read keeps no star.
    std::size_t readStarsFile(const std::filesystem::path& path, double limit);
    // Reads the constellation segments: four numbers at characters 1-7, 9-15, 17-23, 25-31
    // of each line, degrees. Every line counts; the first 6000 are kept.
    std::size_t readSegments(const std::vector<std::string>& lines);
    std::size_t readSegmentsFile(const std::filesystem::path& path);

    std::span<const StarRow> stars() const { return {m_table.data(), m_count}; }  // the rows kept
    std::span<StarRow> stars() { return {m_table.data(), m_count}; }
    const std::vector<Segment>& segments() const { return m_segments; }
    std::size_t segmentLinesRead() const { return m_segmentLines; }

    // View angles (radians) and the observer's place (parsecs from the Sun).
    double viewH = 0, viewV = 0;
    double observerX = 0, observerY = 0, observerZ = 0;
    double observerDistance() const;

    // Arrow keys: left turns viewH up by a degree, right down; up turns viewV down, down up.
    enum class Turn { Left, Right, Up, Down };
    void turn(Turn direction);
    // Brings both view angles into 0..2 pi (done after each drawing).
    void normaliseView();
    // Whole degrees of a view angle, as the status bar shows them.
    static int wholeDegrees(double angle);

    // Twips per unit of the projection: 10000 at zoom 0, 20000 at zoom 4.
    static double scale(int zoom) { return (zoom / 4.0 + 1) * 10000; }
    // Where a direction lands, or nothing when it is behind the view.
    static std::optional<MapPoint> project(double vertical, double horizontal, double viewV, double viewH, double k);
    std::optional<MapPoint> projectStar(const StarRow& star, double k) const
    {
        return project(star.vertical, star.horizontal, viewV, viewH, k);
    }
    // Rings drawn round a star: 3 below magnitude 1, 2 below 2, 1 below 3, else none.
    static int rings(double magnitude);

    // Parsecs flown per 20-ms tick at a speed 0..9.
    static double stepOf(int speed) { return 0.02 * speed; }
    // One tick of flight by `step` parsecs along the view: the observer moves, and every
    // star's direction and distance are seen again from the new place; its magnitude is the
    // catalogue's plus 5 log10(d / d0). A star whose new direction cannot be computed keeps
    // its angles; a magnitude that cannot be computed stays.
    void fly(double step);

private:
    std::vector<StarRow> m_table;  // every row ever read: a missing field keeps its old value
    std::size_t m_count = 0;
    std::vector<Segment> m_segments;
    std::size_t m_segmentLines = 0;
};

}  // namespace astronomy
