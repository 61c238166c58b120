// Runs the frames: it holds the view and the running scene, hands input to that scene, and changes scenes.
#pragma once

#include "engine/input/input.h"
#include "engine/scene/layer.h"

namespace engine {

/// How one scene gives way to the next.
struct Transition {
    enum class Kind { cut, fade, move_in_from_right };

    /// Through black.
    static Transition fade(double seconds) { return {Kind::fade, to_ticks(seconds)}; }
    static Transition move_in_from_right(double seconds) { return {Kind::move_in_from_right, to_ticks(seconds)}; }

    Kind kind = Kind::cut;
    Ticks length = 0;
};

class Director {
public:
    using ViewFactory = std::function<std::unique_ptr<View>(const std::string& name, const SurfaceAttributes&)>;

    explicit Director(ViewFactory factory) : view_factory(std::move(factory)) {}

    void set_surface_attributes(const SurfaceAttributes& attributes) { surface = attributes; }
    void open_view(const std::string& name) { current_view = view_factory(name, surface); }
    View* view() const { return current_view.get(); }
    Size window_size() const { return current_view->window_size(); }
    Input& input() { return events; }

    /// Shows the first scene.
    void run(std::unique_ptr<Scene> scene) { running = std::move(scene); }
    /// Takes effect at the end of the frame, where the last request wins. The scenes get no input until it is over.
    void replace(std::unique_ptr<Scene> scene, Transition transition = {});
    /// The old scene until a transition is over; null once the application has ended.
    Scene* running_scene() const { return running.get(); }
    bool changing_scene() const { return requested.scene || incoming.scene; }

    /// While paused no action or timer runs; input still arrives.
    void pause() { is_paused = true; }
    void resume() { is_paused = false; }
    bool paused() const { return is_paused; }

    /// While the animation is stopped there are no frames at all.
    void stop_animation() { is_animating = false; }
    void start_animation() { is_animating = true; }
    bool animating() const { return is_animating; }

    /// Ends the application at the end of the frame.
    void end() { ending = true; }
    bool ended() const { return ending; }

    /// Delivers the input, moves time on by a sixtieth of a second, and changes the scene if that was asked for.
    void run_frame();
    void draw();

    /// What is on show, from the bottom to the top.
    std::vector<Node::Placed> drawing_order();

    void release_scenes();

private:
    struct Change {
        std::unique_ptr<Scene> scene;
        Transition transition;
        Ticks elapsed = 0;
    };

    void advance_transition();
    float transition_progress() const;

    ViewFactory view_factory;
    SurfaceAttributes surface;
    std::unique_ptr<View> current_view;
    std::unique_ptr<Texture> black;
    Input events;
    std::unique_ptr<Scene> running;
    Change requested;
    Change incoming;
    bool is_paused = false;
    bool is_animating = true;
    bool ending = false;
};

Director& director();

} // namespace engine
