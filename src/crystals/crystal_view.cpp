/*
 * Projects one chosen crystal form onto the window and animates it. choose() copies the form's
 * vertices into slots and draws a colour and starting angles. dessine() projects each face through
 * cvt(), marks it back or front and lists back edges before front ones. tick() moves the angles by
 * the steps from drawSteps(). cvt() scales by centre and echelle, which stay 0 until load() runs.
 */
#include "crystals/crystal_view.h"

#include <cmath>

#include "platform/numtext.h"

namespace crystals {

namespace {

// A uniform draw in [0, 1).
double draw(std::mt19937& rng)
{
    const double r = std::generate_canonical<double, 53>(rng);
    return r < 1 ? r : std::nextafter(1.0, 0.0);  // some library versions can round up to 1
}

}  // namespace

platform::VbColour paletteColour(int couleur)
{
    if (couleur >= 1 && couleur <= 5)
        return *platform::qbColour(couleur);
    return platform::vbRgb(0, 0, 0);
}

bool isBackFace(double x1, double y1, double x2, double y2, double x3, double y3)
{
    const double d1x = x1 - x2, d1y = y1 - y2;
    const double d3x = x3 - x2, d3y = y3 - y2;
    // This is the z part of (P1 - P2) x (P3 - P2): P1=(0,0), P2=(1,0), P3=(1,1) give d1=(-1,0),
    // d3=(0,1), c=-1, so the face is back; !(c > 0) also makes a NaN count as back.
    const double c = d1x * d3y - d3x * d1y;
    return !(c > 0);
}

void CrystalView::load(double outerHeightTwips, double pi)
{
    // A height of 4500 gives 2250, and 4501 gives 2250.5, which rounds to the even 2250.
    centre = static_cast<int>(platform::roundHalfEven(outerHeightTwips / 2, 0));
    echelle = 10;
    facteur_deg = pi / 180;
}

void CrystalView::cvt(double x, double y, double z, double& X, double& Y) const
{
    // The point is spun by azimut about z and the plane is turned 45 degrees so u is the screen's
    // horizontal; the tilt then mixes z with the depth v, and v itself is dropped.
    const double a = azimut * facteur_deg;
    const double b = inclinaison * facteur_deg;
    const double x1 = x * std::cos(a) + y * std::sin(a);
    const double y1 = y * std::cos(a) - x * std::sin(a);
    const double u = (x1 + y1) / std::sqrt(2.0);
    const double v = (y1 - x1) / std::sqrt(2.0);
    const double w = z * std::cos(b) - v * std::sin(b);
    // There are centre/echelle twips per model unit: with centre 2250 and echelle 10, u=10 lands
    // at 4500; Y is subtracted because window y grows downwards.
    X = centre + u * centre / echelle;
    Y = centre - w * centre / echelle;
}

void CrystalView::choose(const CrystalTable& table, std::string_view name, std::mt19937& rng)
{
    int n = 0;
    // At most 50 vertices are taken, in table order, and slot 0 is left free. An empty or unknown
    // name leaves n at 0, and slots past n keep an earlier choice's values.
    for (int i = 1; i < kTableSize && n < kSlots - 1; ++i) {
        const sommet_cristal& s = table.sommets[static_cast<std::size_t>(i)];
        if (!name.empty() && s.nom == name) {
            ++n;
            sx[static_cast<std::size_t>(n)] = s.x;
            sy[static_cast<std::size_t>(n)] = s.y;
            sz[static_cast<std::size_t>(n)] = s.z;
        }
    }
    // draw() stays below 1, so draw*5 truncates to 0..4 and gives a colour of 1..5; the angles are
    // whole degrees 0..179.
    couleur = static_cast<std::int16_t>(static_cast<int>(draw(rng) * 5) + 1);
    inclinaison = static_cast<float>(static_cast<int>(draw(rng) * 180));
    azimut = static_cast<float>(static_cast<int>(draw(rng) * 180));
    const FormRuns r = table.runs(name);
    face_debut = r.firstFace;
    face_fin = r.lastFace;
}

Drawing CrystalView::dessine(const CrystalTable& table) const
{
    // Slot 0 takes each face's first vertex in turn, so that the closing edge reads it.
    std::array<float, kSlots> px = sx, py = sy, pz = sz;
    // Any index outside 0..50 is read from slot 0.
    const auto slot = [](int k) { return static_cast<std::size_t>(k >= 0 && k < kSlots ? k : 0); };
    const auto project = [&](int k, double& X, double& Y) {
        const std::size_t s = slot(k);
        cvt(px[s], py[s], pz[s], X, Y);
    };

    Drawing d;
    const int first = std::max(face_debut, 0);
    const int last = std::min(face_fin, kTableSize - 1);
    for (int f = first; f <= last; ++f) {
        const auto& idx = table.faces[static_cast<std::size_t>(f)].idx;
        double x1, y1, x2, y2, x3, y3;
        project(idx[2], x1, y1);
        project(idx[3], x2, y2);
        project(idx[4], x3, y3);
        d.backFaces.push_back(isBackFace(x1, y1, x2, y2, x3, y3));
    }
    // Two passes put every back edge in the list before any front edge.
    for (bool backPass : {true, false}) {
        for (int f = first; f <= last; ++f) {
            if (d.backFaces[static_cast<std::size_t>(f - first)] != backPass)
                continue;
            const auto& idx = table.faces[static_cast<std::size_t>(f)].idx;
            // Edge k runs from vertex k to vertex k-1. A triangle gives idx 3 to 2, then 4 to 3,
            // and at k=5, where the entry is 0, the closing edge goes from slot 0 to idx[4].
            for (int k = 3; k <= 20; ++k) {
                const bool closing = idx[static_cast<std::size_t>(k)] == 0;
                if (closing) {
                    // px is a local copy, so changing slot 0 for each face leaves the view's own
                    // slots unchanged.
                    const std::size_t firstVertex = slot(idx[2]);
                    px[0] = px[firstVertex];
                    py[0] = py[firstVertex];
                    pz[0] = pz[firstVertex];
                }
                Segment s;
                s.back = backPass;
                project(idx[static_cast<std::size_t>(k)], s.x1, s.y1);
                project(idx[static_cast<std::size_t>(k - 1)], s.x2, s.y2);
                d.segments.push_back(s);
                if (closing)
                    break;
            }
        }
    }
    return d;
}

void CrystalView::tick()
{
    // A step of +2 from 359 gives 361, which is brought back to 1.
    inclinaison += static_cast<float>(pas_inclinaison);
    if (inclinaison > 360)
        inclinaison -= 360;
    azimut += static_cast<float>(pas_azimut);
    if (azimut > 360)
        azimut -= 360;
}

void CrystalView::drawSteps(std::mt19937& rng)
{
    // draw*3 truncates to 0, 1 or 2, and subtracting 1 gives -1, 0 or 1; a 0 becomes 1, and the
    // result is then doubled.
    pas_inclinaison = static_cast<int>(draw(rng) * 3) - 1;
    if (pas_inclinaison == 0)
        pas_inclinaison = 1;
    pas_azimut = static_cast<int>(draw(rng) * 3) - 1;
    if (pas_azimut == 0)
        pas_azimut = 1;
    pas_inclinaison *= 2;
    pas_azimut *= 2;
}

}  // namespace crystals
