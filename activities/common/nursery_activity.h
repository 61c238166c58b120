// What feeding, care and the bath do alike: the pointing hand, items that are picked up and glide home, the success
// sparkle and the confetti finale.
#pragma once

#include "activities/common/activity.h"

#include <set>

namespace cuddleton {

/// The glide of an item back to where it came from, with its sound.
Action returning_to(double seconds, Point home);

class NurseryActivity : public Activity {
protected:
    explicit NurseryActivity(int following_level);

    /// The hand's two angles: as it is drawn, and pointing straight down.
    static constexpr float hand_upright = 0;
    static constexpr float hand_down = -150;

    void add_hint_hand(Point at);
    /// The hand points down and bobs on the spot, until `hide_hint` or the next hint.
    void show_tap_hint(Point at);
    /// The hand goes from one point to the other again and again. With no angle it keeps the one that it has.
    void show_drag_hint(Point from, Point to, std::optional<float> angle);
    void hide_hint();

    /// Hides the hint, plays the sound and marks the item as held.
    void pick_up(Node* item, const char* click_sound = "button_touch.mp3");
    /// An item that is gliding home still bears the held mark, but is not held: it ignores moves and releases.
    bool is_held(const Node* item) const;
    /// Moves the item to the finger; true if it touches the target there.
    bool carried_to(Node* item, const Node* target);

    /// An item let go too early: `dragged` glides to `home` and hides, while `item` (which may be the same sprite)
    /// becomes ready and is shown. Half a second later `when_ready` follows, which restarts the step's hint.
    void glide_home(Node* item, Node* dragged, Point home, Action when_ready);
    /// The second half of that alone, for an item that goes home in some other way.
    void make_ready_again(Node* item, Action when_ready);

    /// A second of particles at a design point, with a chime.
    void success_sparkle(const std::string& file, Point at, float scale = 1, const char* chime = "Change_Sound.mp3");
    /// The same, and a change of mood, as steps of a sequence.
    Action sparkling(const char* file, Point at, float scale = 1, const char* chime = "Change_Sound.mp3");
    Action feeling(Who who, Mood mood);

    /// Confetti, a cheer and the next button.
    void finale();

    Sprite* hint_hand = nullptr;
    Particles* sparkle = nullptr;
    Particles* finale_particle = nullptr;

private:
    std::set<const Node*> gliding_home;
};

} // namespace cuddleton
