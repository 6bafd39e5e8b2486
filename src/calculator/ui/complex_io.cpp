/*
 * Reads a complex number from two declared boxes and shows one with its modulus, emptying all
 * three boxes when there is none.
 */
#include "calculator/ui/complex_io.h"

#include <QLineEdit>

#include "calculator/complex_keys.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"

namespace calculator {

std::optional<mathlib::complexe> readComplex(const QLineEdit* re, const QLineEdit* im)
{
    const auto parts = platform::readInputs<2>({re, im});
    // One refused part refuses the whole number.
    if (!parts)
        return std::nullopt;
    return mathlib::make_complexe((*parts)[0], (*parts)[1]);
}

void showComplex(const std::optional<mathlib::complexe>& c, QLineEdit* re, QLineEdit* im, QLineEdit* modulus)
{
    // No stale modulus stays beside emptied parts.
    if (!c) {
        re->clear();
        im->clear();
        modulus->clear();
        return;
    }
    re->setText(platform::fmt(c->re, true));
    im->setText(platform::fmt(c->im, true));
    modulus->setText(platform::fmt(complexPolar(*c).modulus, true));
}

}  // namespace calculator
