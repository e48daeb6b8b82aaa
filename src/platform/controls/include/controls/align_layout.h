// Where docked controls go when their parent's client area changes size. Controls docked
// to an edge are stacked inward from it, those nearer the edge first; top and bottom ones
// take the whole width, left and right ones the height left between them.
#pragma once

#include <vector>

#include "control.h"

namespace velkoran {

struct TRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int Right() const { return left + width; }
    int Bottom() const { return top + height; }
    bool operator==(const TRect&) const = default;
};

struct DockedBox {
    TAlign align;
    TRect bounds;  // in: the current bounds; out: the docked ones
};

// Docks every box whose align is not alNone inside `area`, keeping each one's height
// (top, bottom) or width (left, right); boxes with alNone stay as they are.
void DockBoxes(std::vector<DockedBox>& boxes, const TRect& area);

}  // namespace velkoran
