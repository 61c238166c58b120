// A jointed figure that plays named animations. Its pose is worked out from the clock only when someone asks for it.
#pragma once

#include "engine/scene/node.h"
#include "engine/skeleton/rig.h"

namespace engine {

class Skeleton : public Node {
public:
    Skeleton(const std::string& skeleton_file, const std::string& atlas_file)
        : rig(load_rig(skeleton_file, atlas_file)) {}

    /// Starts an animation from the setup pose. Played once, it holds its last pose; an unknown name shows nothing.
    void set_animation(const std::string& name, bool loop = true);
    void set_to_setup_pose();
    void set_time_scale(float scale);

    void draw(View& view, const Transform& to_window) override;
    Description describe() const override { return {"skeleton", animation_name}; }
    /// The box around the current pose.
    Rect content_box() const override;

private:
    double played() const;
    std::vector<Rig::Posed> pose() const;

    std::shared_ptr<const Rig> rig;
    const Rig::Animation* animation = nullptr;
    std::string animation_name;
    bool looping = true;
    float time_scale = 1;
    Ticks counted_from = 0;
    double played_before = 0;
};

} // namespace engine
