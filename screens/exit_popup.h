// The question over a paused activity: leave for the level choice, or play on?
#pragma once

#include "screens/screen.h"

namespace cuddleton {

class Exit_PopUp_Ad_View : public Layer {
public:
    Exit_PopUp_Ad_View();

    /// Has `activity` hold the pop-up's pictures, so that it opens without a hitch.
    static void preload_in(Layer& activity);

    /// A banner squeezes the backdrop along with the activity, so touches above it are stopped here.
    bool touch_began(const Touch&) override { return !spent; }

private:
    using Handler = void (Exit_PopUp_Ad_View::*)(TouchEventType);

    Button* add_button(const char* normal, const char* pressed, Point at, Handler handler);
    void touchEvent(TouchEventType) {}
    void Yes_touchEvent(TouchEventType type);
    void No_touchEvent(TouchEventType type);
    void More_touchEvent(TouchEventType type);

    Size win_size;
    Point ratio;
    Button* backdrop = nullptr; ///< takes the touches that miss the buttons
    Sprite* panel = nullptr;
    Button* yes_button = nullptr;
    Button* no_button = nullptr;
    Button* more_button = nullptr;
    bool spent = false; ///< answered with No, and out of sight for good
};

/// Pauses the sound and the game and opens the pop-up over `activity`, unless one is open.
void open_exit_popup(Layer* activity);

} // namespace cuddleton
