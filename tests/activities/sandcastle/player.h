// What the patient player of the sand castle knows, for the tests that take over from it.
#pragma once

#include "tests/support/players.h"

namespace cuddleton::test::sandcastle {

constexpr int level = 6;

/// From the finger to the shovel's blade.
constexpr Point shovel_blade{-150, -80};

/// The mould that is not dimmed.
std::optional<Seen> lit_mould(Game& game);

/// Lets the player go on until something is to be seen, and leaves it a moment to slide into place.
void play_until(Game& game, const std::string& picture);

} // namespace cuddleton::test::sandcastle
