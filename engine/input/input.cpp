/*
 * Queues what the window reports and later plays it to the scene in order. A node that accepts a
 * finger's touch claims that finger, and its moves and its lifting then go to that node alone. The
 * claim ends with the lifting or with `forget`.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

namespace engine {

void Input::finger_down(Finger finger, Point location) {
    // A second press without a lift between them ends the first touch, so that its claimant hears
    // of the end.
    if (fingers.contains(finger)) finger_up(finger, fingers[finger]);
    fingers[finger] = location;
    queue.push_back({Kind::down, finger, {location, location}});
}

void Input::finger_moved(Finger finger, Point location) {
    if (!fingers.contains(finger)) return;
    const Point previous = std::exchange(fingers[finger], location);
    // Key events are passed over because their finger is the default 0, which a real finger may
    // have too.
    const auto latest = std::find_if(queue.rbegin(), queue.rend(), [finger](const Event& event) {
        return event.kind != Kind::key && event.finger == finger;
    });
    if (latest != queue.rend() && latest->kind == Kind::move) {
        // Only the end point changes: moves from 0 to 5 and from 5 to 9 become one from 0 to 9. A
        // press or lift of the same finger in between starts a new move.
        latest->touch.location = location;
    } else {
        queue.push_back({Kind::move, finger, {location, previous}});
    }
}

void Input::finger_up(Finger finger, Point location) {
    if (!fingers.contains(finger)) return;
    queue.push_back({Kind::up, finger, {location, fingers[finger]}});
    fingers.erase(finger);
}

void Input::lift_all_fingers() {
    while (!fingers.empty()) finger_up(fingers.begin()->first, fingers.begin()->second);
}

void Input::key_released() {
    queue.push_back({Kind::key});
}

void Input::deliver(const std::function<Node*()>& listening_scene) {
    // The queue is emptied first, so events that a handler adds wait for the next delivery and do
    // not disturb this loop.
    for (const Event& event : std::exchange(queue, {})) {
        if (Node* scene = listening_scene()) dispatch(event, scene);
        // Done even when no scene listened, or the claim would outlast its finger.
        if (event.kind == Kind::up) claims.erase(event.finger);
    }
}

void Input::dispatch(const Event& event, Node* scene) {
    if (event.kind == Kind::move || event.kind == Kind::up) {
        const auto claim = claims.find(event.finger);
        if (claim == claims.end()) return;
        if (event.kind == Kind::move) return claim->second->touch_moved(event.touch);
        return claim->second->touch_ended(event.touch);
    }

    const std::vector<Node::Placed> order = scene->drawing_order();
    // What is drawn last lies on top and is asked first. A key release goes to the whole list, a
    // touch only as far as the first node that accepts it.
    for (auto each = order.rbegin(); each != order.rend(); ++each) {
        if (event.kind == Kind::key) {
            each->node->key_released();
        } else if (each->node->touch_began(event.touch)) {
            claims[event.finger] = each->node;
            return;
        }
    }
}

void Input::forget(const Node& node) {
    std::erase_if(claims, [&node](const auto& claim) { return claim.second == &node; });
}

} // namespace engine
