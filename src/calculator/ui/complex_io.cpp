#include "calculator/ui/complex_io.h"

#include <QLineEdit>

#include "calculator/complex_keys.h"
#include "platform/ui/qt_helpers.h"

namespace calculator {

std::optional<mathlib::complexe> readComplex(const QLineEdit* re, const QLineEdit* im)
{
    const auto r = platform::readBox(re, 0.0), i = platform::readBox(im, 0.0);
    if (!r || !i)
        return std::nullopt;
    return mathlib::make_complexe(*r, *i);
}

void showComplex(const std::optional<mathlib::complexe>& c, QLineEdit* re, QLineEdit* im, QLineEdit* modulus)
{
    if (!c) {
        re->clear();
        im->clear();
        modulus->clear();
        return;
    }
    re->setText(platform::fmt(c->re, true));
    im->setText(platform::fmt(c->im, true));
    modulus->setText(platform::fmt(complexPolar(*c).module, true));
}

}  // namespace calculator
