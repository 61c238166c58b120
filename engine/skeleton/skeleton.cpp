/*
 * Plays a rig's animation with no update per frame: the setters note the clock, and draw() and
 * content_box() call pose(), which turns the time since then into a place in the animation. A name
 * kept without an animation marks an unknown one and gives an empty pose; no name gives the setup
 * pose.
 */
#include "engine/skeleton/skeleton.h"

#include "engine/assets.h"

namespace engine {

void Skeleton::set_animation(const std::string& name, bool loop) {
    animation_name = name;
    looping = loop;
    counted_from = scheduler().now();
    played_before = 0;
    if (!rig) return;
    const auto found = rig->animations.find(name);
    animation = found == rig->animations.end() ? nullptr : &found->second;
    if (!animation) assets().report_missing(name);
}

void Skeleton::set_to_setup_pose() {
    animation = nullptr;
    animation_name.clear();
}

void Skeleton::set_time_scale(float scale) {
    // This must come first, while played() still sees the old scale and start: 2 s at scale 1 and
    // then 2 s at 0.5 make 3.
    played_before = played();
    counted_from = scheduler().now();
    time_scale = scale;
}

double Skeleton::played() const {
    return played_before + to_seconds(scheduler().now() - counted_from) * time_scale;
}

std::vector<Rig::Posed> Skeleton::pose() const {
    if (!rig || (!animation && !animation_name.empty())) return {};
    // A length of 0 would make fmod() return NaN.
    if (!animation || animation->length <= 0) return rig->pose(animation, 0);
    const double length = animation->length;
    // With 5 played of a length of 2, a loop stands at 1 and a single run holds at 2.
    return rig->pose(animation, static_cast<float>(looping ? std::fmod(played(), length) : std::min(played(), length)));
}

Rect Skeleton::content_box() const {
    Rect box;
    for (const Rig::Posed& each : pose()) box.include(each.to_skeleton(each.part->on_bone));
    return box;
}

void Skeleton::draw(View& view, const Transform& to_window) {
    for (const Rig::Posed& each : pose()) {
        const Size page = rig->page->size;
        const Rect& cut = each.part->on_page;
        Colour colour = tint();
        colour.alpha = static_cast<std::uint8_t>(colour.alpha * each.opacity / 255);
        view.draw(
            {rig->page->texture.get(),
             to_window * each.to_skeleton * Transform::onto(each.part->on_bone),
             colour,
             {cut.left / page.width, 1 - cut.top / page.height, cut.right / page.width, 1 - cut.bottom / page.height}});
    }
}

} // namespace engine
