// A named style of the builder: a selector and a value and unit for every catalogue place.
#pragma once

#include <array>
#include <string>

#include "graphics/css_catalogue.h"

namespace graphics {

inline constexpr int kMaxStyles = 1000;

struct CssValue {
    std::string valeur;  // empty: not set
    std::string unite;   // what follows the value ("px"); meaningful beside a value only

    bool operator==(const CssValue&) const = default;
};

struct style_css {
    std::string nom;  // the selector, trimmed

    // Tab t (1 to 10), property p (1 to 20).
    CssValue& at(int t, int p) { return m_values[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(p - 1)]; }
    const CssValue& at(int t, int p) const
    {
        return m_values[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(p - 1)];
    }
    // Every value and unit of `other`, the name aside.
    void copyValuesFrom(const style_css& other) { m_values = other.m_values; }

    bool operator==(const style_css&) const = default;

private:
    std::array<std::array<CssValue, kCssProperties>, kCssTabs> m_values{};
};

}  // namespace graphics
