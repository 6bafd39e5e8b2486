/*
 * Clears both crystal tables and the name list and then rewrites them from the form data; runs()
 * finds a form's rows by its name.
 */
#include "crystals/crystal_table.h"

#include "crystals/crystal_forms_data.h"

namespace crystals {

void CrystalTable::init()
{
    sommets.fill(sommet_cristal{});
    faces.fill(face_cristal{});
    names.clear();
    writeForms(*this);
}

FormRuns CrystalTable::runs(std::string_view name) const
{
    FormRuns r;
    if (name.empty())
        return r;
    // Row 0 is skipped; the first match sets a start and the last sets an end, and the counts
    // include every row between them.
    for (int i = 1; i < kTableSize; ++i)
        if (sommets[static_cast<std::size_t>(i)].nom == name) {
            if (r.firstVertex == 0)
                r.firstVertex = i;
            r.lastVertex = i;
        }
    for (int i = 1; i < kTableSize; ++i)
        if (faces[static_cast<std::size_t>(i)].nom == name) {
            if (r.firstFace == 0)
                r.firstFace = i;
            r.lastFace = i;
        }
    return r;
}

}  // namespace crystals
