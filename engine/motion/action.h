// An action is a plain value: a list of steps, each with its place in time. A playback performs one on a node.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Node;

/// Time is counted in whole ticks, so that durations add up exactly.
using Ticks = std::int64_t;
constexpr Ticks ticks_per_second = 60'000;
constexpr Ticks ticks_per_frame = ticks_per_second / 60;
constexpr Ticks eternity = Ticks{1} << 50;

inline Ticks to_ticks(double seconds) {
    return std::llround(seconds * ticks_per_second);
}
constexpr double to_seconds(Ticks ticks) {
    return static_cast<double>(ticks) / ticks_per_second;
}

struct Action {
    /// Brings the node to where a step has it after so much time. Empty for a step that is over at once.
    using Update = std::function<void(Ticks elapsed)>;

    struct Step {
        Ticks start = 0;
        Ticks length = 0;
        /// `stopped` turns true when the playback is stopped; the node may be gone by then.
        std::function<Update(Node& node, const bool& stopped)> begin;
    };

    Action() = default;

    /// Any function is an action that takes no time: a call-back.
    template <std::invocable Callback> Action(Callback callback) {
        steps.push_back({0, 0, [callback](Node&, const bool&) mutable { return callback(), Update{}; }});
    }

    /// Adds `other` after all that is here.
    Action& then(Action other);
    /// Adds `other` beside what is here, starting together.
    Action& with(Action other);

    std::vector<Step> steps; ///< in order of their starts
    Ticks length = 0;
};

class Playback {
public:
    Playback(std::shared_ptr<const Action> action_, Node& node_, const bool& stopped_)
        : action(std::move(action_)), node(&node_), stopped(&stopped_) {}

    /// Performs everything that falls due up to `time` from the action's start.
    void advance_to(Ticks time);

private:
    struct Active {
        const Action::Step* step;
        Action::Update update;
    };

    void update_active(Ticks time);

    std::shared_ptr<const Action> action;
    Node* node;
    const bool* stopped;
    std::size_t next_step = 0;
    std::vector<Active> active;
};

} // namespace engine
