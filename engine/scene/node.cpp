/*
 * Builds and walks the tree of nodes that own their children. Changing a z-order only marks the
 * owner's list unsorted, and the sort waits until collect() next visits that owner.
 * drawing_order() gathers the visible nodes with their window transforms, each made from its
 * parent's, then sorts them by global z-order.
 */
#include "engine/scene/node.h"

#include "engine/scene/director.h"

#include <algorithm>
#include <numbers>

namespace engine {

Node::~Node() {
    // Timer actions hold a bare pointer to the node, so it leaves the scheduler before its memory
    // goes. The children are destroyed after this body and do the same.
    scheduler().forget(*this);
    director().input().forget(*this);
}

void Node::adopt(std::unique_ptr<Node> child, int z) {
    child->owner = this;
    child->arrival = arrivals++;
    // Needs the owner set above, since it marks the owner's list unsorted.
    child->set_z_order(z);
    offspring.push_back(std::move(child));
}

void Node::remove(const Node* child) {
    std::erase_if(offspring, [child](const auto& each) { return each.get() == child; });
}

Node* Node::child_with_tag(int wanted) const {
    const auto found = std::ranges::find(offspring, wanted, &Node::tag_number);
    return found == offspring.end() ? nullptr : found->get();
}

void Node::set_z_order(int z) {
    local_z = z;
    if (owner) owner->offspring_sorted = false;
}

void Node::set_opacity(int opacity) {
    alpha = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

Transform Node::to_parent() const {
    const auto foreshortened = [](float degrees) {
        return degrees == 0 ? 1 : std::cos(degrees * std::numbers::pi_v<float> / 180);
    };
    const Point pivot{anchor.x * extent.width, anchor.y * extent.height};
    Transform transform =
        Transform::placing(placed_by_corner ? spot + pivot : spot, angle, stretch.x * foreshortened(skew_angles.y),
                           stretch.y * foreshortened(skew_angles.x));
    // Puts the pivot on the position: a plain 100 by 40 node with anchor 0.5 at (200, 100) gets
    // its origin at (150, 80).
    transform.origin = transform(pivot * -1);
    return transform;
}

Transform Node::to_window() const {
    return owner ? owner->to_window() * to_parent() : to_parent();
}

void Node::start_timer(TimerKey key, Action action) {
    scheduler().stop(*this, key);
    scheduler().start(*this, std::move(action), key);
}

std::vector<Node::Placed> Node::drawing_order() {
    std::vector<Placed> order;
    collect(owner ? owner->to_window() : Transform{}, order);
    // The sort must be stable, for nodes with equal global z-order keep their order from the tree.
    std::ranges::stable_sort(order, {}, [](const Placed& each) { return each.node->global_z; });
    return order;
}

void Node::collect(const Transform& parent_to_window, std::vector<Placed>& order) {
    if (!shown) return;
    if (!offspring_sorted) {
        // No two children share an arrival number, so equal z-orders still have one fixed order.
        std::ranges::sort(offspring, {}, [](const auto& child) { return std::pair(child->local_z, child->arrival); });
        offspring_sorted = true;
    }
    const Transform transform = parent_to_window * to_parent();
    auto child = offspring.begin();
    // Children with negative z go in before the node and so lie beneath it.
    for (; child != offspring.end() && (*child)->local_z < 0; ++child) (*child)->collect(transform, order);
    order.push_back({this, transform});
    for (; child != offspring.end(); ++child) (*child)->collect(transform, order);
}

} // namespace engine
