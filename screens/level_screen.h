// The level choice: seven icons fly out to their places, and a tap on one opens its activity.
#pragma once

#include "screens/screen.h"

namespace cuddleton {

class level_screen : public Screen {
public:
    level_screen();

    void key_released() override;

private:
    void add_level_icon(int level);
    void on_touch_began() override;
    void choose(int level);
    void touch_manage() { touch_lock = 0; }

    Sprite* background = nullptr;
    Sprite* eye_blink = nullptr;
    Sprite* home_button = nullptr;
    std::array<Sprite*, level_count> level_icons{};
    int touch_lock = 10; ///< not 0 while the icons are in flight
};

} // namespace cuddleton
