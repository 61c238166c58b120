// What must hold for every level, played by its patient player.
#include "tests/support/players.h"

namespace cuddleton::test {
namespace {

using testing::IsEmpty;

class EveryLevel : public testing::TestWithParam<int> {
protected:
    const int level = GetParam();

    // ASSERT_TRUE leaves this method at once, so the picture of a stuck game has to be taken
    // before it, and the three checks below run only for a finished level.
    void expect_finished_cleanly(Game& game) const {
        const bool finished = finish_level(game, level);
        if (!finished) game.shot("stuck");
        ASSERT_TRUE(finished);
        EXPECT_THAT(game.loops(), IsEmpty());
        EXPECT_THAT(game.puppet.missing(), IsEmpty());
        EXPECT_THAT(game.late_loads(), IsEmpty());
    }
};

TEST_P(EveryLevel, IsPlayedFromTheLevelChoiceToTheNextLevel) {
    Game game;
    game.open_level(level);
    expect_finished_cleanly(game);
    // After the last level comes the first: 3 gives 3 % 7 + 1 = 4, and 7 gives 0 + 1 = 1.
    EXPECT_EQ(LEVELNO, level % 7 + 1);
}

/// TODDLERS=FIRST-LAST chooses the seeds.
TEST_P(EveryLevel, CanBeFinishedAfterAToddler) {
    unsigned first = 1, last = 5;
    if (const char* range = std::getenv("TODDLERS")) {
        ASSERT_EQ(std::sscanf(range, "%u-%u", &first, &last), 2);
    }
    // Stops at the first failing seed. The trace names it as a range of one, such as 3-3, which
    // can be handed back in TODDLERS to play just that seed.
    for (unsigned seed = first; seed <= last && !HasFailure(); ++seed) {
        SCOPED_TRACE(testing::Message() << "replay with TODDLERS=" << seed << '-' << seed);
        Game game({.seed = seed});
        game.open_level(level);
        try {
            play_with_toddler(game, level, seed);
            expect_finished_cleanly(game);
        } catch (const std::runtime_error& error) {
            FAIL() << error.what();
        }
    }
}

// Range leaves out its end, so the levels are 1 to 7.
INSTANTIATE_TEST_SUITE_P(Level, EveryLevel, testing::Range(1, 8), testing::PrintToStringParamName());

} // namespace
} // namespace cuddleton::test
