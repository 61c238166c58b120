// The little that passes from one scene to the next. Only the main thread touches it, and nothing keeps it between
// runs.
#pragma once

#include "engine/geometry.h"

namespace cuddleton {

using namespace engine;

/// The level, 1 to 7, that the loading screen opens; 0 is none.
inline int LEVELNO = 0;

/// 1 while an exit pop-up is open.
inline int open_check = 0;

/// The design point at which the running scene shows the icon advertisement. An x that is not above 0 means nowhere.
inline float StoreiconadX = 0;
inline float StoreiconadY = 0;

/// The frame's size, and its height, in pixels at launch.
inline Size ResolutionSize{};
inline float Device_Resosultion_Height = 0;

/// Whom the wardrobe dresses: 1 the girl, 2 the boy.
inline int DressupViewmanage = 0;

/// 1 once the first baby of a dress-up round is dressed.
inline int Dressupnext = 0;

inline constexpr const char* AppActivityClassName = "org/quillon/cpp/AppActivity";

} // namespace cuddleton
