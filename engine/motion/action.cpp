/*
 * Joins actions into one timeline of steps and plays it on a node. A playback begins each step
 * when its start is reached and keeps updating it until its length is used up.
 */
#include "engine/motion/action.h"

#include <algorithm>

namespace engine {

Action& Action::then(Action other) {
    for (Step& step : other.steps) {
        // Shifted by the old length: a step at 0 added after 300 ticks starts at 300.
        step.start += length;
        steps.push_back(std::move(step));
    }
    length += other.length;
    return *this;
}

Action& Action::with(Action other) {
    std::ranges::move(other.steps, std::back_inserter(steps));
    // Playback walks the list in order of starts; a stable sort lets steps with equal starts run
    // in the order they were added.
    std::ranges::stable_sort(steps, {}, &Step::start);
    length = std::max(length, other.length);
    return *this;
}

void Playback::advance_to(Ticks time) {
    while (next_step < action->steps.size() && action->steps[next_step].start <= time) {
        const Action::Step& step = action->steps[next_step++];
        // A step sets off from the state at its own start, which may lie between two frames.
        update_active(step.start);
        // An update may have stopped the playback, and the node may be gone with it.
        if (*stopped) return;
        if (Action::Update update = step.begin(*node, *stopped)) active.push_back({&step, std::move(update)});
    }
    update_active(time);
}

void Playback::update_active(Ticks time) {
    for (Active& each : active) {
        if (*stopped) return;
        // Capped at the step's length, so a late frame still brings the step exactly to its end.
        each.update(std::min(time - each.step->start, each.step->length));
    }
    std::erase_if(active, [time](const Active& each) { return time >= each.step->start + each.step->length; });
}

} // namespace engine
