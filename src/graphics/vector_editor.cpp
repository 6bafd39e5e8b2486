/*
 * Works on the object pools in twips: hit testing finds the shape or line under a point, and
 * VectorEditor keeps the selection and the drag or placing state. A press either places the object
 * being created (after create) or hit-tests and selects, recording the pointer and the object's
 * starting position; later moves offset that start by the pointer's travel until a release clears
 * en_creation and glisse. tick blinks the selected object while clignote is set, and rowText and
 * applyRow reach the property rows only while something is selected.
 */
#include "graphics/vector_editor.h"

#include <cmath>

namespace graphics {

namespace {

constexpr double kAxisTolerance = 20;   // beside a vertical or horizontal line
constexpr double kSlopeTolerance = 100; // above or below a slanted line's extension
constexpr double kEndGrab = 50;         // |dx| + |dy| from a line's end

// The rectangle's edges count as inside.
bool hitsShape(const ShapeObject& s, double x, double y)
{
    return s.left <= x && x <= s.left + s.width && s.top <= y && y <= s.top + s.height;
}

// The slanted test uses the infinite line through both ends, not the segment: for (0,0)-(100,50)
// and x = 40 the line's y is 0 + 40*50/100 = 20, so any y strictly between -80 and 120 hits, even
// far beyond the segment's ends.
bool hitsLine(const LineObject& l, double x, double y)
{
    // A vertical line is matched on x alone, over its whole height and beyond; it never reaches
    // the slanted test, which would divide by zero.
    if (l.x1 == l.x2 && std::abs(x - l.x1) < kAxisTolerance)
        return true;
    if (l.y1 == l.y2 && std::abs(y - l.y1) < kAxisTolerance)
        return true;
    if (l.x1 != l.x2) {
        const double onLine = l.y1 + (x - l.x1) * (double(l.y2) - l.y1) / (double(l.x2) - l.x1);
        return std::abs(y - onLine) < kSlopeTolerance;
    }
    return false;
}

}  // namespace

std::optional<ObjectRef> hitTest(const DrawingPools& pools, double x, double y)
{
    // Indices are scanned upward and return on the first hit, so a lower index wins and, at one
    // index, the shape is tried before the line; labels are not searched.
    for (int i = 0; i < kDrawingSlots; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (pools.shapes[k].inUse && hitsShape(pools.shapes[k].object, x, y))
            return ObjectRef{ObjectKind::Shape, i};
        if (pools.lines[k].inUse && hitsLine(pools.lines[k].object, x, y))
            return ObjectRef{ObjectKind::Line, i};
    }
    return std::nullopt;
}

std::optional<int> selectionIndex(const std::string& text)
{
    const auto v = platform::readInput(text, kSelectionRule);
    // The input rule's number is truncated to int; the rule only admits whole numbers from 0 to
    // kDrawingSlots - 1.
    return v ? std::optional<int>(static_cast<int>(*v)) : std::nullopt;
}

void VectorEditor::init()
{
    for (int i = 0; i < kDrawingSlots; ++i)
        for (ObjectKind k : {ObjectKind::Line, ObjectKind::Shape, ObjectKind::Label})
            pools.setInUse(k, i, false);
    glisse = false;
    kind = ObjectKind::Label;
    selected = 0;
    for (int row = 0; row < kPropertyRows; ++row)
        applyRow(row, std::string());
}

std::optional<int> VectorEditor::create(ObjectKind newKind)
{
    for (int i = 0; i < kDrawingSlots; ++i) {
        // The first free slot of the requested kind is taken; a full pool leaves kind, selection
        // and placing unchanged.
        if (pools.inUse(newKind, i))
            continue;
        pools.setInUse(newKind, i, true);
        kind = newKind;
        selected = i;
        en_creation = true;
        return i;
    }
    return std::nullopt;
}

void VectorEditor::select(ObjectKind k, int index, double x, double y)
{
    kind = k;
    selected = index;
    // glisse starts a drag that moveOnCanvas or moveOnLabel applies as an offset from the pointer
    // position (x0, y0) and the starting position saved below.
    glisse = true;
    x0 = x;
    y0 = y;
    const auto i = static_cast<std::size_t>(index);
    if (k == ObjectKind::Label) {
        left0 = pools.labels[i].object.left;
        top0 = pools.labels[i].object.top;
    } else if (k == ObjectKind::Shape) {
        left0 = pools.shapes[i].object.left;
        top0 = pools.shapes[i].object.top;
    } else {
        const LineObject& l = pools.lines[i].object;
        x1_0 = l.x1;
        y1_0 = l.y1;
        x2_0 = l.x2;
        // A line keeps both ends, so a later move can shift one end or both.
        y2_0 = l.y2;
    }
    // Starting the blink makes tick toggle this object's visibility.
    clignote = true;
}

std::optional<ObjectRef> VectorEditor::pressCanvas(double x, double y)
{
    // While placing, a press only sets the new object's top-left corner or first end; nothing is
    // hit-tested and no object is returned.
    if (en_creation) {
        if (!selected)
            return std::nullopt;
        const auto i = static_cast<std::size_t>(*selected);
        switch (kind) {
        case ObjectKind::Label:
            pools.labels[i].object.left = static_cast<float>(x);
            pools.labels[i].object.top = static_cast<float>(y);
            break;
        case ObjectKind::Line:
            pools.lines[i].object.x1 = static_cast<float>(x);
            pools.lines[i].object.y1 = static_cast<float>(y);
            break;
        case ObjectKind::Shape:
            pools.shapes[i].object.left = static_cast<float>(x);
            pools.shapes[i].object.top = static_cast<float>(y);
            break;
        }
        return std::nullopt;
    }
    // The blink stops before the hit test, so a press on empty canvas leaves tick showing every
    // object.
    clignote = false;
    const auto hit = hitTest(pools, x, y);
    if (hit)
        select(hit->kind, hit->index, x, y);
    return hit;
}

void VectorEditor::pressLabel(int i, double x, double y)
{
    if (i < 0 || i >= kDrawingSlots)
        return;
    select(ObjectKind::Label, i, x, y);
}

bool VectorEditor::moveOnCanvas(double x, double y)
{
    if (!selected)
        return false;
    const auto i = static_cast<std::size_t>(*selected);
    if (en_creation) {
        // The far corner follows the pointer; a negative size is not applied.
        auto size = [x, y](float left, float top, float& width, float& height) {
            // A pointer left of or above the corner keeps the previous size: with left 100 and x
            // 80, width stays as it was.
            if (x - left >= 0)
                width = static_cast<float>(x - left);
            if (y - top >= 0)
                height = static_cast<float>(y - top);
        };
        switch (kind) {
        case ObjectKind::Label: {
            LabelObject& o = pools.labels[i].object;
            size(o.left, o.top, o.width, o.height);
            break;
        }
        case ObjectKind::Line:
            pools.lines[i].object.x2 = static_cast<float>(x);
            pools.lines[i].object.y2 = static_cast<float>(y);
            break;
        case ObjectKind::Shape: {
            ShapeObject& o = pools.shapes[i].object;
            size(o.left, o.top, o.width, o.height);
            break;
        }
        }
        return true;
    }
    if (!glisse)
        return false;
    const double dx = x - x0, dy = y - y0;
    if (kind == ObjectKind::Shape) {
        pools.shapes[i].object.left = static_cast<float>(left0 + dx);
        pools.shapes[i].object.top = static_cast<float>(top0 + dy);
        return true;
    }
    if (kind == ObjectKind::Line) {
        LineObject& l = pools.lines[i].object;
        // An end counts as grabbed when the press lay within 50 of it in |dx| + |dy|; the first
        // end is checked first. With x1_0 = 100, y1_0 = 100 and a press at (120, 110), 20 + 10 =
        // 30 < 50, so only the first end follows the pointer.
        const bool first = std::abs(x1_0 - x0) + std::abs(y1_0 - y0) < kEndGrab;
        const bool second = !first && std::abs(x2_0 - x0) + std::abs(y2_0 - y0) < kEndGrab;
        // With neither end grabbed, both ends move and the whole line is shifted.
        if (!second) {
            l.x1 = static_cast<float>(x1_0 + dx);
            l.y1 = static_cast<float>(y1_0 + dy);
        }
        if (!first) {
            l.x2 = static_cast<float>(x2_0 + dx);
            l.y2 = static_cast<float>(y2_0 + dy);
        }
        return true;
    }
    // Labels are dragged through moveOnLabel, so a canvas move with a label selected changes
    // nothing.
    return false;
}

bool VectorEditor::moveOnLabel(double x, double y)
{
    if (!glisse || kind != ObjectKind::Label || !selected)
        return false;
    LabelObject& o = pools.labels[static_cast<std::size_t>(*selected)].object;
    o.left = static_cast<float>(left0 + x - x0);
    o.top = static_cast<float>(top0 + y - y0);
    return true;
}

void VectorEditor::releaseOnCanvas()
{
    // Ending placing and dragging together means a release always returns the editor to plain
    // selection.
    en_creation = false;
    glisse = false;
}

void VectorEditor::deleteSelected()
{
    if (selected)
        pools.setInUse(kind, *selected, false);
    // The selection is cleared even when nothing was selected, so rowText and applyRow then do
    // nothing.
    selected.reset();
}

void VectorEditor::showAll()
{
    for (int i = 0; i < kDrawingSlots; ++i)
        for (ObjectKind k : {ObjectKind::Label, ObjectKind::Line, ObjectKind::Shape})
            if (pools.inUse(k, i))
                pools.setVisible(k, i, true);
}

void VectorEditor::tick()
{
    // Without a blink or a selection every object in use is shown, undoing any half-hidden state.
    if (!clignote || !selected) {
        showAll();
        return;
    }
    const int n = *selected;
    for (int i = 0; i < kDrawingSlots; ++i)
        if (i != n)
            for (ObjectKind k : {ObjectKind::Label, ObjectKind::Line, ObjectKind::Shape})
                if (pools.inUse(k, i))
                    pools.setVisible(k, i, true);
    // The other slots are shown first; if the selected slot is not in use, it is left as it is.
    if (!pools.inUse(kind, n))
        return;
    pools.setVisible(kind, n, !pools.visible(kind, n));
    for (ObjectKind k : {ObjectKind::Label, ObjectKind::Line, ObjectKind::Shape})
        if (k != kind && pools.inUse(k, n))
            pools.setVisible(k, n, true);
}

std::string VectorEditor::rowText(int row, char decimalSep) const
{
    return selected ? graphics::rowText(pools, kind, *selected, row, decimalSep) : std::string();
}

bool VectorEditor::applyRow(int row, const std::string& text)
{
    return selected && graphics::applyRow(pools, kind, *selected, row, text, fontExists);
}

}  // namespace graphics
