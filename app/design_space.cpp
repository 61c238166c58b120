/*
 * Converts design points to window points by separate ratios across and up.
 */
#include "app/design_space.h"

#include "engine/scene/director.h"

namespace cuddleton {

Point design_ratios(Size window) {
    const auto [long_side, short_side] = design_size;
    // The longer window side is measured against 1024, so a portrait window of 768 by 1024 also
    // gives 1 and 1. A square one uses 1024 both ways.
    return {window.width / (window.width < window.height ? short_side : long_side),
            window.height / (window.width > window.height ? short_side : long_side)};
}

Point design_ratios() {
    return design_ratios(director().window_size());
}

Point design_point(Point design) {
    const Point ratios = design_ratios();
    return {design.x * ratios.x, design.y * ratios.y};
}

float design_scale() {
    const Point ratios = design_ratios();
    return (ratios.x + ratios.y) / 2;
}

} // namespace cuddleton
