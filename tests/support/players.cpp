/*
 * Plays whole levels through Game in two manners. The patient loop looks up the level's move in a
 * shared table and repeats it, frame by frame, until the loading screen shows or the allowed time
 * runs out. The toddler draws its gestures from a seeded generator, so the same seed makes the
 * same choices again. play_with_toddler alternates the two and finishes with a toddler's turn,
 * whose tidying up lifts the fingers and closes the pop-up.
 */
#include "tests/support/players.h"

#include "engine/application.h"

namespace cuddleton::test {

namespace {

std::map<int, PatientMove>& patient_moves() {
    // Built on first use, because PatientPlayer objects at file scope elsewhere may register
    // before this file's own globals would be ready.
    static std::map<int, PatientMove> moves;
    return moves;
}

bool level_over(const Game& game) {
    return game.scene() == "loading_screen_complete";
}

class Toddler {
public:
    Toddler(Game& game_, std::uint32_t seed) : game(game_), chance(seed) {}

    double up_to(double most) { return std::uniform_real_distribution(0.0, most)(chance); }

    void mash() {
        for (int moves = 1 + below(30); moves > 0 && !level_over(game); --moves) do_something();
        // Fingers go up before the pop-up is answered, so that no held finger is left over from
        // the random moves.
        game.lift_all_fingers();
        if (game.popup_open()) game.answer_no();
    }

private:
    // Gives 0 to count - 1. The count must not be zero.
    int below(std::size_t count) { return static_cast<int>(chance() % count); }

    void do_something() {
        // Finger 0 comes up two times in three: 1/2 + 1/2 * 1/3. Fingers 1 and 2 share the rest.
        const Finger finger = below(2) == 0 ? 0 : below(3);
        switch (below(14)) {
        case 0:
        case 1: return press(somewhere(), finger);
        case 2: return game.up(finger);
        case 3: return game.move(somewhere(), finger);
        case 4: return game.slide(somewhere(), 1 + below(20), finger);
        case 5: return game.rub(somewhere(), below(80), finger);
        case 6: return tap_again_and_again(somewhere(), finger);
        case 7: return fling_and_catch(somewhere(), finger);
        case 8: return fling_and_catch(hinted(), finger);
        case 9: return press(hinted(), finger);
        case 10: return game.move(edge(), finger), game.up(finger);
        case 11: return interrupt();
        default: return game.wait(up_to(below(4) == 0 ? 3 : 0.6));
        }
    }

    /// Anything but Yes, which would only leave the level.
    void press(Point at, Finger finger) {
        const auto yes = game.find("EXIT_yes_button.png");
        if (!yes || !yes->box.contains(at)) game.down(at, finger);
    }

    void tap_again_and_again(Point at, Finger finger) {
        for (int taps = 2 + below(3); taps > 0; --taps) {
            press(at, finger);
            game.up(finger);
            game.wait(up_to(0.3));
        }
    }

    /// Carries something off, lets go, and grabs at it while it is flying home.
    void fling_and_catch(Point from, Finger finger) {
        const Point to = below(3) == 0 ? edge() : somewhere();
        press(from, finger);
        game.slide(to, 1 + below(4), finger);
        game.up(finger);
        game.wait(up_to(0.55));
        // The fraction is 0, 0.5 or 1: where the thing was let go, halfway home, or home.
        press(between(to, from, static_cast<float>(below(3)) / 2), finger);
        game.slide(somewhere(), 1 + below(6), finger);
    }

    void interrupt() {
        if (game.popup_open()) return game.answer_no();
        if (below(2) == 0) return game.back_key();
        Application::current()->entered_background();
        game.wait(up_to(1));
        Application::current()->entering_foreground();
    }

    Point within(const Rect& box) {
        // Clamped because a thing may hang over the edge of the screen. Braces fix the order of
        // the two draws, x before y, which a replay by seed depends on.
        return {std::clamp<double>(box.left + up_to(box.width()), 0, design_size.width),
                std::clamp<double>(box.bottom + up_to(box.height()), 0, design_size.height)};
    }

    /// Mostly on some thing, as a child's finger is.
    Point somewhere() {
        std::vector<Seen> things = game.look();
        // Wide things such as backgrounds are dropped, or they would take many of the touches.
        std::erase_if(things, [](const Seen& node) { return node.box.width() > 600 || node.box.width() < 1; });
        // The test for an empty list comes first, so below() is not asked for a choice out of
        // nothing.
        return within(things.empty() || below(6) == 0 ? Rect::of(design_size) : things[below(things.size())].box);
    }

    // somewhere() is worked out even when there is a hint, so it uses up random numbers either
    // way.
    Point hinted() { return game.fingertip().value_or(somewhere()); }

    Point edge() {
        const Point point = within(Rect::of(design_size));
        return below(2) == 0 ? Point{below(2) * design_size.width, point.y}
                             : Point{point.x, below(2) * design_size.height};
    }

    Game& game;
    std::mt19937 chance;
};

} // namespace

PatientPlayer::PatientPlayer(int level, PatientMove move) {
    patient_moves()[level] = move;
}

void play_for(Game& game, int level, double seconds) {
    game.allow(seconds);
    try {
        while (!level_over(game)) {
            if (game.popup_open()) {
                game.answer_no();
            } else if (const auto next = game.find("next.png"); next && next->opacity == 255) {
                game.tap(next->centre());
            } else {
                // Reached also while the next button is still fading in. at() throws if no player
                // is registered for the level.
                patient_moves().at(level)(game);
            }
            // Lets at least one frame pass in each round. Without it, a move that does nothing
            // would stop time, and the limit would never be reached.
            game.wait(1.0 / 60);
        }
    } catch (const TimeIsUp&) {
    }
    // Takes the limit away again, or the caller's next frame would throw.
    game.allow({});
}

bool finish_level(Game& game, int level) {
    play_for(game, level, 900);
    return level_over(game);
}

void mash(Game& game, std::uint32_t seed) {
    Toddler(game, seed).mash();
}

void play_with_toddler(Game& game, int level, std::uint32_t seed) {
    Toddler toddler(game, seed);
    // Drawn once for the whole game, from 4 to 24 s; each patient turn then lasts anything from
    // nothing up to that.
    const double longest_turn = 4 + toddler.up_to(20);
    for (int turns = 0; turns < 150 && !level_over(game); ++turns) {
        toddler.mash();
        play_for(game, level, toddler.up_to(longest_turn));
    }
    toddler.mash();
}

} // namespace cuddleton::test
