/*
 * Builds the ready-made actions, nearly all from one step each. An instant change acts once; a
 * tween looks at the node when its step begins, and then applies the share of the way covered at
 * each update. Because nothing is read from the node earlier, the same action value can be played
 * again from another state.
 */
#include "engine/motion/actions.h"

#include "engine/audio/audio.h"
#include "engine/scene/widgets.h"

namespace engine {

namespace {

Action single_step(Ticks length, decltype(Action::Step::begin) begin) {
    Action action;
    action.steps.push_back({0, length, std::move(begin)});
    action.length = length;
    return action;
}

template <class Change> Action instant(Change change) {
    return single_step(0, [change](Node& node, const bool&) { return change(node), Action::Update{}; });
}

/// `begin` looks at the node and returns the function that is then given the share of the way covered.
template <class Begin> Action tween(double seconds, Ease ease, Begin begin) {
    const Ticks length = to_ticks(seconds);
    return single_step(length, [=](Node& node, const bool&) -> Action::Update {
        return [=, apply = begin(node)](Ticks elapsed) mutable {
            // The end is given as exactly 1, whatever the easing. This also spares a tween of no
            // length the division 0 / 0.
            apply(elapsed >= length ? 1 : eased(ease, static_cast<float>(elapsed) / static_cast<float>(length)));
        };
    });
}

auto travel(Node& node, Point to, float height, int jumps) {
    return [=, &node, from = node.position(), left_at = node.position(), drift = Point{}](float share) mutable {
        // Whatever else has shifted the node since the last update is added up and kept, so moves
        // that run together combine. If a move to (100, 0) has brought the node to (50, 0) and
        // something lifts it by 10, it ends at (100, 10).
        drift = drift + (node.position() - left_at);
        const float arc = std::fmod(share * static_cast<float>(jumps), 1.0f);
        // Each jump is a parabola that peaks at `height`: with 2 jumps, a share of 0.25 gives arc
        // 0.5 and 4 * 0.5 * 0.5 = 1. At the end, or with 0 jumps, arc is 0 and no height is added.
        left_at = between(from, to, share) + Point{0, 4 * height * arc * (1 - arc)} + drift;
        node.set_position(left_at);
    };
}

auto turn(Node& node, float from, float to) {
    return [=, &node](float share) { node.set_rotation(std::lerp(from, to, share)); };
}

} // namespace

Action repeat(std::int64_t times, Action action) {
    if (times <= 0) return {};
    // A body without length gets a frame per round; a period of 0 would break the division below
    // and never let the rounds advance.
    const Ticks period = action.length > 0 ? action.length : ticks_per_frame;
    const auto body = std::make_shared<const Action>(std::move(action));
    // Compared by division because the product could overflow. Longer repeats are cut to
    // `eternity`.
    const Ticks length = times < eternity / period ? times * period : eternity;
    return single_step(length, [=](Node& node, const bool& stopped) -> Action::Update {
        return [=, &node, &stopped, round = Ticks{0}, playback = Playback(body, node, stopped)](Ticks elapsed) mutable {
            // May run past the round's end, so that its last steps finish before the next round
            // begins.
            playback.advance_to(elapsed - round * period);
            // Catches up on rounds that a long frame skipped. With a period of 1000 and 2500
            // elapsed, round 0 is finished, round 1 is played to 1500 and so to its end, and round
            // 2 to 500. `stopped` is tested anew each time, since a step may end the playback.
            while (!stopped && round + 1 < times && elapsed >= (round + 1) * period) {
                playback = Playback(body, node, stopped);
                playback.advance_to(elapsed - ++round * period);
            }
        };
    });
}

Action delay(double seconds) {
    Action action;
    // There is no step, only length, which pushes back whatever `then` adds.
    action.length = to_ticks(seconds);
    return action;
}

Action move_to(double seconds, Point target, Ease ease) {
    return tween(seconds, ease, [=](Node& node) { return travel(node, target, 0, 0); });
}

Action move_by(double seconds, Point offset, Ease ease) {
    // The offset counts from where the node is when the step begins, not when the action is built.
    return tween(seconds, ease, [=](Node& node) { return travel(node, node.position() + offset, 0, 0); });
}

Action jump_to(double seconds, Point target, float height, int jumps) {
    return tween(seconds, Ease::linear, [=](Node& node) { return travel(node, target, height, jumps); });
}

Action jump_by(double seconds, Point offset, float height, int jumps) {
    return tween(seconds, Ease::linear,
                 [=](Node& node) { return travel(node, node.position() + offset, height, jumps); });
}

Action scale_to(double seconds, float scale, Ease ease) {
    return scale_to(seconds, scale, scale, ease);
}

Action scale_to(double seconds, float scale_x, float scale_y, Ease ease) {
    return tween(seconds, ease, [=](Node& node) {
        return [=, &node, from = Point{node.scale_x(), node.scale_y()}](float share) {
            const Point scale = between(from, {scale_x, scale_y}, share);
            node.set_scale(scale.x, scale.y);
        };
    });
}

Action rotate_to(double seconds, float degrees, Ease ease) {
    // Full turns are dropped from the start angle, so 730 sets off from 10. The way is not the
    // shortest: from 350 to 10 the node turns back through 340 degrees.
    return tween(seconds, ease, [=](Node& node) { return turn(node, std::fmod(node.rotation(), 360.0f), degrees); });
}

Action rotate_by(double seconds, float degrees, Ease ease) {
    // Both angles are fixed at the start, so unlike moves, two turns running together do not add
    // up; the later update wins.
    return tween(seconds, ease, [=](Node& node) { return turn(node, node.rotation(), node.rotation() + degrees); });
}

Action skew_by(double seconds, float x_degrees, float y_degrees) {
    return tween(seconds, Ease::linear, [=](Node& node) {
        return [=, &node, done = 0.0f](float share) mutable {
            // Adds just the part gained since the last update, which leaves other changes of the
            // skew in place. For 10 degrees, shares of 0.25 and then 0.5 add 2.5 each.
            node.set_skew(node.skew() + Point{x_degrees, y_degrees} * (share - done));
            done = share;
        };
    });
}

Action fade_to(double seconds, int opacity) {
    return tween(seconds, Ease::linear, [=](Node& node) {
        return [=, &node, from = node.opacity()](float share) {
            // Rounds down in both directions: from 255 to 0, half way is 255 - 128 = 127.
            node.set_opacity(from + static_cast<int>(std::floor(static_cast<float>(opacity - from) * share)));
        };
    });
}

Action blink(double seconds, int blinks) {
    return tween(seconds, Ease::linear, [=](Node& node) {
        return [=, &node, was_visible = node.visible()](float share) {
            // Each blink hides the node for its first half and shows it for the second. The end
            // restores what was found at the start, so a hidden node ends hidden.
            node.set_visible(share == 1 ? was_visible : std::fmod(share * static_cast<float>(blinks), 1.0f) > 0.5f);
        };
    });
}

Action animate(const std::vector<std::string>& pictures, double seconds_each) {
    Action frames;
    for (const std::string& name : pictures) {
        // Pictures are loaded while the action is built, not when their turn comes. `held` is not
        // used in the body; it keeps the loaded picture for as long as the action lives.
        frames.then(instant([name, held = load_picture(name)](Node& node) {
            if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->set_picture(name);
        }));
        // The last picture gets its time too, so 4 pictures at 0.1 seconds last 0.4, and a repeat
        // shows them all equally long.
        frames.then(delay(seconds_each));
    }
    return frames;
}

Action progress_to(double seconds, float percentage) {
    return tween(seconds, Ease::linear, [=](Node& node) {
        auto* bar = dynamic_cast<ProgressBar*>(&node);
        // On a node that is no progress bar nothing changes, but the time still passes.
        return [=, from = bar ? bar->percentage() : 0](float share) {
            if (bar) bar->set_percentage(std::lerp(from, percentage, share));
        };
    });
}

Action show() {
    return instant([](Node& node) { node.set_visible(true); });
}

Action hide() {
    return instant([](Node& node) { node.set_visible(false); });
}

Action place(Point position) {
    // A move running at the same time takes this for drift and carries the shift along to its end.
    return instant([=](Node& node) { node.set_position(position); });
}

Action sound(std::string effect) {
    // Becomes an action through the call-back constructor. The effect starts when the step falls
    // due, and the action does not wait for it to finish.
    return [effect = std::move(effect)] { audio().play(effect); };
}

} // namespace engine
