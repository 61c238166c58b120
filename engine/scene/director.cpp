/*
 * Moves the game on frame by frame: input first, then the scheduler, then any change of scene, and
 * the ending last. A new scene waits in `requested`, shares the screen from `incoming` while its
 * transition lasts, and then becomes `running`. Drawing changes none of this and needs an open
 * view.
 */
#include "engine/scene/director.h"

#include <utility>

namespace engine {

void Director::replace(std::unique_ptr<Scene> scene, Transition transition) {
    requested = {std::move(scene), transition};
}

void Director::run_frame() {
    if (!is_animating || !running) return;
    // Handling input may itself ask for another scene or for the end, so the target is a function
    // that looks at the state when called.
    events.deliver([this] { return changing_scene() || ending ? nullptr : running.get(); });
    if (!is_paused) {
        scheduler().run_frame();
        // Counted before a request is taken over, so a new transition starts at 0.
        incoming.elapsed += ticks_per_frame;
    }
    // A request made during a transition drops the scene that was coming in.
    if (requested.scene) incoming = std::exchange(requested, {});
    if (incoming.scene) advance_transition();
    if (ending) release_scenes();
}

void Director::advance_transition() {
    if (incoming.transition.kind == Transition::Kind::move_in_from_right) {
        incoming.scene->set_position({window_size().width * (1 - eased(Ease::out, transition_progress())), 0});
    }
    // A cut has length 0 and so takes over at once.
    if (incoming.elapsed >= incoming.transition.length) running = std::move(incoming.scene);
}

float Director::transition_progress() const {
    // This also keeps a length of 0 from reaching the division.
    if (incoming.elapsed >= incoming.transition.length) return 1;
    return static_cast<float>(incoming.elapsed) / static_cast<float>(incoming.transition.length);
}

std::vector<Node::Placed> Director::drawing_order() {
    if (!running) return {};
    if (!incoming.scene) return running->drawing_order();
    if (incoming.transition.kind == Transition::Kind::fade) {
        return (transition_progress() < 0.5f ? running : incoming.scene)->drawing_order();
    }
    std::vector<Node::Placed> both = running->drawing_order();
    for (const Node::Placed& each : incoming.scene->drawing_order()) both.push_back(each);
    return both;
}

void Director::draw() {
    View& view = *current_view;
    view.begin_frame();
    for (const auto& [node, to_window] : drawing_order()) {
        // A determinant of 0 means the node is flattened to no area.
        if (node->opacity() > 0 && to_window.determinant() != 0) node->draw(view, to_window);
    }
    if (incoming.scene && incoming.transition.kind == Transition::Kind::fade) {
        if (!black) black = view.make_texture(Bitmap(1, 1, {0, 0, 0, 255}));
        // Darkest halfway, where drawing_order swaps the scenes: progress 0.25 gives 127, 0.5
        // gives 255.
        const auto darkness = static_cast<std::uint8_t>(255 * (1 - std::abs(2 * transition_progress() - 1)));
        view.draw({black.get(), Transform::onto(Rect::of(window_size())), {255, 255, 255, darkness}});
    }
    view.end_frame();
}

void Director::release_scenes() {
    requested = {};
    incoming = {};
    running.reset();
    scheduler().clear();
}

} // namespace engine
