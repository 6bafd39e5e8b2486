#include "calculator/ui/complex_io.h"

#include <QLineEdit>

#include "calculator/complex_keys.h"
#include "platform/ui/qt_helpers.h"

namespace calculator {

mathlib::complexe readComplex(const QLineEdit* re, const QLineEdit* im)
{
    return mathlib::make_complexe(platform::readLocale(re->text()).value_or(0.0),
                                  platform::readLocale(im->text()).value_or(0.0));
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
