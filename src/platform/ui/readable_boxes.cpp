#include "platform/ui/readable_boxes.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>

namespace platform {

namespace {

double luminance(const QColor& c)
{
    const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

QColor mix(const QColor& from, const QColor& to, double t)
{
    const QColor a = from.toRgb(), b = to.toRgb();
    const auto at = [t](float x, float y) { return static_cast<float>(x + t * (y - x)); };
    return QColor::fromRgbF(at(a.redF(), b.redF()), at(a.greenF(), b.greenF()), at(a.blueF(), b.blueF()));
}

constexpr int kSteps = 64;

// `ink` (readable on `back`) taken towards `back` as far as it still reads at
// kFadedTextContrast.
QColor fadedTowards(const QColor& back, const QColor& ink)
{
    QColor faded = ink;
    for (int k = 1; k <= kSteps; ++k) {
        const QColor next = mix(ink, back, static_cast<double>(k) / kSteps);
        if (contrastRatio(next, back) < kFadedTextContrast)
            break;
        faded = next;
    }
    return faded;
}

// The palette groups of an enabled box.
constexpr QPalette::ColorGroup kShown[] = {QPalette::Active, QPalette::Inactive};

// Keeps every single-line box's palette readable as it is polished and when its palette changes.
class BoxTextKeeper : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish || event->type() == QEvent::PaletteChange)
            if (auto* box = qobject_cast<QLineEdit*>(watched)) {
                const QPalette readable = readableBoxPalette(box->palette());
                // The new palette brings one more change event, which finds nothing to mend.
                if (readable != box->palette())
                    box->setPalette(readable);
            }
        return false;
    }
};

}  // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& back, const QColor& ink)
{
    if (contrastRatio(ink, back) >= kLeastTextContrast)
        return ink;
    const QColor pole = contrastRatio(Qt::black, back) >= contrastRatio(Qt::white, back) ? QColor(Qt::black) : QColor(Qt::white);
    // Where even the pole falls short of the mended contrast, halfway from the least contrast
    // to the pole's keeps some of the colour.
    const double wanted = std::min(kMendedTextContrast, (kLeastTextContrast + contrastRatio(pole, back)) / 2);
    for (int k = 1; k < kSteps; ++k) {
        const QColor next = mix(ink, pole, static_cast<double>(k) / kSteps);
        if (contrastRatio(next, back) >= wanted)
            return next;
    }
    return pole;
}

QPalette readableBoxPalette(const QPalette& palette)
{
    QPalette p = palette;
    for (const QPalette::ColorGroup group : kShown) {
        const QColor ink = p.color(group, QPalette::Text);
        const QColor readable = readableOn(p.color(group, QPalette::Base), ink);
        if (readable != ink)
            p.setColor(group, QPalette::Text, readable);
    }
    const QColor back = p.color(QPalette::Disabled, QPalette::Base);
    const QColor ink = p.color(QPalette::Disabled, QPalette::Text);
    if (contrastRatio(ink, back) < kLeastTextContrast)
        p.setColor(QPalette::Disabled, QPalette::Text, fadedTowards(back, readableOn(back, ink)));
    return p;
}

void keepBoxTextsReadable()
{
    static QPointer<BoxTextKeeper> keeper;
    if (keeper || !QCoreApplication::instance())
        return;
    keeper = new BoxTextKeeper(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(keeper);
}

}  // namespace platform
