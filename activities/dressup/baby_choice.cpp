// The dressing room, and the choice of whom to dress first.
#include "activities/dressup/dressup.h"

namespace cuddleton {

DressingRoom::DressingRoom() : Activity(5) {
    background = add_sprite("dressup_bg.png", screen_centre);
}

void DressingRoom::add_corner_buttons() {
    add_level_and_more_buttons({75, 55}, {75 + 110, 55}, 3);
    add_icon_ad({82, 190});
}

void DressingRoom::open_wardrobe(int baby) {
    // Set before make_scene, because the DressupView constructor reads it to decide whose clothes
    // to load.
    DressupViewmanage = baby;
    director().replace(make_scene<DressupView>(), Transition::move_in_from_right(1.0));
}

DressupSelection::DressupSelection() {
    add_babies({360, 73.200211}, {730, 66.000191});
    girl_hand = add_bobbing_hand(349.746429);
    boy_hand = add_bobbing_hand(718.422607);
    add_corner_buttons();
}

Sprite* DressupSelection::add_bobbing_hand(float x) {
    const Point high{x, 667.200439};
    const Point low{x, 657.200439};
    Sprite* hand = add_sprite("Handpuppy.png", high, 10);
    hand->set_rotation(-180);
    // The hand starts at the high point, so each one-second round is a dip of 10 points and a
    // return.
    hand->run(forever(move_to(0.5, low), move_to(0.5, high)));
    return hand;
}

void DressupSelection::on_pick() {
    choose_if_touched(girl_skeleton, Dressing::girl);
    choose_if_touched(boy_skeleton, Dressing::boy);
}

void DressupSelection::choose_if_touched(Skeleton* skeleton, int baby) {
    if (!touched_while_ready(skeleton)) return;
    click();
    open_wardrobe(baby);
    // No longer ready, so another tap on this baby during the one-second slide does not open the
    // wardrobe again.
    skeleton->set_opacity(Opacity::held);
}

} // namespace cuddleton
