// The playroom, its column of icons, and the chain in which one game unlocks the next.
#include "activities/indoor/indoor_play.h"

namespace cuddleton {

namespace {

// Builds the playroom and passes touches to six games, whose own steps decide which of them
// responds. icon_tapped lets a game start only while general_lock is 0; open_game sets that lock,
// and it stays set while the game is played. A finished game makes the next one's step available
// and calls hand_over, which frees the lock a little later through general_manage. The clapping
// that the games share is here too.
constexpr float icon_column = 54.084328f;
constexpr std::array icon_rows{650.400452, 537.600342, 422.40033, 307.200256, 193.200272, 75.600189};

/// Head over heels, a rest, and back again.
Action somersault(double seconds_each) {
    // Three parts of equal length, so somersault(0.5) lasts 1.5 seconds and somersault(0.2) lasts
    // 0.6.
    return sequence(rotate_to(seconds_each, -180, Ease::back_in_out), delay(seconds_each),
                    rotate_to(seconds_each, 0, Ease::back_in_out));
}

} // namespace

indoor_play::indoor_play() : PlayActivity(6) {
    add_sprite("indoor_bg.png", screen_centre);
    add_babies({375.887268, 183.600235}, {671.549438, 183.600235}, 0.8f);
    add_icons();
    // The icons that drop to their rows arrive after 2.0 seconds, 1.5 of waiting and 0.5 of
    // gliding, so the lock ends just after they have come to rest.
    lock_for(2.1);

    add_cleaning();
    add_colouring();
    add_shapes();
    add_balloons();
    add_piano();
    add_bounce_stick();

    constexpr Point inset{-30, 0};
    add_level_and_more_buttons(Point{866.310059, 55.200214} + inset, Point{966.310059, 55.200214} + inset, 20);
    add_next_button(Point{966.310059, 163.200256} + inset, 20);

    add_hint_hand();
    hint_hand->set_flipped_y(true); // here it points to the left, at the icons
    tap_hint_after(2.0, {133.408295, 637.200378});
}

// The icons fly in as one stack, and the others drop out from it to their rows.
void indoor_play::add_icons() {
    for (int row = 0; Sprite * &icon : icons) {
        icon = add_sprite(numbered("indoor_icon_%d.png", row + 1), {-500, icon_rows[0]});
        icon->after(0.5, glide_to(0.5, {icon_column, icon_rows[0]}));
        // Its row is the one the stack flies to, so it stays there and turns over instead of
        // gliding.
        if (row == cleaning_icon) {
            icon->after(1.0, somersault(0.5));
        } else {
            icon->after(1.5, glide_to(0.5, {icon_column, icon_rows[row]}));
        }
        ++row;
    }
}

/// It waits in the middle of the screen, to grow from there when its game opens.
Sprite* indoor_play::add_shrunk_sprite(const std::string& picture, int z_order) {
    Sprite* sprite = add_sprite(picture, screen_centre, z_order);
    sprite->set_scale(0);
    return sprite;
}

Layer* indoor_play::add_shrunk_layer() {
    Layer* layer = add(std::make_unique<Layer>());
    layer->set_scale(0);
    return layer;
}

Action indoor_play::spring_to(Point target, float scale) {
    return together(move_to(0.5, target, Ease::back_out), scale_to(0.5, scale, Ease::back_out));
}

void indoor_play::on_pick() {
    // A game that finishes in here can make the next one available before that one's tap method
    // runs; general_lock, still set, keeps the same touch from opening it.
    tap_cleaning();
    tap_colouring();
    tap_shapes();
    tap_balloons();
    tap_piano();
    tap_bounce_stick();
}

void indoor_play::on_touch_moved() {
    if (clean_step == CleanStep::drag) drag_garbage();
    if (colour_stage == ColourStage::painting) paint();
    if (shape_step == ShapeStep::drag) drag_shape();
}

void indoor_play::on_touch_ended() {
    if (clean_step == CleanStep::drag) release_garbage();
    if (colour_stage == ColourStage::painting) release_brush();
    if (shape_step == ShapeStep::drag) release_shape();
}

bool indoor_play::icon_tapped(Icon icon) const {
    return general_lock == 0 && touched_while_ready(icons[icon]);
}

void indoor_play::open_game(Icon icon, double playable_after) {
    hide_hint();
    click();
    icons[icon]->run(somersault(0.2));
    after(0.2, sound("panel_come.mp3"));
    // No longer ready, so icon_tapped will not accept this icon a second time.
    icons[icon]->set_opacity(Opacity::held);
    general_lock = 1;
    lock_for(playable_after);
}

void indoor_play::hand_over(const Handover& handover) {
    both_clap_after(handover.claps_after);
    tap_hint_after(handover.hint_after, handover.next_hint);
    schedule_once(&indoor_play::general_manage, handover.opens_after);
    lock_for(handover.opens_after);
}

void indoor_play::clap_after(double seconds, Who who) {
    const auto clap = [this, who] { set_mood(who, Mood::clapping); };
    const auto calm_down = [this, who] { set_mood(who, Mood::normal); };
    // Clapping lasts one second: clap_after(3.1, who) starts at 3.1 and sets the normal mood at
    // 4.1, replacing whatever mood was set in between.
    after(seconds, clap, delay(1.0), calm_down);
}

void indoor_play::both_clap_after(double seconds) {
    clap_after(seconds, Who::girl);
    clap_after(seconds, Who::boy);
}

void indoor_play::end_particle() {
    both_clap_after(0);
    celebrate(0.8f, 0.7f);
}

} // namespace cuddleton
