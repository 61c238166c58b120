// Every kind of action. Durations are in seconds; "to" actions set off from wherever the node is when their turn comes.
#pragma once

#include "engine/geometry.h"
#include "engine/motion/action.h"
#include "engine/motion/easing.h"

#include <string>

namespace engine {

/// One after another.
template <class... Actions> Action sequence(Actions&&... actions) {
    Action all;
    (all.then(std::forward<Actions>(actions)), ...);
    return all;
}

/// Side by side; it lasts as long as the longest.
template <class... Actions> Action together(Actions&&... actions) {
    Action all;
    (all.with(std::forward<Actions>(actions)), ...);
    return all;
}

Action repeat(std::int64_t times, Action action);

template <class... Actions> Action forever(Actions&&... actions) {
    return repeat(eternity, sequence(std::forward<Actions>(actions)...));
}

Action delay(double seconds);

// Moves and jumps add their displacement to whatever else moves the node meanwhile.
Action move_to(double seconds, Point target, Ease ease = Ease::linear);
Action move_by(double seconds, Point offset, Ease ease = Ease::linear);
Action jump_to(double seconds, Point target, float height, int jumps = 1);
Action jump_by(double seconds, Point offset, float height, int jumps = 1);

Action scale_to(double seconds, float scale, Ease ease = Ease::linear);
Action scale_to(double seconds, float scale_x, float scale_y, Ease ease = Ease::linear);

/// Sets off from the node's angle less its whole turns, so that a turn to 720 degrees spins each time it is run.
Action rotate_to(double seconds, float degrees, Ease ease = Ease::linear);
Action rotate_by(double seconds, float degrees, Ease ease = Ease::linear);
/// Turns the node round its horizontal and its vertical axis.
Action skew_by(double seconds, float x_degrees, float y_degrees);

/// Opacity is a whole number and rounds down on the way.
Action fade_to(double seconds, int opacity);
/// Each blink hides the node for its first half. The node ends as visible as it began.
Action blink(double seconds, int blinks);

/// For a sprite: shows each picture for `seconds_each`, and keeps the last.
Action animate(const std::vector<std::string>& pictures, double seconds_each);
/// For a progress bar.
Action progress_to(double seconds, float percentage);

// These take no time.
Action show();
Action hide();
Action place(Point position);
Action sound(std::string effect);

} // namespace engine
