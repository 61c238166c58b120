// The title screen: the two babies, the game's name and the play button. Any key ends the application.
#pragma once

#include "screens/screen.h"

namespace cuddleton {

class main_screen : public Screen {
public:
    main_screen();

    void key_released() override;

private:
    void add_title();
    void on_touch_began() override;

    Sprite* background = nullptr;
    ProgressBar* title_bar = nullptr;
    Sprite* play_button = nullptr;
};

} // namespace cuddleton
