/*
 * Draws the small button icons. The Lyapunov, Julia and Mandelbrot pictures are computed row by
 * row with the program's engines at one size larger than the icon, then copied into a
 * 32-pixel-square image. The attractor is plotted point by point, and the ranges icon is plain
 * text.
 */
#include "plotting/ui/fractal_pictures.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "plotting/attractor.h"
#include "plotting/escape_sets.h"
#include "plotting/lyapunov.h"

namespace plotting {

namespace {

constexpr int kSide = 32;

// The low byte is red, the next byte green and the one after that blue.
QColor colourOf(std::uint32_t vb) { return QColor(vb & 0xFF, vb >> 8 & 0xFF, vb >> 16 & 0xFF); }

QIcon fromBuffer(const ColourBuffer& buffer)
{
    const std::vector<std::uint32_t> px = place_cells(buffer, kSide + 1, kSide + 1, kSide + 1, kSide + 1, 0);
    QImage img(kSide, kSide, QImage::Format_RGB32);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            img.setPixelColor(x, y, colourOf(px[static_cast<std::size_t>(y + 1) * (kSide + 1) + x + 1]));
    return QIcon(QPixmap::fromImage(img));
}

}  // namespace

QIcon lyapunovPicture()
{
    LyapunovSetup s;
    s.width = s.height = kSide + 1;
    s.ranges = {2.6f, 4.0f, 2.6f, 4.0f};
    s.word = "ab";
    s.it = lyapunov_iterations(10);
    LyapunovImage img(s);
    // Every row from 1 to rows() is computed before the colours are read.
    for (int r = 1; r <= img.rows(); ++r)
        img.compute_row(r);
    return fromBuffer(img.colour());
}

QIcon juliaPicture()
{
    EscapeImage img(EscapeKind::Julia, kSide + 1, kSide + 1, 60, {-0.8, 0.156});
    for (int r = 1; r <= img.rows(); ++r)
        img.compute_row(r);
    return fromBuffer(img.colour());
}

QIcon mandelbrotPicture()
{
    EscapeImage img(EscapeKind::Mandelbrot, kSide + 1, kSide + 1, 60);
    for (int r = 1; r <= img.rows(); ++r)
        img.compute_row(r);
    return fromBuffer(img.colour());
}

QIcon attractorPicture()
{
    QImage img(kSide, kSide, QImage::Format_RGB32);
    img.fill(Qt::black);
    Attractor h;
    h.coef.fill(0);
    h.coef[3] = 1;
    h.coef[6] = -1.4;
    h.coef[2] = 1;
    h.coef[255] = 0.3;
    h.restart();
    for (int n = 0; n < Attractor::kSearchSteps; ++n)
        h.search_step();
    // Stops after 4000 steps. Points falling outside the image are dropped, and OR-ing with
    // 0x606060 raises each channel to at least 0x60.
    while (h.steps() < 4000)
        if (const auto p = h.draw_step(kSide, kSide, 4000))
            if (p->x >= 0 && p->x < kSide && p->y >= 0 && p->y < kSide)
                img.setPixelColor(static_cast<int>(p->x), static_cast<int>(p->y), colourOf(p->colour | 0x606060));
    return QIcon(QPixmap::fromImage(img));
}

QIcon rangesPicture()
{
    QPixmap pm(kSide, kSide);
    pm.fill(QColor(40, 40, 60));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(255, 220, 80));
    QFont f = p.font();
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    p.drawText(pm.rect(), Qt::AlignCenter, QStringLiteral("3-4"));
    return QIcon(pm);
}

}  // namespace plotting
