// Motions that every activity makes.
#pragma once

#include "app/globals.h"
#include "engine/motion/actions.h"

namespace cuddleton {

/// A move that draws back a little, sets off, and overshoots before it settles.
inline Action glide_to(double seconds, Point target) {
    return move_to(seconds, target, Ease::back_in_out);
}

/// A motion with a sound as it starts.
inline Action with_sound(const std::string& effect, Action motion) {
    return together(std::move(motion), sound(effect));
}

/// A motion that brings something on to the screen, with its swish.
inline Action arriving(Action motion) {
    return with_sound("panel_come.mp3", std::move(motion));
}

/// Sets a step word when its turn in a sequence comes.
template <class Step> Action stepping(Step& step, Step to) {
    return [&step, to] { step = to; };
}

/// Moves a step word on to its next value.
template <class Step> void advance(Step& step) {
    step = static_cast<Step>(static_cast<int>(step) + 1);
}

template <class Step> Action advancing(Step& step) {
    return [&step] { advance(step); };
}

} // namespace cuddleton
