// The fourth game: balloons rise until twenty have been popped, while a panel counts them down.
#include "activities/indoor/indoor_play.h"

#include <algorithm>

namespace cuddleton {

namespace {

// Lets balloons rise one after another and counts down balloons_left as they are popped.
// open_balloons grows the layer and starts the timer for random_bullon_come, which puts each new
// balloon into the balloons list. A balloon leaves the list through remove_balloon, be it popped,
// at the end of its flight or swept away with the game. The pop that reaches zero goes to
// finish_balloons, which stops the timer and makes the piano available.
constexpr Point counter_spot{930.253723, 670.800476};
constexpr std::array balloon_pictures{"indoor_baloon_1.png", "indoor_baloon_2.png", "indoor_baloon_3.png"};

std::string numeral(int number) {
    return numbered("number_%d.png", number);
}

} // namespace

void indoor_play::add_balloons() {
    preload("Broken_Particles.plist");
    for (const char* picture : balloon_pictures) preload(picture);
    // Loads 0 to 19, since the picture for 20 comes in with the counter's own sprite below.
    for (int number = 0; number < balloons_left; ++number) preload(numeral(number));

    balloon_layer = add_shrunk_layer();
    add_sprite_to(balloon_layer, "indoor_b_bg.png", screen_centre);
    add_sprite_to(balloon_layer, "indoor_panel.png", counter_spot);
    balloon_counter = add_sprite_to(balloon_layer, numeral(balloons_left), counter_spot);
}

void indoor_play::tap_balloons() {
    if (balloon_step == BalloonStep::available && icon_tapped(balloons_icon)) open_balloons();
    if (balloon_step == BalloonStep::popping) pop_balloon();
}

void indoor_play::open_balloons() {
    open_game(balloons_icon, 1.4);
    balloon_layer->after(0.2, scale_to(0.5, 1, Ease::back_out));
    // The layer starts to grow at 0.2 and needs 0.5 seconds, so the timer starts when it has its
    // full size.
    after(0.7, [this] { schedule(&indoor_play::random_bullon_come, 0.5); });
    balloon_step = BalloonStep::popping;
}

void indoor_play::random_bullon_come() {
    const char* picture = balloon_pictures[random_number() % balloon_pictures.size()];
    const int x = random_between(65, 829);
    Sprite* balloon = add_sprite(picture, {x, -100}, 50);
    // Newest first, so where balloons overlap pop_balloon finds the one that came last.
    balloons.insert(balloons.begin(), balloon);
    balloon->run(move_to(2.5, {x, 1500}), [this, balloon] { remove_balloon(balloon); });
}

// A child may watch for as long as it likes, so balloons that are gone must not pile up.
void indoor_play::remove_balloon(Sprite* balloon) {
    std::erase(balloons, balloon);
    remove(balloon);
}

void indoor_play::pop_balloon() {
    const auto found = std::ranges::find_if(balloons, [this](const Sprite* balloon) { return touched(balloon); });
    if (found == balloons.end()) return;
    // The burst needs the balloon's position, so it comes before the removal, after which found is
    // no longer valid.
    add_particles("Broken_Particles.plist", (*found)->position(), 0.5, 10);
    remove_balloon(*found);
    audio().play("bullon.mp3");
    balloon_counter->set_picture(numeral(--balloons_left));
    // Returns before the pause is set up, because the delayed step back to popping would undo the
    // locked state from finish_balloons.
    if (balloons_left == 0) return finish_balloons();
    balloon_step = BalloonStep::pause;
    after(0.4, [this] { balloon_step = BalloonStep::popping; });
}

void indoor_play::finish_balloons() {
    icons[balloons_icon]->set_opacity(Opacity::finished);
    balloon_counter->set_visible(false);
    unschedule(&indoor_play::random_bullon_come);
    while (!balloons.empty()) remove_balloon(balloons.back());
    balloon_layer->after(0.5, arriving(scale_to(0.5, 0, Ease::back_in)));
    balloon_step = BalloonStep::locked;
    piano_step = PianoStep::available;
    hand_over({.claps_after = 1.0, .next_hint = {125.295639, 171.60022}, .hint_after = 1.1, .opens_after = 1.4});
}

} // namespace cuddleton
