// What indoor play, the sand castle and the playground do alike: the sideways hand and its timers, the tool tray, the
// burst for a finished job and the finale of stars.
#pragma once

#include "activities/common/activity.h"
#include "activities/common/tray_tool.h"

namespace cuddleton {

/// Where the hand's centre starts and stops.
struct DragHint {
    Point start;
    Point end;
};

class PlayActivity : public Activity {
protected:
    explicit PlayActivity(int following_level);

    void add_hint_hand();
    /// Leaves a hint that is still scheduled alone.
    void hide_hint();
    /// Each hides the hand now, and shows the hint later in place of a pending one of its kind.
    void drag_hint_after(double seconds, DragHint hint);
    void tap_hint_after(double seconds, Point at);
    void callhandpointer();
    void Scallhandpointer();

    /// Hides the hand and clicks. Nothing else can be picked until the thing has done its work or gone home.
    void pick_up();
    /// The thing in hand was dropped too early. The lock outlasts the half second that it takes to glide home.
    void let_go();
    /// After a miss the hand shows the way again, unless the child has already shown that it knows how.
    void remind(DragHint hint, bool needed = true);

    /// Marks where the thing in hand should go. It is hidden to begin with, and spins twice in `spin_seconds`.
    Sprite* add_spinning_ring(const std::string& picture, Point at, float scale, double spin_seconds, int z_order = 0);

    /// Until it is offered, it waits `waits_left` points to the left of its home.
    TrayTool add_tray_tool(const std::string& thumb, Point home, float waits_left, int z_order = 0);
    static constexpr Point tray_home{130, 60};
    /// After `seconds`, the tray glides to its home in one second.
    void bring_tray_after(double seconds);
    /// After `seconds`, the tray glides out to the left in half a second.
    void send_tray_away_after(double seconds, float x = -200);

    /// Ticks at a design point, a chime and praise: one patch of a rubbing job is done.
    void finish_burst(Point at);
    /// The same for a nail, once the hammer has come down on it.
    void finish_burst_after(double seconds, Point at);

    void appreciate_sound() override;

    /// The finale: stars, applause, and the next button pulsing between two scales.
    void celebrate(float first_pulse, float second_pulse);

    Sprite* hint_hand = nullptr;
    Point hint_start;
    Point hint_end;
    Sprite* tray = nullptr;
};

} // namespace cuddleton
