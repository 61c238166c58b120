/*
 * Moves the hint hand, follows an item from pick-up to its return, and plays the effects of
 * success. An item's state lies in two places, its opacity and `gliding_home`: `pick_up` marks it
 * as held, `is_held` and `carried_to` serve the drag, and `glide_home` sends it back after a miss.
 * `add_hint_hand` must come before the first hint or pick-up, since both act on the hand.
 */
#include "activities/common/nursery_activity.h"

namespace cuddleton {

Action returning_to(double seconds, Point home) {
    return with_sound("tool_back_to_place.mp3", glide_to(seconds, home));
}

NurseryActivity::NurseryActivity(int following_level) : Activity(following_level) {
    preload({"paperparticle.plist", "hiddenobject.plist"});
}

void NurseryActivity::add_hint_hand(Point at) {
    hint_hand = add_hidden_sprite("pointing_hand.png", at, 10);
}

// The hand shows one hint at a time: a new one takes the place of whatever it was showing, since two at once would
// add up their motions and lead it astray.
void NurseryActivity::show_tap_hint(Point at) {
    hint_hand->stop_actions();
    hint_hand->set_rotation(hand_down);
    hint_hand->set_position(at);
    hint_hand->set_visible(true);
    hint_hand->run(forever(jump_to(1.0, at, 10)));
}

void NurseryActivity::show_drag_hint(Point from, Point to, std::optional<float> angle) {
    hint_hand->stop_actions();
    if (angle) hint_hand->set_rotation(*angle);
    hint_hand->set_position(from);
    hint_hand->set_visible(true);
    // The hand hides for the half-second way back, so the child sees only the stroke from start to
    // target; one round takes 2.5 seconds.
    hint_hand->run(forever(move_to(2.0, to), hide(), move_to(0.5, from), show()));
}

void NurseryActivity::hide_hint() {
    hint_hand->stop_actions();
    hint_hand->set_visible(false);
}

void NurseryActivity::pick_up(Node* item, const char* click_sound) {
    hide_hint();
    audio().play(click_sound);
    item->set_opacity(Opacity::held);
    // If a glide home was cut short, its `arrive` step never ran, and `is_held` would refuse the
    // item for as long as it stayed in the set.
    gliding_home.erase(item);
}

bool NurseryActivity::is_held(const Node* item) const {
    return item->opacity() == Opacity::held && !gliding_home.contains(item);
}

bool NurseryActivity::carried_to(Node* item, const Node* target) {
    item->set_position(touch_point);
    return item->intersects(target);
}

// Where both are one sprite, the show is started second so that it has the last word.
void NurseryActivity::glide_home(Node* item, Node* dragged, Point home, Action when_ready) {
    dragged->run(returning_to(0.5, home), hide());
    make_ready_again(item, sequence(show(), std::move(when_ready)));
}

void NurseryActivity::make_ready_again(Node* item, Action when_ready) {
    gliding_home.insert(item);
    const auto arrive = [this, item] { gliding_home.erase(item); };
    item->run(fade_to(0.5, Opacity::ready), arrive, std::move(when_ready));
}

void NurseryActivity::success_sparkle(const std::string& file, Point at, float scale, const char* chime) {
    sparkle = add_particles(file, at, 1.0, 0, scale);
    audio().play(chime);
}

// The lambda copies the pointers and not the text, so `file` and `chime` must outlive the action;
// string literals do.
Action NurseryActivity::sparkling(const char* file, Point at, float scale, const char* chime) {
    return [=, this] { success_sparkle(file, at, scale, chime); };
}

Action NurseryActivity::feeling(Who who, Mood mood) {
    return [=, this] { set_mood(who, mood); };
}

void NurseryActivity::finale() {
    audio().play("coloring_selected.mp3");
    finale_particle = add_particles("paperparticle.plist", {384, 1024}, 2.0, 500);
    reveal_next_button();
    // The cheer falls together with the sparkle and chime that `reveal_next_button` sets for one
    // second later.
    after(1.0, sound("cheer_Plimsey_Sparkvy.mp3"));
}

} // namespace cuddleton
