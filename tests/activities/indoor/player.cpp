// The patient player of indoor play.
#include "screens/screen.h"
#include "tests/support/players.h"

namespace cuddleton::test {
namespace {

// Takes the first match in the order of `look`. The opacity test passes over things that are held
// or already used up.
std::optional<Seen> first_ready(Game& game, const std::string& prefix) {
    for (const Seen& node : game.look()) {
        if (node.name.starts_with(prefix) && node.opacity == Opacity::ready) return node;
    }
    return {};
}

// The steps are tried from the last back to the first: Done if it is there, else one drag of a
// ready brush, else the close button, else open picture 2. So a single picture gets the player
// through.
void colour(Game& game) {
    if (game.sees("indoor_done_btn.png")) return game.tap(game.where("indoor_done_btn.png"));
    if (const auto brush = first_ready(game, "indoor_brush_thmb_")) return game.drag(brush->centre(), {540, 380});
    game.tap(game.where(game.sees("indoor_close_btn.png") ? "indoor_close_btn.png" : "indoor_color_2.png"));
}

void fit_a_shape(Game& game) {
    for (int number = 1; number <= 5; ++number) {
        const auto thumb = game.find(numbered("indoor_shape_thumb%d.png", number));
        const auto shadow = game.find(numbered("indoor_shape_shadow%d.png", number));
        // A pair with either half missing is skipped, and one shape is moved per call.
        if (thumb && shadow && thumb->opacity == Opacity::ready) return game.drag(thumb->centre(), shadow->centre());
    }
}

void pop_a_balloon(Game& game) {
    for (const Seen& node : game.look()) {
        // Above 768 a balloon is out of the plain frame, and below 120 the tap could land on a
        // button.
        const bool clear_of_the_buttons = node.centre().y > 120 && node.centre().y < 768;
        if (node.name.starts_with("indoor_baloon_") && clear_of_the_buttons) return game.tap(node.centre());
    }
}

// A tap on an icon that does not answer yet is harmless, as the next turn tries it again.
void tap_first_unfinished_icon(Game& game) {
    for (int number = 1; number <= 6; ++number) {
        const auto icon = game.find(numbered("indoor_icon_%d.png", number));
        if (icon && icon->opacity != Opacity::finished) return game.tap(icon->centre());
    }
}

// Does one thing per turn, chosen by what is on the screen. Loose rubbish counts only while the
// bin is there to take it, and the icons come last so that they are tapped only when no game is
// recognised.
void move(Game& game) {
    const auto rubbish = first_ready(game, "indoor_garbeg_");
    if (rubbish && game.sees("indoor_dustbin_front.png")) {
        game.drag(rubbish->centre(), game.where("indoor_dustbin_front.png"));
    } else if (game.sees("indoor_color_2.png")) {
        colour(game);
    } else if (game.sees("indoor_popop.png")) {
        fit_a_shape(game);
    } else if (game.sees("indoor_b_bg.png")) {
        pop_a_balloon(game);
    } else if (game.sees("indoor_piano_use.png")) {
        game.tap(game.where("indoor_piano_use.png"));
    } else {
        tap_first_unfinished_icon(game);
    }
    game.wait(0.2);
}

const PatientPlayer player(5, move);

} // namespace
} // namespace cuddleton::test
