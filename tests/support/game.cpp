/*
 * Turns a test's fingers, waits and questions into frames of the puppet and readings of its nodes
 * and events. Finger and key events and waits all pass through run_frame, where the time limit is
 * enforced and late loads are noticed. Design points go out through to_window and what look() sees
 * comes back through its inverse, so the result of where() can be handed straight to tap(). The
 * last point of each finger is remembered, because up() and slide() start from it.
 */
#include "tests/support/game.h"

#include <algorithm>

namespace cuddleton::test {

void Game::run_frame() {
    // Checked before the frame runs, so a limit of 0 s throws on the very next frame. The
    // exception can leave a gesture half done, with its finger still down.
    if (deadline && time() >= *deadline) throw TimeIsUp{};
    const int loads = assets().loads();
    const Scene* before = director().running_scene();
    puppet.run_frame();
    // Loading is expected while scenes change. A load counts as late only if the same scene runs
    // before and after the frame and no change is pending.
    const bool same_scene = director().running_scene() == before && !director().changing_scene();
    if (same_scene && assets().loads() != loads) loaded_late.insert(assets().last_loaded());
}

Transform Game::to_window() const {
    const Scene* running = director().running_scene();
    // The scene's first child carries the squeeze. With no running scene, as after the game has
    // ended, points pass unchanged.
    return running ? running->children().front()->to_parent() : Transform{};
}

void Game::down(Point at, Finger finger) {
    fingers[finger] = at;
    puppet.input().finger_down(finger, to_window()(at));
    run_frame();
}

void Game::move(Point to, Finger finger) {
    fingers[finger] = to;
    puppet.input().finger_moved(finger, to_window()(to));
    run_frame();
}

void Game::up(Finger finger) {
    // Lifts at the finger's last known point. A finger that was never put down gets a default
    // Point from the map.
    puppet.input().finger_up(finger, to_window()(fingers[finger]));
    run_frame();
}

void Game::lift_all_fingers() {
    puppet.input().lift_all_fingers();
    run_frame();
}

void Game::tap(Point at, Finger finger) {
    down(at, finger);
    up(finger);
}

void Game::slide(Point to, int steps, Finger finger) {
    // Copied, because move() overwrites the remembered point at each step. With 4 steps the finger
    // goes 1/4, 1/2, 3/4 and then exactly to the end.
    const Point from = fingers[finger];
    for (int step = 1; step <= steps; ++step) {
        move(between(from, to, static_cast<float>(step) / static_cast<float>(steps)), finger);
    }
}

void Game::drag(Point from, Point to, int steps) {
    down(from);
    slide(to, steps);
    up();
}

void Game::rub(Point around, int moves, Finger finger) {
    // The offset alternates between 1 and -1, so successive moves lie 2 points apart and none
    // repeats the point before it.
    for (int i = 0; i < moves; ++i) move(around + Point(i % 2 == 0 ? 1 : -1, 0), finger);
}

void Game::back_key() {
    puppet.input().key_released();
    run_frame();
}

void Game::wait(double seconds) {
    // Rounds to the nearest frame: 1.7 s is 102 frames, and less than half a frame is none.
    for (long frames = std::lround(seconds * 60); frames > 0; --frames) run_frame();
}

bool Game::wait_until(const std::function<bool()>& condition, double seconds) {
    // The condition is asked before each frame and once more at the end, so one that already holds
    // costs no frame. It must bear being asked twice in a row.
    for (long frames = std::lround(seconds * 60); frames > 0 && !condition(); --frames) run_frame();
    return condition();
}

bool Game::wait_for(const std::string& name, double seconds) {
    return wait_until([&] { return sees(name); }, seconds);
}

void Game::allow(std::optional<double> seconds) {
    deadline = seconds ? std::optional(time() + *seconds) : std::nullopt;
}

std::vector<Seen> Game::look() {
    std::vector<Seen> seen = puppet.nodes();
    // Filters in the puppet's own coordinates, before the boxes are turned into design points.
    // Particles are judged by their scale alone, not by opacity or box.
    std::erase_if(seen, [](const Seen& node) {
        if (node.kind == "particles") return node.from_centre.determinant() == 0;
        return node.opacity == 0 || node.box.width() < 1 || !node.box.intersects(Rect::of(design_size));
    });
    const Transform to_design = to_window().inverse();
    for (Seen& node : seen) {
        node.box = to_design(node.box);
        node.from_centre = to_design * node.from_centre;
    }
    return seen;
}

std::vector<Seen> Game::all(const std::string& name) {
    std::vector<Seen> seen = look();
    std::erase_if(seen, [&name](const Seen& node) { return node.name != name; });
    return seen;
}

std::optional<Seen> Game::find(const std::string& name) {
    const std::vector<Seen> seen = all(name);
    // look() lists from the bottom up, so the last match is the topmost.
    return seen.empty() ? std::nullopt : std::optional(seen.back());
}

Point Game::where(const std::string& name) {
    if (const auto seen = find(name)) return seen->centre();
    throw std::runtime_error(name + " is not to be seen at " + std::to_string(time()) + " s");
}

std::optional<Point> Game::fingertip() {
    for (const Seen& node : look()) {
        // The offset leads from the picture's centre to its fingertip, and from_centre carries it
        // along with the hand's scale, turn and place.
        if (node.name == "pointing_hand.png") return node.from_centre(Point{-24, 42});
        if (node.name == "Handpuppy.png") return node.from_centre(Point{-18, 55});
    }
    return {};
}

// A hand that shows a drag vanishes at the end of its way and comes back at the start; one that shows a tap stays.
std::optional<Gesture> Game::watch_hint(double patience) {
    if (!wait_until([this] { return fingertip().has_value(); }, patience)) return {};
    const Point first = *fingertip();
    Point last = first;
    // Keeps the last point at which the hand was seen, which becomes the drag's end once the hand
    // is gone.
    const auto vanished = [&] {
        const std::optional<Point> now = fingertip();
        last = now.value_or(last);
        return !now;
    };
    if (!wait_until(vanished, 2.2)) return Gesture{first, first, true};
    if (!wait_until([this] { return fingertip().has_value(); }, 1)) return {};
    // The start is read afresh, because the hand may first have been caught in the middle of its
    // way.
    return Gesture{*fingertip(), last};
}

void Game::shot(const std::string& name) {
    if (const char* folder = std::getenv("SHOTS")) puppet.shot(std::string(folder) + "/" + name + ".png");
}

Names Game::sounds() const {
    Names names;
    for (const Event& event : puppet.events) {
        if (event.kind == Event::Kind::sound) names.push_back(event.name);
    }
    return names;
}

int Game::heard(const std::string& sound) const {
    return static_cast<int>(std::ranges::count(puppet.events, sound, &Event::name));
}

int Game::heard_praise() const {
    int count = 0;
    for (const char* clip : {"amazing", "Amazing", "awesome", "perfect", "fantastic", "Fantastic", "great", "welldone",
                             "wonderful", "you_are_very_telented", "you_have_got_skills", "excellent", "Excellent"}) {
        count += heard(clip + std::string(".mp3"));
    }
    return count;
}

Names Game::java_calls() const {
    Names calls;
    for (const Event& event : puppet.events) {
        if (event.kind != Event::Kind::java || event.name == "bannerHeight" || event.name == "isIconLoaded") continue;
        std::string arguments;
        for (const auto& argument : event.arguments) {
            // std::get throws if a call carries an argument other than a jint.
            arguments += (arguments.empty() ? "" : ", ") + std::to_string(std::get<jint>(argument));
        }
        calls.push_back(arguments.empty() ? event.name : event.name + "(" + arguments + ")");
    }
    return calls;
}

void Game::open_level_choice() {
    wait(1);
    tap(where("main_screen_play_btn.png"));
    wait(1.7);
}

void Game::open_level(int level) {
    if (scene() == "main_screen") open_level_choice();
    // Needed for callers that reach the level choice by another way, such as the pop-up's Yes,
    // while the icons are still coming in.
    wait(1.7);
    tap(where("level_" + std::to_string(level) + ".png"));
    wait_until([this] { return scene() != "level_screen"; }, 1);
}

} // namespace cuddleton::test
