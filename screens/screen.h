// What every screen and activity stands on: a layer that claims all touches, and ways to put things in it.
#pragma once

#include "app/design_space.h"
#include "app/levels.h"
#include "engine/engine.h"

namespace cuddleton {

/// A tool, piece or button keeps its state in its opacity.
namespace Opacity {
constexpr int ready = 255;
constexpr int held = 254; ///< also the mark of a pressed button
constexpr int used = 253;
constexpr int done = 250;
constexpr int hammered = 249;
constexpr int preview = 180;
constexpr int finished = 150;
constexpr int cleared = 0;
} // namespace Opacity

/// The sound of a button, and of picking most things up.
void click();

/// Forever: to the first scale and then to the second, each in `seconds`.
Action pulse(double seconds, float first, float second);

/// "name_%d.png" with its number filled in.
std::string numbered(std::string pattern, int number);

/// Adds a sprite to `parent` at a design point.
Sprite* add_sprite_to(Node* parent, const std::string& picture, Point at, int z_order = 0);

class Screen : public Layer {
public:
    bool touch_began(const Touch& touch) final;
    void touch_moved(const Touch& touch) final;
    void touch_ended(const Touch& touch) final;

    // Each of these takes a design point.
    Sprite* add_sprite(const std::string& picture, Point at, int z_order = 0);
    Sprite* add_hidden_sprite(const std::string& picture, Point at, int z_order = 0);
    /// A skeleton from NAME.json and NAME.atlas, looping an animation at the game's pace.
    Skeleton* add_skeleton(const std::string& name, const std::string& animation, Point at, float scale = 1);

protected:
    // Fingers are not told apart: `touch_point` is wherever the latest event was.
    virtual void on_touch_began() = 0;
    virtual void on_touch_moved() {}
    virtual void on_touch_ended() {}

    bool touched(const Node* node) const { return node->contains(touch_point); }
    bool touched_while_ready(const Node* node) const { return node->opacity() == Opacity::ready && touched(node); }

    /// Adds `girl_skeleton` and `boy_skeleton`, idling.
    void add_babies(Point girl_at, Point boy_at, float scale = 1);

    /// The icon advertisement as the menus show it, in a pulsing frame, `lift` points above the frame's centre.
    void add_pulsing_icon_ad(Point spot, float lift);

    Point touch_point;          ///< in the layer's own space
    Point previous_touch_point; ///< where the same finger was before
    Sprite* ad_frame = nullptr;
    Sprite* more_button = nullptr;
    Skeleton* girl_skeleton = nullptr;
    Skeleton* boy_skeleton = nullptr;

private:
    void follow(const Touch& touch);
};

} // namespace cuddleton
