/*
 * Plays the whole game from level 1 through its seven scenes and back to the first, once in the
 * default set-up and once on a wide screen with advertisements. Each level must be finished, leave
 * no sound looping and lead to the next scene by way of the loading screen.
 */
#include "tests/support/players.h"

namespace cuddleton::test {
namespace {

using testing::IsEmpty;

void play_the_cycle(Game& game) {
    game.open_level(1);
    int level = 0;
    for (const char* scene : {"BabyEatingView", "BabycareView", "BabyBathView", "DressupSelection", "indoor_play",
                              "puppy_surgery", "Outdoor"}) {
        // ASSERT leaves just this helper, which therefore returns void. The order of the names is
        // the order of the levels.
        ASSERT_EQ(game.scene(), scene);
        ASSERT_TRUE(finish_level(game, ++level)) << scene;
        EXPECT_THAT(game.loops(), IsEmpty()) << scene;
        game.wait_until([&game] { return game.scene() != "loading_screen_complete"; });
    }
    EXPECT_EQ(game.scene(), "BabyEatingView");
    EXPECT_THAT(game.puppet.missing(), IsEmpty());
    EXPECT_THAT(game.late_loads(), IsEmpty());
}

TEST(Cycle, RunsFromTheTitleThroughAllSevenLevelsAndBackIntoTheFirst) {
    Game game;
    play_the_cycle(game);
}

TEST(Cycle, RunsOnAWideScreenUnderABannerWithTheIconAdvertisement) {
    Game game({.seed = 2, .frame = {1920, 1080}, .banner = 90, .icon_ad = true});
    play_the_cycle(game);
}

} // namespace
} // namespace cuddleton::test
