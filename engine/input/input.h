// Collects touches and key releases between frames, and hands them to the scene's nodes.
#pragma once

#include "engine/scene/node.h"

#include <map>

namespace engine {

using Finger = std::int64_t;

class Input {
public:
    // Locations are window points.
    void finger_down(Finger finger, Point location);
    /// Of a finger's moves within one frame only the last is delivered: rubbing counts them.
    void finger_moved(Finger finger, Point location);
    void finger_up(Finger finger, Point location);
    void lift_all_fingers();
    void key_released();

    /// `listening_scene` is asked anew for each event; while it answers null, events are dropped.
    void deliver(const std::function<Node*()>& listening_scene);

    /// Drops the touches that `node` had claimed.
    void forget(const Node& node);

private:
    enum class Kind { down, move, up, key };

    struct Event {
        Kind kind;
        Finger finger = 0;
        Touch touch{};
    };

    void dispatch(const Event& event, Node* scene);

    std::vector<Event> queue;
    std::map<Finger, Point> fingers; ///< those that are down, as of the end of the queue
    std::map<Finger, Node*> claims;
};

} // namespace engine
