// The one source of chance in the game. The same seed gives the same draws everywhere.
#pragma once

#include <cstdint>

namespace engine {

/// A uniformly distributed 32-bit number.
std::uint32_t random_number();

/// A uniformly distributed whole number from `low` to `high`, both included.
int random_between(int low, int high);

} // namespace engine
