// Where the advertisements go: what the screens and activities do alike around the bridge to the SDK.
#pragma once

#include "app/brevix.h"
#include "app/globals.h"

namespace cuddleton {

/// A lower banner counts as none.
constexpr int lowest_banner = 21;

/// How far the icon's centre stands above its frame's, in most scenes.
constexpr float icon_ad_lift = 11;

/// The banner's height in pixels, or 0 for one that would turn a scene over or leave no room for it.
int usable_banner_height();

/// Records a design point as the icon advertisement's spot.
void store_icon_ad_spot(Point spot);

/// Shows the icon at its spot, as that is drawn in a layer squeezed by a banner of so many pixels.
void show_icon_ad(int banner_height);

/// Whether an activity can show the icon: it is loaded, and there is a banner.
bool icon_ad_fits();

/// Keeps the icon from coming back until a scene gives it a new spot.
void withdraw_icon_ad();

} // namespace cuddleton
