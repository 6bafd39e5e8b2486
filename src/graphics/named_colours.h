// The 207 named colours of the colour converter's list, in list order (some names twice).
#pragma once

#include <array>

namespace graphics {

struct couleur_nommee {
    const char* nom;
    int r, g, b;  // 0 to 255
};

inline constexpr int kNamedColourCount = 207;

// Record k of the list is entry k - 1.
const std::array<couleur_nommee, kNamedColourCount>& couleurs_nommees();

}  // namespace graphics
