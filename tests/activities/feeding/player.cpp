// The patient player of the feeding level.
#include "tests/support/players.h"

namespace cuddleton::test {
namespace {

constexpr Point girls_mouth{311, 395};
constexpr Point boys_mouth{722, 388};
constexpr float table_edge = 300;

/// The hand does not come back after a piece is eaten, so a child has to see for itself what is left in the bowl.
std::optional<Point> piece_left(Game& game) {
    for (const Seen& node : game.look()) {
        const bool piece = node.name == "apple.png" || node.name == "cookie_use.png" || node.name.starts_with("fruit_");
        if (piece && node.opacity == 255 && node.centre().y < table_edge) return node.centre();
    }
    return {};
}

void move(Game& game) {
    if (const auto piece = piece_left(game)) {
        game.drag(*piece, piece->x < 512 ? girls_mouth : boys_mouth);
        return game.wait(0.6);
    }
    const auto hint = game.watch_hint(0.5);
    if (!hint) return;
    if (hint->is_tap) return game.tap(hint->start);
    game.down(hint->start);
    game.slide(hint->end);
    if (game.sees("tissue_paper.png")) game.rub(hint->end, 220);
    game.up();
}

const PatientPlayer player(1, move);

} // namespace
} // namespace cuddleton::test
