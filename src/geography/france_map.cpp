/*
 * Rasterises département outlines into map images in which each pixel records the département it
 * belongs to, or none, and paints shaded relief colours from a height field built from ridge lines
 * and noise. A map is made of parts. Each part places some départements by an affine map, clips
 * them to a rectangle and can map its pixels back to longitude and latitude. render draws the
 * parts in order, later ones over earlier ones, then takes heights through each pixel's part and
 * shades them. quizMap combines mainland, Corsica and an enlarged Paris inset; townsMap draws the
 * mainland alone.
 */
#include "geography/france_map.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace geography {

MapPoint applyAffine(const Affine& t, MapPoint p)
{
    return {t.a * p.x + t.b * p.y + t.c, t.d * p.x + t.e * p.y + t.f};
}

Affine invertAffine(const Affine& t)
{
    const double det = t.a * t.e - t.b * t.d;
    // Standard 2 × 2 inverse over the determinant; the new offsets undo the old ones, so applying
    // both gives the identity.
    const double a = t.e / det, b = -t.b / det, d = -t.d / det, e = t.a / det;
    return {a, b, -(a * t.c + b * t.f), d, e, -(d * t.c + e * t.f)};
}

MapPoint drawingToLonLat(MapPoint p)
{
    constexpr double kDeg = 3.14159265358979323846 / 180;
    const MapPoint m = applyAffine(kDrawingMercator, p);
    // kDrawingMercator yields longitude and a Mercator y in degrees, and 2 atan(e^y) - π/2, in
    // radians, turns that y into latitude; y = 0 gives 0.
    return {m.x, (2 * std::atan(std::exp(m.y * kDeg)) - 3.14159265358979323846 / 2) / kDeg};
}

std::string_view MapImage::departementAt(int x, int y) const
{
    // Outside the image, and on pixels with no owner (sea, inset frame), the answer is an empty
    // view. Otherwise it views a string owned by the image.
    if (x < 0 || y < 0 || x >= width || y >= height)
        return {};
    const int k = owner[static_cast<std::size_t>(y * width + x)];
    return k < 0 ? std::string_view() : std::string_view(departements[static_cast<std::size_t>(k)]);
}

namespace {

struct Clip {
    int left, top, right, bottom;  // inclusive
};

// One part of a map: which départements, placed where (drawing to pixels), clipped to a
// rectangle; and back from its pixels to longitude and latitude.
struct Part {
    std::function<MapPoint(MapPoint)> toPixels;
    std::function<MapPoint(MapPoint)> toLonLat;
    bool (*wanted)(const std::string& departement);
    Clip clip;
};

Part affinePart(const Affine& toPixels, bool (*wanted)(const std::string&), Clip clip)
{
    // The inverse is computed once and captured, so each pixel lookup costs one affine step plus
    // the Mercator inversion.
    const Affine back = invertAffine(toPixels);
    return {[toPixels](MapPoint p) { return applyAffine(toPixels, p); },
            [back](MapPoint p) { return drawingToLonLat(applyAffine(back, p)); }, wanted, clip};
}

bool isCorsica(const std::string& d)
{
    return d == "2A" || d == "2B";
}
bool mainland(const std::string& d)
{
    return !isCorsica(d);
}
bool corsicaOnly(const std::string& d)
{
    return isCorsica(d);
}
bool parisRegion(const std::string& d)
{
    // Plain string comparison matches the numeric range for two-digit numbers, so "91" to "95"
    // pass and "2A" and "2B" do not. Marker 77 is included here.
    return d == "75" || d == "77" || d == "78" || (d >= "91" && d <= "95");
}

// Fills the pixels whose centres lie inside the département's rings (even-odd rule).
void fillDepartement(MapImage& img, std::int16_t index, const std::vector<std::vector<MapPoint>>& rings,
                     const Clip& clip)
{
    // Finds the vertical extent of all rings, so only rows that can hold the département are
    // scanned; the clip narrows this further.
    double top = 1e9, bottom = -1e9;
    for (const auto& r : rings)
        for (const MapPoint& p : r) {
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
    const int y0 = std::max(clip.top, static_cast<int>(std::floor(top)));
    const int y1 = std::min(clip.bottom, static_cast<int>(std::ceil(bottom)));
    std::vector<double> xs;
    for (int y = y0; y <= y1; ++y) {
        const double cy = y + 0.5;
        xs.clear();
        for (const auto& r : rings)
            for (std::size_t i = 0; i < r.size(); ++i) {
                const MapPoint& p = r[i];
                const MapPoint& q = r[(i + 1) % r.size()];
                // Half-open crossing test at the pixel-centre line: a vertex on the line is
                // counted once, and horizontal edges, which would divide by zero, are never
                // counted.
                if ((p.y > cy) != (q.y > cy))
                    xs.push_back(p.x + (cy - p.y) * (q.x - p.x) / (q.y - p.y));
            }
        // Sorted crossings pair up into inside spans under the even-odd rule, so holes and
        // separate islands need no special case.
        std::sort(xs.begin(), xs.end());
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
            // Takes the first pixel whose centre is at or right of the entry and the last whose
            // centre is left of the exit. Crossings 2.3 and 5.7 give xa = ceil(1.8) = 2 and xb =
            // ceil(5.2) - 1 = 5.
            const int xa = std::max(clip.left, static_cast<int>(std::ceil(xs[i] - 0.5)));
            const int xb = std::min(clip.right, static_cast<int>(std::ceil(xs[i + 1] - 0.5)) - 1);
            for (int x = xa; x <= xb; ++x)
                img.owner[static_cast<std::size_t>(y * img.width + x)] = index;
        }
    }
}

// Outlines of neighbouring départements were simplified apart: close the one-pixel seams
// that this leaves between them, so that no border shows.
void closeSeams(MapImage& img)
{
    const auto at = [&](int x, int y) -> std::int16_t& {
        return img.owner[static_cast<std::size_t>(y * img.width + x)];
    };
    // Edge rows and columns are skipped so neighbour lookups stay inside the image. The scan
    // writes in place, so a pixel filled here already counts as owned when later pixels test it.
    for (int y = 1; y + 1 < img.height; ++y)
        for (int x = 1; x + 1 < img.width; ++x) {
            if (at(x, y) >= 0)
                continue;
            // Fills only a gap exactly one pixel wide between two owned pixels, horizontal before
            // vertical, taking the left or upper owner.
            if (at(x - 1, y) >= 0 && at(x + 1, y) >= 0)
                at(x, y) = at(x - 1, y);
            else if (at(x, y - 1) >= 0 && at(x, y + 1) >= 0)
                at(x, y) = at(x, y - 1);
        }
}

// A smooth pseudo-random field in [-1, 1] (value noise on a unit grid).
double hashUnit(int i, int j)
{
    std::uint32_t h = static_cast<std::uint32_t>(i) * 374761393u + static_cast<std::uint32_t>(j) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The low 16 bits, 0 to 65535, divided by 32767.5 and shifted down by 1 give -1 to 1.
    return (h & 0xffffu) / 32767.5 - 1.0;
}

double valueNoise(double x, double y)
{
    const int i = static_cast<int>(std::floor(x)), j = static_cast<int>(std::floor(y));
    const double fx = x - i, fy = y - j;
    // Smoothstep weights 3f² - 2f³ leave no kinks at lattice lines. The result blends the four
    // corner values, so it stays in [-1, 1].
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double top = hashUnit(i, j) + sx * (hashUnit(i + 1, j) - hashUnit(i, j));
    const double bottom = hashUnit(i, j + 1) + sx * (hashUnit(i + 1, j + 1) - hashUnit(i, j + 1));
    return top + sy * (bottom - top);
}

// Mountain ranges as ridge lines (longitude, latitude), with their crest height and half-width.
struct Ridge {
    double heightM;
    double widthDeg;
    std::vector<MapPoint> line;
};

const std::vector<Ridge>& ridges()
{
    static const std::vector<Ridge> kRidges = {
        {3200, 0.45, {{7.45, 43.85}, {7.0, 44.2}, {6.75, 44.6}, {6.55, 45.0}, {6.85, 45.5}, {6.9, 45.85}, {6.85, 46.25}}},
        {1500, 0.40, {{6.0, 43.9}, {5.75, 44.5}, {5.75, 45.1}, {6.1, 45.7}, {6.5, 46.2}}},
        {2700, 0.30, {{-1.5, 43.1}, {-0.6, 42.9}, {0.3, 42.75}, {1.2, 42.6}, {2.0, 42.5}, {2.6, 42.45}, {3.0, 42.5}}},
        {1250, 0.55, {{2.7, 45.7}, {2.8, 45.2}, {3.2, 44.8}, {3.7, 44.4}, {4.2, 44.9}, {4.4, 45.4}}},
        {900, 0.55, {{2.5, 44.2}, {3.0, 43.8}, {2.6, 43.5}}},
        {1150, 0.22, {{6.85, 47.75}, {7.05, 48.1}, {7.15, 48.5}, {7.3, 48.8}}},
        {1350, 0.22, {{5.7, 46.25}, {6.1, 46.65}, {6.6, 47.05}, {7.1, 47.4}}},
        {1900, 0.22, {{9.35, 42.85}, {9.05, 42.35}, {9.1, 41.95}, {9.2, 41.55}}},
        {600, 0.35, {{3.9, 47.4}, {4.1, 47.0}}},
        {450, 0.45, {{4.6, 49.9}, {5.3, 49.85}}},
        {350, 0.45, {{-4.0, 48.35}, {-3.0, 48.3}, {-1.0, 48.5}}},
    };
    return kRidges;
}

double segmentDistance(MapPoint p, MapPoint a, MapPoint b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    // A zero-length segment falls back to t = 0, its single point. Otherwise t is p's projection,
    // clamped to the segment's ends.
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

std::uint32_t rgb(double r, double g, double b)
{
    const auto c = [](double v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0, 255.0)); };
    return 0xff000000u | (c(r) << 16) | (c(g) << 8) | c(b);
}

// Colour of a height, from lowland green to snow.
void heightColour(double h, double& r, double& g, double& b)
{
    struct Stop {
        double h, r, g, b;
    };
    static const Stop kStops[] = {
        {0, 70, 150, 70}, {250, 120, 175, 80}, {600, 185, 190, 110}, {1100, 175, 135, 80},
        {1800, 140, 100, 70}, {2400, 170, 160, 150}, {3000, 245, 245, 245},
    };
    const Stop* hi = std::begin(kStops);
    // Finds the first stop at or above h; heights up to 0 take the first colour and heights above
    // 3000 the last. h = 425 lies halfway between 250 and 600, giving (152.5, 182.5, 95).
    while (hi != std::end(kStops) && hi->h < h)
        ++hi;
    if (hi == std::begin(kStops)) {
        r = hi->r, g = hi->g, b = hi->b;
        return;
    }
    if (hi == std::end(kStops)) {
        const Stop& s = *(hi - 1);
        r = s.r, g = s.g, b = s.b;
        return;
    }
    const Stop& lo = *(hi - 1);
    const double t = (h - lo.h) / (hi->h - lo.h);
    r = lo.r + t * (hi->r - lo.r);
    g = lo.g + t * (hi->g - lo.g);
    b = lo.b + t * (hi->b - lo.b);
}

MapImage render(const std::vector<Part>& parts)
{
    MapImage img;
    img.width = kMapWidth;
    img.height = kMapHeight;
    img.owner.assign(static_cast<std::size_t>(img.width * img.height), -1);
    img.argb.assign(img.owner.size(), 0xff000000u);

    // Pixel to drawing, per pixel the part that drew it.
    std::vector<std::int8_t> partOf(img.owner.size(), -1);
    // std::map orders départements by number string, and both loops walk it in that order. So the
    // index counted while drawing is the name's position in img.departements, which departementAt
    // relies on.
    std::map<std::string, std::vector<const ShapeRing*>> byDepartement;
    for (const ShapeRing& r : shapeRings())
        byDepartement[r.departement].push_back(&r);
    for (const auto& [dep, rings] : byDepartement) {
        img.departements.push_back(dep);
        (void)rings;
    }
    for (std::size_t p = 0; p < parts.size(); ++p) {
        const Part& part = parts[p];
        // The earlier owners are set aside and the image is cleared, so filling and seam closing
        // see only this part's départements.
        std::vector<std::int16_t> before = img.owner;
        std::fill(img.owner.begin(), img.owner.end(), -1);
        std::int16_t index = 0;
        for (const auto& [dep, rings] : byDepartement) {
            if (part.wanted(dep)) {
                std::vector<std::vector<MapPoint>> placed;
                for (const ShapeRing* r : rings) {
                    placed.emplace_back();
                    for (const MapPoint& q : r->points)
                        placed.back().push_back(part.toPixels(q));
                }
                fillDepartement(img, index, placed, part.clip);
            }
            ++index;
        }
        closeSeams(img);
        // Later parts lie over earlier ones inside their clip rectangle.
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                const std::size_t k = static_cast<std::size_t>(y * img.width + x);
                const bool inClip = x >= part.clip.left && x <= part.clip.right && y >= part.clip.top &&
                                    y <= part.clip.bottom;
                // A pixel this part owns is assigned to the part. Sea inside an inset's clip wipes
                // what earlier parts drew and keeps owner -1. Elsewhere the earlier owner returns.
                // A clip as wide as the image is not an inset, so Corsica only adds.
                if (img.owner[k] >= 0)
                    partOf[k] = static_cast<std::int8_t>(p);
                else if (inClip && p > 0 && part.clip.right - part.clip.left < img.width - 1)
                    partOf[k] = -1;  // an inset's sea hides what lay below
                else
                    img.owner[k] = before[k];
            }
    }

    // Heights, then colour and shading (light from the north-west).
    std::vector<double> kmPerPixel;
    for (const Part& part : parts) {
        const MapPoint a = part.toLonLat({img.width / 2.0, img.height / 2.0});
        const MapPoint b = part.toLonLat({img.width / 2.0, img.height / 2.0 + 1});
        // Kilometres per pixel for each part: the distance in longitude and latitude between the
        // centre pixel and the one below it, at 111 km per degree.
        kmPerPixel.push_back(111.0 * std::hypot(b.x - a.x, b.y - a.y));
    }
    std::vector<double> height(img.owner.size(), -1);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const std::size_t k = static_cast<std::size_t>(y * img.width + x);
            if (img.owner[k] < 0 || partOf[k] < 0)
                continue;
            const MapPoint ll = parts[static_cast<std::size_t>(partOf[k])].toLonLat({x + 0.5, y + 0.5});
            height[k] = reliefHeightM(ll.x, ll.y);
        }
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const std::size_t k = static_cast<std::size_t>(y * img.width + x);
            if (height[k] < 0)
                continue;
            const auto h = [&](int xx, int yy) {
                xx = std::clamp(xx, 0, img.width - 1);
                yy = std::clamp(yy, 0, img.height - 1);
                const double v = height[static_cast<std::size_t>(yy * img.width + xx)];
                // Neighbours off the image are clamped to the edge, and sea neighbours take this
                // pixel's own height, so coasts get no false slope.
                return v < 0 ? height[k] : v;
            };
            const double run = 2.0 * kmPerPixel[static_cast<std::size_t>(partOf[k])] * 1000.0;
            const double slope = (h(x - 1, y - 1) - h(x + 1, y + 1)) / run;
            // Light grows with the drop from the north-west neighbour to the south-east one. 1100
            // m against 1000 m with 1 km pixels gives slope 0.05 and light 1.3, the upper clamp.
            const double light = std::clamp(1.0 + 6.0 * slope, 0.55, 1.3);
            double r, g, b;
            heightColour(height[k], r, g, b);
            img.argb[k] = rgb(r * light, g * light, b * light);
        }
    return img;
}

}  // namespace

double reliefHeightM(double lonDeg, double latDeg)
{
    const double cosLat = std::cos(latDeg * 3.14159265358979 / 180);
    // Longitude is scaled by cos(latitude) so that east-west and north-south distances to the
    // ridges count about alike.
    const MapPoint p{lonDeg * cosLat, latDeg};
    double h = 0;
    for (const Ridge& r : ridges()) {
        double d = 1e9;
        for (std::size_t i = 0; i + 1 < r.line.size(); ++i)
            d = std::min(d, segmentDistance(p, {r.line[i].x * cosLat, r.line[i].y}, {r.line[i + 1].x * cosLat, r.line[i + 1].y}));
        const double u = d / r.widthDeg;
        // Crests broken up by the noise, so that valleys show.
        const double crest = r.heightM * std::exp(-u * u) * (0.8 + 0.2 * valueNoise(lonDeg * 5, latDeg * 5));
        // Summing fourth powers and taking the fourth root below acts as a smooth maximum: two
        // ranges of 1000 m at one point give about 1189 m.
        h += std::pow(crest / 1000, 4);
    }
    // A smooth maximum of the ranges: no crease where two of them meet.
    h = 1000 * std::pow(h, 0.25);
    h += 60 + 45 * valueNoise(lonDeg * 3, latDeg * 3) + 12 * valueNoise(lonDeg * 11, latDeg * 11);
    return std::max(h, 0.0);
}

MapImage quizMap()
{
    const Clip whole{0, 0, kMapWidth - 1, kMapHeight - 1};
    // Clipped one pixel inside the frame, so the frame drawn afterwards covers nothing the inset
    // drew.
    const Clip inset{kInsetLeft + 1, kInsetTop + 1, kInsetRight - 1, kInsetBottom - 1};
    // Order matters: the inset comes last so its sea hides the mainland inside its rectangle.
    MapImage img = render({
        affinePart(kQuizMainland, mainland, whole),
        affinePart(kQuizCorsica, corsicaOnly, whole),
        affinePart(kQuizInset, parisRegion, inset),
    });
    // The inset's frame.
    for (int x = kInsetLeft; x <= kInsetRight; ++x)
        for (int y : {kInsetTop, kInsetBottom}) {
            img.argb[static_cast<std::size_t>(y * img.width + x)] = 0xffffffc0u;
            // Frame pixels lose their owner, so a click on the frame finds no département.
            img.owner[static_cast<std::size_t>(y * img.width + x)] = -1;
        }
    for (int y = kInsetTop; y <= kInsetBottom; ++y)
        for (int x : {kInsetLeft, kInsetRight}) {
            img.argb[static_cast<std::size_t>(y * img.width + x)] = 0xffffffc0u;
            img.owner[static_cast<std::size_t>(y * img.width + x)] = -1;
        }
    return img;
}

MapImage townsMap(double pxPerUnitX, double pxPerUnitY)
{
    // Through longitude and latitude, as the towns were placed.
    const Affine& u = kLonLatTownUnits;
    const Affine toPixels{u.a * pxPerUnitX, u.b * pxPerUnitX, u.c * pxPerUnitX,
                          u.d * pxPerUnitY, u.e * pxPerUnitY, u.f * pxPerUnitY};
    const Affine back = invertAffine(toPixels);
    // Drawing points go to longitude and latitude, then to pixels by the scaled kLonLatTownUnits.
    // The way back needs only the inverse affine, since it already ends in longitude and latitude.
    const Part part{[toPixels](MapPoint p) { return applyAffine(toPixels, drawingToLonLat(p)); },
                    [back](MapPoint p) { return applyAffine(back, p); }, mainland,
                    {0, 0, kMapWidth - 1, kMapHeight - 1}};
    return render({part});
}

}  // namespace geography
