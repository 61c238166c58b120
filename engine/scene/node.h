// A thing in the scene's tree: it has a place, owns its children, and runs actions and timers until it goes.
#pragma once

#include "engine/motion/actions.h"
#include "engine/motion/scheduler.h"
#include "engine/view.h"

#include <cstring>

namespace engine {

/// A finger, in window points.
struct Touch {
    Point location;
    Point previous_location;
};

/// What a drawable node says about itself to the tools that look at a scene.
struct Description {
    const char* kind = nullptr; ///< null for a node that draws nothing
    std::string name;
};

class Node {
public:
    /// A node that is to be drawn, with the transform from its own space to the window.
    struct Placed {
        Node* node;
        Transform to_window;
    };

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree. Children are drawn by z-order, and at equal z in the order in which they were added.

    template <class T> T* add(std::unique_ptr<T> child, int z_order = 0) {
        T* added = child.get();
        adopt(std::move(child), z_order);
        return added;
    }
    /// Destroys a child.
    void remove(const Node* child);
    Node* parent() const { return owner; }
    const std::vector<std::unique_ptr<Node>>& children() const { return offspring; }
    Node* child_with_tag(int wanted) const;

    int tag() const { return tag_number; }
    void set_tag(int number) { tag_number = number; }
    int z_order() const { return local_z; }
    void set_z_order(int z);
    /// Lifts this node, but not its children, over every node with a lower global z-order.
    void set_global_z_order(int z) { global_z = z; }

    // Its place in the parent's space, whose origin is the parent's lower-left corner.

    Point position() const { return spot; }
    void set_position(Point position) { spot = position; }
    /// The point, in shares of its size, by which the node is placed, scaled and turned.
    void set_anchor(Point shares) { anchor = shares; }
    float rotation() const { return angle; }
    void set_rotation(float degrees) { angle = degrees; }
    /// Degrees turned round the horizontal axis (x) and the vertical axis (y).
    Point skew() const { return skew_angles; }
    void set_skew(Point degrees) { skew_angles = degrees; }
    float scale() const { return stretch.x; }
    float scale_x() const { return stretch.x; }
    float scale_y() const { return stretch.y; }
    void set_scale(float factor) { stretch = {factor, factor}; }
    void set_scale(float x, float y) { stretch = {x, y}; }
    Size size() const { return extent; }

    /// Hiding a node hides its children too; its opacity is its own.
    bool visible() const { return shown; }
    void set_visible(bool visible) { shown = visible; }
    int opacity() const { return alpha; }
    void set_opacity(int opacity);

    // Hit tests. They are made in the parent's space and take no notice of visibility.

    Rect bounding_box() const { return to_parent()(content_box()); }
    bool contains(Point point) const { return bounding_box().contains(point); }
    bool intersects(const Node* other) const { return bounding_box().intersects(other->bounding_box()); }

    Transform to_parent() const;
    Transform to_window() const;
    Point to_node_space(Point window_point) const { return to_window().inverse()(window_point); }

    // Actions. Each call starts one more sequence beside those that are running.

    template <class... Actions> void run(Actions&&... actions) {
        scheduler().start(*this, sequence(std::forward<Actions>(actions)...));
    }
    template <class... Actions> void after(double seconds, Actions&&... actions) {
        run(delay(seconds), std::forward<Actions>(actions)...);
    }
    void stop_actions() { scheduler().stop(*this); }

    // Timers call a member function of the node. Scheduling one that is pending restarts it.

    template <class Self> void schedule_once(void (Self::*method)(), double seconds) {
        start_timer(key_of(method), sequence(delay(seconds), calling(method)));
    }
    template <class Self> void schedule(void (Self::*method)(), double interval) {
        start_timer(key_of(method), forever(delay(interval), calling(method)));
    }
    template <class Self> void unschedule(void (Self::*method)()) { scheduler().stop(*this, key_of(method)); }

    // Input. The topmost node that answers true to a touch swallows it, and gets its moves and its end.

    virtual bool touch_began(const Touch&) { return false; }
    virtual void touch_moved(const Touch&) {}
    virtual void touch_ended(const Touch&) {}
    virtual void key_released() {}

    // Drawing.

    /// This node and all below it that are visible, from the bottom of the picture to the top.
    std::vector<Placed> drawing_order();
    virtual void draw(View&, const Transform& /*to_window*/) {}
    virtual Description describe() const { return {}; }
    /// What the node covers, in its own space.
    virtual Rect content_box() const { return Rect::of(extent); }

protected:
    void set_size(Size size) { extent = size; }
    Colour tint() const { return {255, 255, 255, alpha}; }

    /// Whether the position is that of the lower-left corner, whatever the anchor.
    bool placed_by_corner = false;

private:
    template <class Self> static TimerKey key_of(void (Self::*method)()) {
        TimerKey key{};
        static_assert(sizeof method <= sizeof key);
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }
    template <class Self> Action calling(void (Self::*method)()) {
        return [self = static_cast<Self*>(this), method] { (self->*method)(); };
    }
    void start_timer(TimerKey key, Action action);
    void adopt(std::unique_ptr<Node> child, int z);
    void collect(const Transform& parent_to_window, std::vector<Placed>& order);

    Node* owner = nullptr;
    std::vector<std::unique_ptr<Node>> offspring;
    bool offspring_sorted = true;
    int arrivals = 0; ///< children added so far
    int arrival = 0;  ///< this node's turn among its parent's
    int tag_number = -1;
    int local_z = 0;
    int global_z = 0;

    Point spot;
    Point anchor{0.5, 0.5};
    Point stretch{1, 1};
    Point skew_angles;
    Size extent;
    float angle = 0;
    bool shown = true;
    std::uint8_t alpha = 255;
};

} // namespace engine
