#include "engine/motion/scheduler.h"

namespace engine {

Scheduler::Running::Running(Node& node, Action action, std::optional<TimerKey> key_, Ticks now)
    : owner(&node), key(key_), started(now), length(action.length),
      playback(std::make_shared<const Action>(std::move(action)), node, stopped) {}

void Scheduler::start(Node& node, Action action, std::optional<TimerKey> key) {
    running.push_back(std::make_unique<Running>(node, std::move(action), key, clock));
}

// Stopping only marks: a call-back may stop the very action that is calling it.
void Scheduler::stop(const Node& node, std::optional<TimerKey> key) {
    for (const auto& each : running) {
        if (each->owner == &node && each->key == key) each->stopped = true;
    }
}

void Scheduler::forget(const Node& node) {
    for (const auto& each : running) {
        if (each->owner == &node) each->stopped = true;
    }
}

void Scheduler::run_frame() {
    // What was started since the last frame takes its bearings before anything moves on.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        if (running[i]->started == clock) advance(*running[i]);
    }
    clock += ticks_per_frame;
    for (std::size_t i = 0, count = running.size(); i < count; ++i) advance(*running[i]);
    std::erase_if(running, [](const auto& each) { return each->stopped; });
}

void Scheduler::advance(Running& each) {
    if (each.stopped) return;
    each.playback.advance_to(clock - each.started);
    if (clock - each.started >= each.length) each.stopped = true;
}

} // namespace engine
