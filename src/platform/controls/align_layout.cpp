/*
 * Docks boxes to the edges of an area, shrinking the free space after each one. Top boxes are
 * placed first, then bottom, left and right ones, so top and bottom boxes span the full width
 * while the side boxes get the height left between them. Boxes with alNone keep their bounds.
 */
#include "controls/align_layout.h"

#include <algorithm>

namespace velkoran {

namespace {

// How near a box lies to the edge it docks to; nearer ones are docked first.
int DistanceFromEdge(const DockedBox& box) {
    switch (box.align) {
        case alTop: return box.bounds.top;
        // Negated so that the lowest box sorts first: bottoms at 100 and 80 give -100 and -80.
        case alBottom: return -box.bounds.Bottom();
        case alLeft: return box.bounds.left;
        case alRight: return -box.bounds.Right();
        case alNone: break;
    }
    return 0;
}

std::vector<std::size_t> DockedOrder(const std::vector<DockedBox>& boxes, TAlign align) {
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i].align == align) order.push_back(i);
    // Stable, so boxes at equal distance keep their order in the list.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return DistanceFromEdge(boxes[a]) < DistanceFromEdge(boxes[b]);
    });
    return order;
}

}  // namespace

void DockBoxes(std::vector<DockedBox>& boxes, const TRect& area) {
    int left = area.left;
    int top = area.top;
    int right = area.Right();
    int bottom = area.Bottom();
    for (const std::size_t i : DockedOrder(boxes, alTop)) {
        TRect& r = boxes[i].bounds;
        r = {left, top, right - left, r.height};
        top += r.height;
    }
    for (const std::size_t i : DockedOrder(boxes, alBottom)) {
        TRect& r = boxes[i].bounds;
        bottom -= r.height;
        r = {left, bottom, right - left, r.height};
    }
    // In an area 80 high, a top box of 10 and a bottom box of 20 leave 50; when they need more
    // than the area has, the side boxes get height 0.
    const int height = std::max(0, bottom - top);
    for (const std::size_t i : DockedOrder(boxes, alLeft)) {
        TRect& r = boxes[i].bounds;
        r = {left, top, r.width, height};
        left += r.width;
    }
    for (const std::size_t i : DockedOrder(boxes, alRight)) {
        TRect& r = boxes[i].bounds;
        right -= r.width;
        r = {right, top, r.width, height};
    }
}

}  // namespace velkoran
