// The bath's touch handlers, and the moves that all its games share.
#include "activities/bath/baby_bath_view.h"

namespace cuddleton {

void BabyBathView::on_pick() {
    pick_juice_things();
    pick_swimming_things();
    pick_toy(ball);
    pick_toy(disk);
    pick_washing_things(being_washed());
}

void BabyBathView::on_touch_moved() {
    move_swimming_things();
    move_toy(ball);
    move_toy(disk);
    move_washing_things(being_washed());
    move_juice_things();
}

void BabyBathView::on_touch_ended() {
    release_swimming_things();
    release_toy(ball);
    release_toy(disk);
    release_washing_things(being_washed());
    release_juice_things();
}

/// Picks the item up if it is ready and under the finger.
bool BabyBathView::try_pick(Node* item) {
    if (!touched_while_ready(item)) return false;
    pick_up(item);
    return true;
}

/// Answers a tap that leaves no held mark.
void BabyBathView::accept_tap() {
    handaction(Hint::none);
    click();
}

/// A held item follows the finger. True, with the item marked as used, on the move that brings it to the target.
bool BabyBathView::carry_to(Sprite* item, const Node* target) {
    if (!is_held(item) || !carried_to(item, target)) return false;
    item->set_opacity(Opacity::used);
    return true;
}

/// Changes the spot's opacity by `step` if the probe is on it, and says whether it was.
bool BabyBathView::rub(Sprite* spot, int step) {
    if (!finger_probe->intersects(spot)) return false;
    spot->set_opacity(spot->opacity() + step);
    return true;
}

/// Does nothing to an item that is not held.
void BabyBathView::send_home(Sprite* item, Point home, Hint its_hint) {
    if (is_held(item)) glide_home(item, item, home, hint(its_hint));
}

void BabyBathView::bring_tray_with(const Item& item, double seconds_from_now) {
    tray.thumb->after(seconds_from_now, arriving(slide_in(1.0)));
    item.thumb->after(seconds_from_now, slide_in(1.0));
}

void BabyBathView::whisk_tray_away() {
    tray.thumb->set_position(tray.thumb->position() - slide);
}

Action BabyBathView::frames(const std::string& pattern, int count, double seconds_each) {
    std::vector<std::string> pictures;
    for (int number = 1; number <= count; ++number) pictures.push_back(numbered(pattern, number));
    return animate(pictures, seconds_each);
}

void BabyBathView::Baby::play(const char* animation) const {
    skeleton->set_to_setup_pose();
    skeleton->set_animation(animation);
}

} // namespace cuddleton
