// The vector drawing editor without its window: object pools, selection, creation, placing,
// hit testing, dragging and the blinking of the selected object. Positions in twips.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "graphics/drawing_objects.h"
#include "platform/inputs.h"

namespace graphics {

struct ObjectRef {
    ObjectKind kind;
    int index;
    bool operator==(const ObjectRef&) const = default;
};

// The object under (x, y), labels left out: for index 0 to 127, the shape's rectangle then the
// line (within 20 of a vertical or horizontal line, else within 100 vertically of the infinite
// line through its ends); the lowest index wins, a shape before a line of the same index.
std::optional<ObjectRef> hitTest(const DrawingPools& pools, double x, double y);

// What the selection box holds: the index of an object, 0 to 127; blank, nothing selected.
inline const platform::InputRule kSelectionRule =
    platform::InputRule::whole(platform::Domain::wholeRange(0, kDrawingSlots - 1)).blankMeansNotGiven();

// The index a selection box text names under kSelectionRule, its whole text read; empty when
// blank, not a whole number (junk, a fraction) or outside 0..127.
std::optional<int> selectionIndex(const std::string& text);

class VectorEditor {
public:
    DrawingPools pools;

    ObjectKind kind = ObjectKind::Label;  // the option buttons os
    std::optional<int> selected = 0;      // the box ns; empty after a deletion
    bool en_creation = false;
    bool glisse = false;
    bool clignote = false;

    // Judges font names for the FontName row and for loaded drawings.
    std::function<bool(const std::string&)> fontExists;

    // Every slot free, label 0 selected, no drag; each property row applied empty to label 0.
    void init();

    // The first free slot of that kind made visible, in use and selected, placing on; empty
    // when the pool is full.
    std::optional<int> create(ObjectKind newKind);

    // A press on the canvas: places the new object while placing, else selects the hit
    // object (empty when nothing is hit).
    std::optional<ObjectRef> pressCanvas(double x, double y);
    // A press inside label i (canvas coordinates).
    void pressLabel(int i, double x, double y);
    // Pointer moves; true when an object changed.
    bool moveOnCanvas(double x, double y);
    bool moveOnLabel(double x, double y);
    // A release on the canvas ends placing and dragging; on a label, dragging.
    void releaseOnCanvas();
    void releaseOnLabel() { glisse = false; }

    // Frees the selected object; nothing is selected afterwards.
    void deleteSelected();

    // One 300-ms tick of the blinking.
    void tick();
    // Every object in use shown.
    void showAll();

    // The selected object's row text and row edits (nothing without a selection).
    std::string rowText(int row, char decimalSep) const;
    bool applyRow(int row, const std::string& text);

private:
    void select(ObjectKind k, int index, double x, double y);

    double x0 = 0, y0 = 0, left0 = 0, top0 = 0;
    double x1_0 = 0, y1_0 = 0, x2_0 = 0, y2_0 = 0;
};

}  // namespace graphics
