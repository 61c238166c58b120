// The fifth game: a toy piano that plays a tune for each of three taps.
#include "activities/indoor/indoor_play.h"

namespace cuddleton {

namespace {

constexpr Point piano_spot{512, 163.200256};
constexpr Point keys_hint{697.690186, 139.200241};

struct Tune {
    const char* sound;
    double hint_after;
    double unlock_after;
};

/// The tunes before the last, which ends the game.
constexpr std::array<Tune, 2> first_tunes{{{"piano_1.mp3", 1.0, 1.0}, {"piano_2.mp3", 5.9, 6.0}}};

} // namespace

void indoor_play::add_piano() {
    piano = add_sprite("indoor_piano_use.png", piano_spot + below_the_floor);
}

void indoor_play::tap_piano() {
    if (piano_step == PianoStep::available && icon_tapped(piano_icon)) {
        open_piano();
    } else if (piano_step == PianoStep::playable && touched(piano)) {
        play_tune();
    }
}

void indoor_play::open_piano() {
    open_game(piano_icon, 1.3);
    tap_hint_after(1.1, keys_hint);
    piano->after(0.2, glide_to(1.0, piano_spot));
    piano_step = PianoStep::playable;
}

// piano_taps counts the tunes already started and is the index of the next: the first two taps
// play first_tunes[0] and [1], and the third finds the count at 2 and ends the game. finish_piano
// leaves the step at waiting, so tap_piano ignores the piano from then on.
void indoor_play::play_tune() {
    piano_step = PianoStep::waiting;
    if (piano_taps == first_tunes.size()) return finish_piano();
    const Tune& tune = first_tunes[piano_taps++];
    tap_hint_after(tune.hint_after, keys_hint);
    audio().play(tune.sound);
    // After the first tune this timer outlasts the lock of 1 second; after the second, the lock of
    // 6 seconds is the longer wait.
    after(2.0, [this] { piano_step = PianoStep::playable; });
    lock_for(tune.unlock_after);
}

void indoor_play::finish_piano() {
    audio().play("piano_3.mp3");
    after(4.0, [this] { icons[piano_icon]->set_opacity(Opacity::finished); });
    // The glide takes 1 second, so the piano is gone at 4.0, just as its icon changes and the
    // claps begin.
    piano->after(3.0, arriving(glide_to(1.0, piano_spot + below_the_floor)));
    bounce_step = BounceStep::girls_turn;
    hand_over({.claps_after = 4.0, .next_hint = bounce_hint, .hint_after = 4.0, .opens_after = 4.1});
}

} // namespace cuddleton
