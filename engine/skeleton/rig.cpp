/*
 * Works out what a skeleton shows at one moment. Each bone's setup is adjusted by its tracks and
 * joined to its parent's transform, then the slots are walked in drawing order to place their
 * parts on those bones. An animation must have an entry for every bone and slot, as they are
 * matched by index.
 */
#include "engine/skeleton/rig.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Transform placing(const Rig::Placement& p) {
    return Transform::placing({p.x, p.y}, p.angle, p.scale_x, p.scale_y);
}

} // namespace

float Rig::Track::at(float time, float otherwise) const {
    if (keys.empty()) return otherwise;
    // The first key later than `time`. Where keys share a time the last one rules, and the
    // division below never meets a zero span.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& key = *std::prev(next);
    if (next == keys.end() || key.ease == Ease::step) return key.value;
    // With linear keys of 10 at time 0 and 30 at time 2, time 0.5 gives 15.
    return std::lerp(key.value, next->value, eased(key.ease, (time - key.time) / (next->time - key.time)));
}

std::vector<Rig::Posed> Rig::pose(const Animation* animation, float time) const {
    std::vector<Transform> to_skeleton;
    to_skeleton.reserve(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        Placement placement = bones[i].setup;
        if (animation) {
            // Tracks are relative to the setup: offsets and angles add, scales multiply, so an
            // empty track must yield 0 or 1.
            const BoneTracks& tracks = animation->bones[i];
            placement.x += tracks.x.at(time, 0);
            placement.y += tracks.y.at(time, 0);
            placement.angle += tracks.angle.at(time, 0);
            placement.scale_x *= tracks.scale_x.at(time, 1);
            placement.scale_y *= tracks.scale_y.at(time, 1);
        }
        const int parent = bones[i].parent;
        // Relies on parents standing before their children in `bones`.
        to_skeleton.push_back(parent < 0 ? placing(placement) : to_skeleton[parent] * placing(placement));
    }

    std::vector<Posed> posed;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Slot& slot = slots[i];
        const int part =
            animation ? static_cast<int>(animation->slots[i].part.at(time, static_cast<float>(slot.part))) : slot.part;
        const float opacity = animation ? std::min(animation->slots[i].opacity.at(time, 255), 255.0f) : 255;
        if (part >= 0 && opacity > 0) {
            posed.push_back({&parts[part], to_skeleton[slot.bone] * placing(slot.setup), opacity});
        }
    }
    return posed;
}

} // namespace engine
