// What a skeleton file and its atlas say. art/README.md explains both formats.
#pragma once

#include "engine/motion/easing.h"
#include "engine/scene/picture.h"

#include <array>
#include <map>

namespace engine {

struct Atlas {
    struct Part {
        Rect on_page; ///< in points; y counts down from the page's top, so `bottom` is the upper edge
        Rect on_bone;
    };

    std::string page;
    std::map<std::string, Part> parts;
};

struct Rig {
    struct Placement {
        float x = 0, y = 0, angle = 0, scale_x = 1, scale_y = 1;
    };

    struct Bone {
        int parent = -1;
        Placement setup;
    };

    struct Slot {
        int bone = 0;
        int part = -1;
        Placement setup;
    };

    /// One value over time; without keys it leaves the setup pose alone.
    struct Track {
        struct Key {
            float time;
            float value;
            Ease ease;
        };

        float at(float time, float otherwise) const;

        std::vector<Key> keys;
    };

    struct BoneTracks {
        Track x, y, angle, scale_x, scale_y;
    };

    struct SlotTracks {
        Track part, opacity;
    };

    struct Animation {
        float length = 0;
        std::vector<BoneTracks> bones;
        std::vector<SlotTracks> slots;
    };

    /// A part as a pose shows it.
    struct Posed {
        const Atlas::Part* part;
        Transform to_skeleton;
        float opacity;
    };

    /// The visible parts in drawing order, `time` into an animation; with no animation, the setup pose.
    std::vector<Posed> pose(const Animation* animation, float time) const;

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Atlas::Part> parts;
    std::map<std::string, Animation> animations;
    std::shared_ptr<const Picture> page;
};

// Each gives nothing for malformed text.
std::optional<Atlas> parse_atlas(const std::string& text);
std::optional<Rig> parse_rig(const std::string& text, const Atlas& atlas);

/// Null if either file, or the atlas's page, is missing or malformed.
std::shared_ptr<const Rig> load_rig(const std::string& skeleton_file, const std::string& atlas_file);

} // namespace engine
