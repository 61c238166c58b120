// With its files damaged the game may not be playable, but no screen may crash or hang.
#include "screens/level_screen.h"
#include "screens/loading_screen.h"
#include "tests/support/players.h"

#include <fstream>
#include <unistd.h>

namespace cuddleton::test {
namespace {

namespace fs = std::filesystem;

// Three ways to spoil a file: nothing left, the end cut off, or some bytes overwritten at the same
// length.
enum class Damage { emptied, truncated, scrambled };

struct Case {
    const char* name;
    Damage damage;
    unsigned one_in; ///< how many of the files
};

// Draws from the caller's generator, so the result depends on the files handled before. Cutting
// and scrambling need at least one byte to work on.
std::string damaged(std::string bytes, Damage damage, std::mt19937& chance) {
    if (damage == Damage::emptied) return {};
    if (damage == Damage::truncated) return bytes.substr(0, chance() % bytes.size());
    // Makes one hit plus up to one more per 200 bytes, so 1 to 51 for 10,000 bytes. Each copies
    // one byte of the file over another, which may change nothing if the two are equal.
    for (std::size_t hits = 1 + chance() % (1 + bytes.size() / 200); hits > 0; --hits) {
        bytes[chance() % bytes.size()] = bytes[chance() % bytes.size()];
    }
    return bytes;
}

class DamagedAssets : public testing::TestWithParam<Case> {
protected:
    DamagedAssets() {
        std::mt19937 chance(1);
        fs::create_directories(folder);
        // The set sorts the files, whose directory order is unspecified. With the fixed seed
        // above, every run then damages the same files in the same way.
        for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(assets_beside_program()), {})) {
            if (fs::is_directory(file)) continue;
            const std::string bytes = read_file(file);
            // With one_in at 1 the remainder is always 0 and every file is damaged; with 8 about
            // one in eight is, and the others are copied whole.
            std::ofstream(folder / file.filename(), std::ios::binary)
                << (chance() % GetParam().one_in == 0 ? damaged(bytes, GetParam().damage, chance) : bytes);
        }
    }
    ~DamagedAssets() override { fs::remove_all(folder); }

    const fs::path folder = fs::temp_directory_path() / ("cuddleton-damaged-" + std::to_string(getpid()));
};

// Without their pictures the buttons cannot be tapped, so each screen is opened for the players.
TEST_P(DamagedAssets, NeverCrashAScreen) {
    Game game({.frame = {256, 192}, .assets_folder = folder});
    // Opens a screen, gives it time to appear and draws it. The resume comes first because the
    // players may have left the director paused, and time stands still then.
    const auto watch = [&game](std::unique_ptr<Scene> scene) {
        open_check = 0;
        director().resume();
        director().replace(std::move(scene));
        game.wait(3);
        game.puppet.draw();
    };
    watch(title_scene());
    watch(make_scene<level_screen>());
    watch(make_scene<loading_screen_complete>());
    for (int level = 1; level <= level_count; ++level) {
        watch(level_scene(level));
        for (int turn = 0; turn < 12; ++turn) {
            // An exception ends this turn and not the test: the next one goes on with the same
            // screen in whatever state it is, and it is drawn all the same.
            try {
                mash(game, turn);
                play_for(game, level, 15);
            } catch (const std::runtime_error&) {
                game.allow({}); // the player has missed something that it needs
            }
            game.puppet.draw();
        }
    }
    // Guards the test itself: if nothing were missing, the damage would not have reached the game.
    EXPECT_FALSE(game.puppet.missing().empty());
}

// The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Files, DamagedAssets,
                         testing::Values(Case{"AllEmptied", Damage::emptied, 1},
                                         Case{"AllTruncated", Damage::truncated, 1},
                                         Case{"AllScrambled", Damage::scrambled, 1},
                                         Case{"SomeEmptied", Damage::emptied, 8},
                                         Case{"SomeScrambled", Damage::scrambled, 8}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace cuddleton::test
