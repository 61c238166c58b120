// What indoor play, the sand castle and the playground do alike: the sideways hand and its timers, the tool tray, the
// burst for a finished job and the finale of stars.
#pragma once

#include "activities/common/activity.h"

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

    static constexpr Point tray_home{130, 60};
    /// After `seconds`, the tray glides to its home in one second.
    void bring_tray_after(double seconds);
    /// After `seconds`, the tray glides out to the left in half a second.
    void send_tray_away_after(double seconds, float x = -200);

    /// Ticks at a design point, a chime and praise: one patch of a rubbing job is done.
    void finish_burst(Point at);

    void appreciate_sound() override;

    /// The finale: stars, applause, and the next button pulsing between two scales.
    void celebrate(float first_pulse, float second_pulse);

    Sprite* hint_hand = nullptr;
    Point hint_start;
    Point hint_end;
    Sprite* tray = nullptr;
};

} // namespace cuddleton
