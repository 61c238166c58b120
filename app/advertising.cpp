/*
 * Keeps the icon advertisement's spot in shared globals and fits it to a scene squeezed by the
 * banner.
 */
#include "app/advertising.h"

#include "app/design_space.h"

namespace cuddleton {

int usable_banner_height() {
    const int height = Brevix::getBannerHeight();
    return height < 0 || static_cast<float>(height) >= Device_Resosultion_Height ? 0 : height;
}

void store_icon_ad_spot(Point spot) {
    StoreiconadX = spot.x;
    StoreiconadY = spot.y;
}

void show_icon_ad(int banner_height) {
    constexpr float side = 100;
    // With a height of 768 and a banner of 96, a stored y of 600 becomes 600 - 75 = 525.
    const float squeezed_y =
        StoreiconadY - StoreiconadY * static_cast<float>(banner_height) / Device_Resosultion_Height;
    const Point centre = design_point({StoreiconadX, squeezed_y});
    Brevix::showIconAd(centre.x, centre.y, side, side);
}

bool icon_ad_fits() {
    return Brevix::isIconADLoaded() && usable_banner_height() >= lowest_banner;
}

void withdraw_icon_ad() {
    // So far left that showing the stored spot again draws nothing in view.
    StoreiconadX = -200000;
    Brevix::hideIconAd();
}

} // namespace cuddleton
