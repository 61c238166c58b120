// The screen between two levels: a bar fills, and then the level that `LEVELNO` names opens. It ignores keys.
#pragma once

#include "screens/screen.h"

namespace cuddleton {

class loading_screen_complete : public Screen {
public:
    loading_screen_complete();

private:
    void add_bar();
    void on_touch_began() override;
    void progressbar_fill_start();
    void progress_done();
    void Open_Level();

    Sprite* background = nullptr;
    Sprite* bar_frame = nullptr;
    ProgressBar* laser_bar = nullptr;
    Sprite* laser_hand = nullptr;
    Sprite* eye_blink = nullptr;
    Label* percent_label = nullptr;
    Sprite* loading_animation = nullptr;
};

} // namespace cuddleton
