// The patient player of the playground: takes whatever lies on the tray to wherever it is needed.
#include "tests/activities/playground/tools.h"
#include "tests/support/players.h"

namespace cuddleton::test::playground {
namespace {

// A tool whose centre is outside, for instance one still gliding home, is left for a later turn.
constexpr Rect tray_top{40, 30, 200, 140};

/// Whether a finger put on the thing has really taken it: then it comes along.
bool take(Game& game, const Tool& tool, Point at) {
    const Point aside = at + Point{0, 30};
    game.down(at);
    game.move(aside);
    for (const Seen& held : game.all(tool.in_hand)) {
        // A tool that changes its picture is held if the new picture covers the finger. If both
        // pictures are the same, seeing it proves nothing, so its centre must have come along: one
        // left at (100, 80) is 30 away from the finger at (100, 110) and fails.
        if (std::string(tool.in_hand) != tool.on_tray ? held.box.contains(aside) : distance(held.centre(), aside) < 1) {
            return true;
        }
    }
    return false;
}

// Tools are told apart by address, so callers must pass the shared constants and not copies.
std::vector<Seen> places_to_work(Game& game, const Tool& tool) {
    if (&tool == &hammer) return game.all(nail.in_hand);
    if (&tool == &pipe) return game.all("outdoor_bubble.png");
    if (&tool != &sponge) return game.all("Ring.png");
    std::vector<Seen> places = game.all("outdoor_bubble.png");
    for (const Seen& soap : game.all("outdoor_liquid.png")) places.push_back(soap);
    return places;
}

void work(Game& game, const Tool& tool) {
    constexpr Point break_in_slider{835, 440};
    constexpr Point gap_in_bench{500, 480};
    if (&tool == &seesaw_plank) return game.slide(game.where("outdoor_shisaw_part.png"));
    // The finger goes where the tool's end meets the mark: an end 10 right and 20 above the finger
    // would put the finger at (825, 420).
    if (&tool == &tube || &tool == &slider_part) return game.slide(break_in_slider - tool.working_end);
    if (&tool == &bench_plank) return game.slide(gap_in_bench);

    // Foam has many spots, so each gets a short rub. A ring gets 70, which may take more than one
    // turn, as rubbing is kept after a release.
    const bool on_foam = &tool == &sponge || &tool == &pipe;
    for (const Seen& place : places_to_work(game, tool)) {
        game.slide(place.centre() - tool.working_end, on_foam ? 1 : 8);
        game.rub(place.centre() - tool.working_end, on_foam ? 5 : 70);
    }
}

// The finger is lifted even when nothing was taken, or the next turn would start with it still
// down.
void use(Game& game, const Tool& tool, Point at) {
    if (take(game, tool, at)) work(game, tool);
    game.up();
}

const PatientPlayer player(7, play_one_move);

} // namespace

void play_one_move(Game& game) {
    game.wait(0.4);
    const bool at_the_bench = game.sees("outdoor_big_bench.png");
    // The first tool in this list that lies on the tray is used. Only one hammer is looked for at
    // a time, because the one at the bench works on rings and the other on nails.
    for (const Tool* tool : {&nail, at_the_bench ? &upright_hammer : &hammer, &tube, &welder, &paint, &shiner, &spanner,
                             &bench_plank, &screw, &spray1, &brush, &spray2, &sponge, &pipe, &blower}) {
        for (const Seen& seen : game.all(tool->on_tray)) {
            if (tray_top.contains(seen.centre())) return use(game, *tool, seen.centre());
        }
    }
    // These two are looked for anywhere on the screen, and only when the tray has nothing to use.
    for (const Tool* piece : {&seesaw_plank, &slider_part}) {
        if (const auto seen = game.find(piece->on_tray)) return use(game, *piece, seen->centre());
    }
    for (const char* next : {"outdoor_small_slider_broken.png", "outdoor_small_demage_bench.png",
                             "outdoor_small_jumping_dirty.png", "outdoor_small_swing_dirty.png"}) {
        if (const auto seen = game.find(next)) return game.tap(seen->centre());
    }
}

} // namespace cuddleton::test::playground
