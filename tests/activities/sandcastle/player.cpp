/*
 * Plays the sand castle level by looking at the screen and making whichever move fits what is
 * there. No progress is kept between moves, so a test can play a while by hand and then give the
 * level back at any stage. The same step serves both the shared patient player and play_until,
 * which repeats it until a wanted picture turns up.
 */
#include "tests/activities/sandcastle/player.h"

namespace cuddleton::test::sandcastle {

namespace {

constexpr Point sand_pile{568, 168};
constexpr Point middle_of_box{567, 347};

/// The first thing whose name starts so, with its middle on the screen.
std::optional<Seen> spot(Game& game, std::string_view prefix, std::optional<int> opacity = {}) {
    for (const Seen& seen : game.look()) {
        if (!seen.name.starts_with(prefix) || !Rect::of(design_size).contains(seen.centre())) continue;
        if (!opacity || seen.opacity == opacity) return seen;
    }
    return {};
}

void trim_grass(Game& game, Point shears) {
    game.down(shears);
    while (const auto patch = spot(game, "castel_grass")) {
        // The blades cut 60 to the left of the finger, so the finger keeps that far to the right
        // of the patch.
        game.rub(patch->centre() + Point{60, 0}, 20);
        // Silence means that nothing is being cut; without this way out, a patch that stayed in
        // sight would keep the loop running forever.
        if (game.loops().empty()) break;
    }
    game.up();
}

void lay_board(Game& game, Point board) {
    constexpr Point sides[] = {{587, 418}, {945, 318}, {232, 320}, {589, 241}};
    // Counts the sides already standing to choose the next: with boards 1 and 2 in sight, laid is
    // 2 and the board goes to {232, 320}. Stopping at 3 keeps the index inside the four sides.
    int laid = 0;
    while (laid < 3 && game.sees("castel_wooden_box_" + std::to_string(laid + 1) + ".png")) ++laid;
    game.drag(board, sides[laid]);
}

void set_nail(Game& game, Point nail) {
    game.down(nail);
    // The ring is looked up only once the nail is held, because picking up a nail is what brings
    // out its ring.
    if (const auto ring = game.find("white_ring.png")) game.slide(ring->centre());
    game.up();
}

/// Waves the lit mould over the castle, from the bottom up, until it stops following the finger.
void pour(Game& game, const Seen& mould) {
    game.down(mould.centre());
    for (const int y : {380, 460, 540, 620}) {
        // One path serves all the moulds, so nothing here has to know which place belongs to which
        // mould.
        for (const int x : {420, 500, 580, 660, 740}) game.move({x, y});
    }
    game.up();
}

void move(Game& game) {
    if (const auto garbage = spot(game, "castel_garbeg")) {
        game.drag(garbage->centre(), {112, 200});
    } else if (const auto shears = spot(game, "castel_hedge_shear_thmb")) {
        trim_grass(game, shears->centre());
    } else if (const auto board = spot(game, "castel_wooden_box_thmb", 255)) {
        lay_board(game, board->centre());
    } else if (const auto nail = spot(game, "castel_nail_thmb")) {
        set_nail(game, nail->centre());
    } else if (const auto hammer = spot(game, "castel_hammer")) {
        if (const auto standing = game.find("castel_nail_use_1.png")) game.drag(hammer->centre(), standing->centre());
    } else if (const auto sand = spot(game, "castel_showel_sand")) {
        // The blade, not the finger, has to reach the box: {567, 347} less {-150, -80} puts the
        // finger at {717, 427}.
        game.drag(sand->centre(), middle_of_box - shovel_blade);
    } else if (const auto shovel = spot(game, "castel_showel_thnb")) {
        game.drag(shovel->centre(), sand_pile - shovel_blade);
    } else if (const auto card = game.find(game.puppet.options.seed % 2 == 1 ? "castel_1_thmb_selection.png"
                                                                             : "castel_2_thmb_selection.png")) {
        game.tap(card->centre()); // odd seeds build the first castle, and even ones the second
    } else if (const auto mould = lit_mould(game)) {
        pour(game, *mould);
    } else if (const auto ornament = spot(game, "castel_ornament_thmb")) {
        game.drag(ornament->centre(), {577, 480});
    }
    // Time passes even when no branch applied, so that an animation can end and bring out the next
    // thing.
    game.wait(0.3);
}

const PatientPlayer player(level, move);

} // namespace

std::optional<Seen> lit_mould(Game& game) {
    for (int number = 1; number <= 6; ++number) {
        const auto mould = game.find("castel_box_" + std::to_string(number) + ".png");
        if (mould && mould->opacity == 255) return mould;
    }
    return {};
}

void play_until(Game& game, const std::string& picture) {
    // Looks before each move, so a picture already in sight costs no move and is left untouched.
    // The limit ends a game that is stuck.
    for (int moves = 0; moves < 1000 && !spot(game, picture); ++moves) move(game);
    // A failure here leaves only this function; the calling test runs on with the failure
    // recorded.
    ASSERT_TRUE(spot(game, picture)) << picture;
    game.wait(1.2);
}

} // namespace cuddleton::test::sandcastle
