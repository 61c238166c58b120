// The two who play whole levels: a patient player for each activity, and a toddler who gets in its way.
#pragma once

#include "tests/support/game.h"

namespace cuddleton::test {

/// Looks at the screen, in whatever state it finds it, and does one sensible thing or waits a little. It remembers
/// nothing from one call to the next, starts and ends with no finger down, and leaves the next button to its caller.
using PatientMove = void (*)(Game&);

/// Each activity's tests name their player in one of these at file scope.
struct PatientPlayer {
    PatientPlayer(int level, PatientMove move);
};

/// Plays the running level until the loading screen shows; false if that does not happen in a quarter of an hour.
bool finish_level(Game& game, int level);

/// Plays the running level patiently for so many seconds, and stops even in mid-gesture.
void play_for(Game& game, int level, double seconds);

/// One turn of a toddler at whatever is on the screen.
void mash(Game& game, std::uint32_t seed);

/// Lets a toddler and the patient player take turns, the toddler cutting in at any moment, until the level is over or
/// they have had a long time at it. Leaves no finger down and no pop-up open.
void play_with_toddler(Game& game, int level, std::uint32_t seed);

} // namespace cuddleton::test
