// The bath's patient player: does what the hand shows, and with a rubbing tool goes on to rub wherever it is needed.
#include "tests/activities/bath/player.h"

#include "tests/support/players.h"

namespace cuddleton::test::bath {

namespace {

/// Rubs at one spot after another, for as long as the tool is to be seen.
void rub_with(Game& game, const char* tool, const std::vector<Point>& spots, int moves_each = 60) {
    constexpr int stroke = 10;
    for (const Point spot : spots) {
        for (int moves = 0; moves < moves_each && game.sees(tool); moves += stroke) game.rub(spot, stroke);
    }
}

std::vector<Point> places_of(Game& game, const std::string& picture, Point finger_offset = {}) {
    std::vector<Point> places;
    for (const Seen& each : game.all(picture)) places.push_back(each.centre() + finger_offset);
    return places;
}

/// Bubbles cannot be seen before they are soaped, so the soap just goes to the middle of the body.
Point tummy(Game& game) {
    return {game.sees("boy_normal_ani_1") ? 700 : 358, 150};
}

void patient_move(Game& game) {
    const std::optional<Gesture> hint = game.watch_hint(1);
    if (!hint) return;
    if (hint->is_tap) return game.tap(hint->start);
    game.down(hint->start);
    game.slide(hint->end, 30);
    rub_until_done(game);
    game.up();
}

const PatientPlayer player(3, patient_move);

} // namespace

void rub_until_done(Game& game) {
    rub_with(game, "bath_mop.png", places_of(game, "bath_waterOnFloor.png", above_the_mop_head), 220);
    rub_with(game, "bath_soap_use.png", {tummy(game)});
    rub_with(game, "bath_shower_use.png", places_of(game, "bath_bubble_circle.png"));
    rub_with(game, "bath_shower_use.png", places_of(game, "bath_shampoo_on_hair.png"));
    rub_with(game, "bath_towel_use.png", places_of(game, "bath_drop.png"));
}

} // namespace cuddleton::test::bath
