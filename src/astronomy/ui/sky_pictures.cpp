/*
 * Draws the astronomy windows' pictures with QPainter into new images: bodies, films and the comet
 * on transparent backgrounds, the sky chart on opaque black. Planets and moons share shadedDisc, a
 * radial gradient lit from the upper left; Saturn's rings are painted in two clipped halves around
 * the globe so the near half covers it. Mars and Jupiter frames turn surface spots with markings.
 * The chart maps right ascension and declination linearly onto the image from files in the given
 * folder.
 */
#include "astronomy/ui/sky_pictures.h"

#include <cmath>
#include <numbers>

#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "astronomy/star_map.h"
#include "platform/textfile.h"

namespace astronomy {

namespace {

constexpr double kPi = std::numbers::pi;

// Premultiplied ARGB filled transparent, so only what is painted covers the window behind.
QImage transparentImage(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A lit sphere: light from the upper left, darker towards the limb.
void shadedDisc(QPainter& p, const QRectF& r, const QColor& colour)
{
    // The highlight is centred 20% of the size up and left of the middle, the gradient reaching
    // 0.7 of the width; the colour is lightened at the highlight, plain at 0.6 and three times
    // darker at the rim.
    QRadialGradient g(r.center() - QPointF(r.width() * 0.2, r.height() * 0.2), r.width() * 0.7);
    g.setColorAt(0, colour.lighter(150));
    g.setColorAt(0.6, colour);
    g.setColorAt(1, colour.darker(300));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(r);
}

QColor bodyColour(BodyPicture body)
{
    switch (body) {
    case BodyPicture::Sun: return {255, 214, 90};
    case BodyPicture::Mercury: return {170, 160, 150};
    case BodyPicture::Venus: return {232, 212, 160};
    case BodyPicture::Earth: return {70, 120, 210};
    case BodyPicture::Mars: return {205, 95, 55};
    case BodyPicture::Jupiter: return {215, 185, 145};
    case BodyPicture::Saturn: return {225, 205, 145};
    case BodyPicture::Uranus: return {150, 215, 225};
    case BodyPicture::Neptune: return {80, 115, 225};
    case BodyPicture::Pluto: return {190, 170, 150};
    case BodyPicture::Moon: return {205, 205, 200};
    }
    return Qt::white;
}

// Saturn's rings as an ellipse seen at elevation `tiltDeg`; the half in front of the globe is
// the lower one when seen from the north (tilt > 0).
void saturnWithRings(QPainter& p, const QRectF& box, double tiltDeg)
{
    const QPointF c = box.center();
    const double ringA = box.width() * 0.48;
    const double ringB = std::max(0.6, ringA * std::abs(std::sin(tiltDeg * kPi / 180)));
    const double globeR = box.width() * 0.19;
    const QColor ring(210, 190, 140);
    const auto rings = [&](bool upper) {
        p.save();
        // Each call clips to the upper or lower half of the box and draws concentric ellipses from
        // 0.62 to 1.0 of the ring size.
        p.setClipRect(QRectF(box.left(), upper ? box.top() : c.y(), box.width(), box.height() / 2));
        p.setBrush(Qt::NoBrush);
        for (double k = 0.62; k <= 1.0; k += 0.04) {
            QColor col = ring;
            if (k > 0.84 && k < 0.9)
                col = ring.darker(220);  // the division between the rings
            p.setPen(QPen(col, std::max(1.0, ringA * 0.045)));
            p.drawEllipse(c, ringA * k, ringB * k);
        }
        p.restore();
    };
    // With a tilt of zero or more the upper half is the back one, drawn first under the globe.
    const bool frontIsLower = tiltDeg >= 0;
    rings(frontIsLower);  // the back half
    shadedDisc(p, QRectF(c.x() - globeR, c.y() - globeR * 0.9, 2 * globeR, 1.8 * globeR), bodyColour(BodyPicture::Saturn));
    rings(!frontIsLower);  // the front half, over the globe
}

// The longitude (degrees) at the middle of the disc after `turn` of a rotation.
struct Marking {
    // A surface spot: longitude and latitude in degrees, and its size as a fraction of the disc's
    // radii.
    double lonDeg, latDeg, size;
};

// Projects each spot orthographically after turning the globe by rotationDeg; facing is the cosine
// of its angle from the disc's centre, and spots facing 0.05 or less are skipped. Nearer spots are
// more opaque, up to 0.85 at facing 1, and narrow by cos dl towards the limb; a spot at
// rotationDeg and latitude 0 lands in the middle at full width.
void markings(QPainter& p, const QRectF& disc, const Marking* marks, int count, double rotationDeg, const QColor& colour)
{
    const QPointF c = disc.center();
    const double rx = disc.width() / 2, ry = disc.height() / 2;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const double dl = (marks[i].lonDeg - rotationDeg) * kPi / 180;
        const double lat = marks[i].latDeg * kPi / 180;
        const double facing = std::cos(dl) * std::cos(lat);
        if (facing <= 0.05)
            continue;
        const double x = c.x() + rx * std::cos(lat) * std::sin(dl);
        const double y = c.y() - ry * std::sin(lat);
        QColor col = colour;
        col.setAlphaF(0.35 + 0.5 * facing);
        p.setBrush(col);
        const double w = marks[i].size * rx * std::cos(dl);
        p.drawEllipse(QPointF(x, y), std::max(0.5, w), marks[i].size * ry * 0.6);
    }
}

}  // namespace

QImage body_picture(BodyPicture body, int side)
{
    QImage image = transparentImage(side, side);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(0.5, 0.5, side - 1, side - 1);
    if (body == BodyPicture::Saturn) {
        saturnWithRings(p, box, 20);
        return image;
    }
    if (body == BodyPicture::Sun) {
        QRadialGradient g(box.center(), side / 2.0);
        g.setColorAt(0, QColor(255, 250, 220));
        g.setColorAt(0.7, bodyColour(body));
        g.setColorAt(1, QColor(255, 140, 30));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(box);
        return image;
    }
    shadedDisc(p, box, bodyColour(body));
    if (body == BodyPicture::Jupiter) {
        p.setClipRegion(QRegion(box.toRect(), QRegion::Ellipse));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 100, 70, 140));
        for (double y : {0.38, 0.6})
            p.drawRect(QRectF(0, side * y, side, side * 0.07));
    } else if (body == BodyPicture::Earth) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 150, 70, 200));
        p.drawEllipse(QRectF(side * 0.25, side * 0.2, side * 0.3, side * 0.35));
    }
    return image;
}

// Frame n turns the globe by 360 (n - 1) / 51 degrees, so frame 1 is at 0° and frame 52 would
// repeat it; the clip keeps spots and the polar cap inside the disc.
QImage mars_frame(int n)
{
    static const Marking kMarks[] = {
        {0, 5, 0.28}, {70, -15, 0.22}, {150, 20, 0.3}, {210, -25, 0.2}, {290, 10, 0.25}, {330, -40, 0.18},
    };
    QImage image = transparentImage(100, 100);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(4, 4, 92, 92);
    shadedDisc(p, disc, bodyColour(BodyPicture::Mars));
    p.setClipRegion(QRegion(disc.toRect(), QRegion::Ellipse));
    markings(p, disc, kMarks, static_cast<int>(std::size(kMarks)), 360.0 * (n - 1) / kMarsFrames, QColor(90, 40, 25));
    p.setBrush(QColor(245, 245, 240));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(50, 7), 14, 5);  // the north polar cap
    return image;
}

QImage jupiter_frame(int n)
{
    QImage image = transparentImage(100, 93);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(2, 2, 96, 89);
    shadedDisc(p, disc, bodyColour(BodyPicture::Jupiter));
    p.setClipRegion(QRegion(disc.toRect(), QRegion::Ellipse));
    p.setPen(Qt::NoPen);
    const struct {
        double y, h;
        QColor c;
    } bands[] = {{0.18, 0.06, {140, 110, 90, 150}}, {0.33, 0.09, {160, 100, 70, 170}}, {0.55, 0.1, {160, 100, 70, 170}},
                 {0.74, 0.05, {140, 110, 90, 150}}};
    for (const auto& b : bands) {
        p.setBrush(b.c);
        p.drawRect(QRectF(0, 2 + 89 * b.y, 100, 89 * b.h));
    }
    static const Marking kSpot[] = {{40, -22, 0.16}};
    markings(p, disc, kSpot, 1, 360.0 * (n - 1) / kJupiterFrames, QColor(190, 70, 50));
    return image;
}

QImage saturn_picture(double earthTiltDeg)
{
    QImage image = transparentImage(200, 100);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    saturnWithRings(p, QRectF(0, 0, 200, 100), earthTiltDeg);
    return image;
}

QImage saturn_frame(int n)
{
    // The tilt swings as a sine over the 26 frames: 0 at frames 1 and 14, about 26.5° at frame 7
    // and -26.5° at frame 20.
    return saturn_picture(26.7 * std::sin(2 * kPi * (n - 1) / kSaturnFrames));
}

QImage moon_picture(int kind, int side)
{
    static const QColor colours[] = {{170, 165, 160}, {235, 205, 90}, {235, 235, 230}, {150, 125, 100}};
    QImage image = transparentImage(side, side);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Kinds outside 0..3 are clamped to the nearest end colour.
    shadedDisc(p, QRectF(0.5, 0.5, side - 1, side - 1), colours[std::clamp(kind, 0, 3)]);
    return image;
}

QImage comet_picture(int n, int side)
{
    QImage image = transparentImage(side, side);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Frame 1 points at 370°, that is 10°, and each frame turns 10° back, so frame 36 points at
    // 20°.
    const double angle = (370 - 10.0 * (n - 1)) * kPi / 180;
    const QPointF c(side / 2.0, side / 2.0);
    const double length = side / 2.0 - 1;
    const QPointF tip(c.x() + length * std::cos(angle), c.y() + length * std::sin(angle));
    const QPointF across(-std::sin(angle), std::cos(angle));
    // A quadrilateral widening from 0.04 of the side each way at the nucleus to 0.16 at the tip,
    // filled with a gradient fading to transparent.
    QPainterPath tail;
    tail.moveTo(c + across * (side * 0.04));
    tail.lineTo(tip + across * (side * 0.16));
    tail.lineTo(tip - across * (side * 0.16));
    tail.lineTo(c - across * (side * 0.04));
    tail.closeSubpath();
    QLinearGradient g(c, tip);
    g.setColorAt(0, QColor(200, 230, 255, 220));
    g.setColorAt(1, QColor(120, 160, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(tail);
    p.setBrush(QColor(255, 255, 240));
    p.drawEllipse(c, side * 0.06, side * 0.06);
    return image;
}

QImage sky_chart(const QString& folder)
{
    const int w = kSkyChartWidth, h = kSkyChartHeight;
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Right ascension runs right to left and declination top to bottom: with the 3602-pixel width,
    // 90° of right ascension lands at x = 2701.5.
    const auto x = [&](double raDeg) { return w * (360 - raDeg) / 360; };
    const auto y = [&](double decDeg) { return h * (90 - decDeg) / 180; };
    const std::filesystem::path dir = QDir(folder).filesystemAbsolutePath();

    // Hour and degree lines, faint.
    p.setPen(QPen(QColor(30, 40, 70), 1));
    for (int hour = 0; hour <= 24; ++hour)
        p.drawLine(QPointF(x(hour * 15), 0), QPointF(x(hour * 15), h));
    for (int dec = -80; dec <= 80; dec += 10)
        p.drawLine(QPointF(0, y(dec)), QPointF(w, y(dec)));

    // Constellation boundaries; a piece across 0 h is drawn on both sides.
    StarMap map;
    map.readSegmentsFile(dir / "bound.dat");
    p.setPen(QPen(QColor(70, 90, 140), 1));
    for (const Segment& s : map.segments()) {
        // Ends are in radians; the second end is moved by 360° to lie within 180° of the first.
        // Ends at 350° and 10° become 350° and 370°: the unshifted copy runs off the left edge and
        // the copy shifted by -360° supplies the rest at the right.
        double ra1 = s.vertical1 * 180 / kPi, ra2 = s.vertical2 * 180 / kPi;
        const double d1 = s.horizontal1 * 180 / kPi, d2 = s.horizontal2 * 180 / kPi;
        if (ra2 - ra1 > 180)
            ra2 -= 360;
        else if (ra1 - ra2 > 180)
            ra2 += 360;
        for (double shift : {0.0, 360.0, -360.0})
            p.drawLine(QPointF(x(ra1 + shift), y(d1)), QPointF(x(ra2 + shift), y(d2)));
    }

    // The ecliptic.
    const double eps = 23.4392911 * kPi / 180;
    p.setPen(QPen(QColor(200, 170, 60), 1, Qt::DashLine));
    QPointF previous;
    // 721 points in half-degree steps of ecliptic longitude, converted with the obliquity eps; a
    // step jumping more than half the width is the wrap at 0 h and is not joined.
    for (int i = 0; i <= 720; ++i) {
        const double lon = i * kPi / 360;
        double ra = std::atan2(std::sin(lon) * std::cos(eps), std::cos(lon)) * 180 / kPi;
        if (ra < 0)
            ra += 360;
        const double dec = std::asin(std::sin(eps) * std::sin(lon)) * 180 / kPi;
        const QPointF point(x(ra), y(dec));
        if (i > 0 && std::abs(point.x() - previous.x()) < w / 2.0)
            p.drawLine(previous, point);
        previous = point;
    }

    // Stars, larger when brighter (the Sun of the catalogue's first row left out).
    map.readStarsFile(dir / "stars.txt", 99);
    p.setPen(Qt::NoPen);
    for (std::size_t i = 1; i < map.stars().size(); ++i) {
        const StarRow& s = map.stars()[i];
        // Magnitude 0 gives radius 3.06 and grey 255; magnitude 6 gives radius 0.5 (clamped from
        // 0.36) and grey 147, with blue raised by up to 20.
        const double radius = std::clamp(0.45 * (6.8 - s.magnitude), 0.5, 4.5);
        const int grey = static_cast<int>(std::clamp(255 - 18 * s.magnitude, 120.0, 255.0));
        p.setBrush(QColor(grey, grey, std::min(255, grey + 20)));
        p.drawEllipse(QPointF(x(s.vertical * 180 / kPi), y(s.horizontal * 180 / kPi)), radius, radius);
    }

    // Constellation names.
    QFont font = p.font();
    font.setPixelSize(13);
    p.setFont(font);
    p.setPen(QColor(110, 140, 200));
    // Each line holds right ascension, declination and name, tab-separated; lines with fewer than
    // three fields are skipped, and a missing file draws no names.
    if (const auto lines = platform::readTextLines(dir / "constellations.txt"))
        for (const std::string& line : *lines) {
            const QStringList f = QString::fromStdString(line).split(QLatin1Char('\t'));
            if (f.size() < 3)
                continue;
            const double ra = f[0].toDouble(), dec = f[1].toDouble();
            const QString name = f[2].toUpper();
            const QRectF r(x(ra) - 100, y(dec) - 10, 200, 20);
            p.drawText(r, Qt::AlignCenter, name);
        }

    // Hour marks along the top and bottom, degree marks along both sides.
    p.setPen(QColor(220, 220, 220));
    for (int hour = 0; hour <= 24; ++hour) {
        const QString text = QStringLiteral("%1h").arg(hour);
        const double px = x(hour * 15);
        p.drawText(QRectF(px - 30, 2, 60, 16), Qt::AlignCenter, text);
        p.drawText(QRectF(px - 30, h - 18, 60, 16), Qt::AlignCenter, text);
    }
    for (int dec = -80; dec <= 80; dec += 10) {
        const QString text = QStringLiteral("%1%2°").arg(dec > 0 ? QStringLiteral("+") : QString()).arg(dec);
        p.drawText(QRectF(4, y(dec) - 8, 60, 16), Qt::AlignLeft | Qt::AlignVCenter, text);
        p.drawText(QRectF(w - 64, y(dec) - 8, 60, 16), Qt::AlignRight | Qt::AlignVCenter, text);
    }
    return image;
}

}  // namespace astronomy
