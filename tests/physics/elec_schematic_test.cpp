// Schematics: one per formula, inside the picture, the circuit's parts labelled with the
// names of the formula's inputs.
#include "physics/elec_schematic.h"

#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "physics/elec_formulas.h"

namespace {

bool inside(const physics::SketchPoint& p)
{
    return p.x >= 0 && p.x <= physics::kSchematicWidth && p.y >= 0 && p.y <= physics::kSchematicHeight;
}

TEST(ElecSchematic, EveryFormulaHasADrawingInsideThePicture)
{
    for (int k = 0; k < physics::kElecFormulaCount; ++k) {
        SCOPED_TRACE(k);
        const auto s = physics::elecSchematic(k);
        ASSERT_FALSE(s.polylines.empty() && s.circles.empty());
        ASSERT_FALSE(s.labels.empty());
        for (const auto& pl : s.polylines)
            for (const auto& p : pl)
                EXPECT_TRUE(inside(p)) << p.x << ", " << p.y;
        for (const auto& c : s.circles)
            EXPECT_TRUE(inside({c.centre.x - c.radius, c.centre.y - c.radius}) &&
                        inside({c.centre.x + c.radius, c.centre.y + c.radius}));
        // Labels: about 3.5 units a character at the window's size.
        for (const auto& l : s.labels)
            EXPECT_TRUE(inside({l.at.x - 1.75 * static_cast<double>(l.text.size()), l.at.y - 4}) &&
                        inside({l.at.x + 1.75 * static_cast<double>(l.text.size()), l.at.y + 4}))
                << l.text;
        // At least one input of the formula is named on its drawing (a word of its name).
        std::set<std::string> names;
        for (const auto& l : s.labels)
            names.insert(l.text);
        bool named = false;
        for (const auto& in : physics::elecFormula(k).inputs) {
            std::istringstream words(in.name);
            for (std::string w; words >> w;)
                named = named || names.count(w) > 0 || names.count(in.name) > 0;
        }
        EXPECT_TRUE(named);
    }
    EXPECT_TRUE(physics::elecSchematic(44).polylines.empty());
}

}  // namespace
