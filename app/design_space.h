// Every place and size in the game is given for a landscape screen of 1024 by 768. The launch stretches that design
// over the whole frame, so in play all these ratios are 1 and scenes write their motions directly in design points.
#pragma once

#include "app/globals.h"

namespace cuddleton {

constexpr Size design_size{1024, 768};
constexpr Point screen_centre{512, 384};

/// Window points to the design point, across and up, for a window of the given size.
Point design_ratios(Size window);
Point design_ratios();

Point design_point(Point design);
float design_scale();

} // namespace cuddleton
