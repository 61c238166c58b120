// The patient player of the dress-up level.
#include "tests/support/players.h"

namespace cuddleton::test {
namespace {

/// Chooses the girl; in a wardrobe, puts on the middle item of the open category and then opens another.
void move(Game& game) {
    if (const auto girl = game.find("girl_normal")) return game.tap(girl->centre());

    if (const auto panel = game.find("dressup_panel.png")) {
        game.tap(panel->centre());
        game.wait(1.3);
    }
    const int category = 1 + static_cast<int>(game.time()) % 6;
    if (const auto icon = game.find("DressupIcon_" + std::to_string(category) + ".png")) game.tap(icon->centre());
    game.wait(1.1);
}

const PatientPlayer player(4, move);

} // namespace
} // namespace cuddleton::test
