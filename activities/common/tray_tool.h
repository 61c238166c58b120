// A tool that arrives on the tray, is taken from it, and goes back to it.
#pragma once

#include "screens/screen.h"

namespace cuddleton {

/// Lies on the tray as `thumb` and follows the finger as `use`. For a thing dragged whole they are one sprite.
struct TrayTool {
    TrayTool() = default;
    /// A thing dragged whole, until it is given a sprite for the hand.
    TrayTool(Sprite* sprite, Point home);

    /// Adds the hidden sprite for the hand. It waits as far from its home as the thumbnail does, or at `waits_at`.
    void add_use(const std::string& picture, Point home, std::optional<Point> waits_at = {});

    /// After `seconds` it glides to its home in one second, as the tray does.
    void arrive_after(double seconds) const;
    void take() const;
    /// After `seconds` it glides back in half a second, and lies on the tray again.
    void go_home_after(double seconds) const;
    /// After `seconds` the thumbnail glides to its exit in half a second, as the tray does.
    void leave_after(double seconds) const;
    /// After `seconds` the sprite for the hand is put far away.
    void park_after(double seconds, Point at = {20000, 20000}) const;

    Sprite* thumb = nullptr;
    Sprite* use = nullptr;
    Point thumb_home;
    Point use_home;
    Point thumb_exit;
};

/// Sparks, mist or water that go along with a tool's sprite. They never run out, and are hidden to begin with.
Particles* add_working_effect(Sprite* tool, const std::string& file, Point at);

/// A nail or a screw slides into its hole, and clinks.
Action settling_into(Point hole);

} // namespace cuddleton
