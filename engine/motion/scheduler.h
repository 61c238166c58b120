// The game's clock, and every running action and timer, kept in the order in which they were started.
#pragma once

#include "engine/motion/action.h"

#include <array>
#include <optional>

namespace engine {

/// Tells one of a node's timers from the others: the bytes of the member function that it calls.
using TimerKey = std::array<char, 16>;

class Scheduler {
public:
    /// Starts an action, or with a key a timer. Nothing of it happens before the next frame.
    void start(Node& node, Action action, std::optional<TimerKey> key = {});

    /// Stops the node's timer with that key, or without a key all its actions.
    void stop(const Node& node, std::optional<TimerKey> key = {});
    /// Stops the node's actions and timers alike.
    void forget(const Node& node);

    void clear() { running.clear(); }

    void run_frame();

    /// Game time, which stands still while the director is paused.
    Ticks now() const { return clock; }

private:
    struct Running {
        Running(Node& node, Action action, std::optional<TimerKey> key_, Ticks now);

        const Node* owner;
        std::optional<TimerKey> key;
        Ticks started;
        Ticks length;
        bool stopped = false;
        Playback playback;
    };

    void advance(Running& each);

    std::vector<std::unique_ptr<Running>> running;
    Ticks clock = 0;
};

Scheduler& scheduler();

} // namespace engine
