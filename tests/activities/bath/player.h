// The part of the bath's patient player that its other tests borrow.
#pragma once

#include "tests/support/game.h"

namespace cuddleton::test::bath {

/// Where the finger has to be, from the spot that is to be mopped.
constexpr Point above_the_mop_head{60, 70};

/// With a finger down: if it holds the mop, the soap, the shower or the towel, does that tool's whole job.
void rub_until_done(Game& game);

} // namespace cuddleton::test::bath
