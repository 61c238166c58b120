/*
 * Shows the title and the way into the game. The constructor starts the entrances as timed actions
 * that need no further steering, and touches then lead to the level choice or to more apps.
 */
#include "screens/main_screen.h"

#include "app/advertising.h"
#include "screens/level_screen.h"

namespace cuddleton {

main_screen::main_screen() {
    Brevix::hideRectangleBanner();
    Brevix::hideIconAd();
    Brevix::hideBannerAds();

    background = add_sprite("main_screen_bg.png", screen_centre);
    add_title();
    add_babies({360, 73.200211}, {730, 66.000191}, 0.8f);

    constexpr Point rise{0, 500};
    // It starts 500 points below its place, at a height of about -318 and so out of sight, and the
    // move further down lifts it by the same 500. The swing runs at the same time as the lift.
    play_button = add_sprite("main_screen_play_btn.png", Point{524.61969, 182.400208} - rise);
    play_button->run(forever(rotate_to(1.0, 30), rotate_to(1.0, -30)));
    more_button = add_sprite("more_game.png", {64.901215, 56.400143});
    more_button->run(pulse(0.5, 0.9f, 1));
    play_button->run(together(move_by(1.0, rise), sound("panel_come.mp3")));

    add_pulsing_icon_ad({931, 114}, 84);
}

void main_screen::add_title() {
    title_bar = add(std::make_unique<ProgressBar>("main_screen_title.png", Point{0, 1}, Point{1, 0}), 10);
    title_bar->set_position(design_point({298.366119, 626.400452}));
    title_bar->set_anchor({0.1, 0.5});
    title_bar->after(0.5, progress_to(2.0, 100));
    // The title fills from 0.5 s to 2.5 s, so the fading begins just when it is complete.
    title_bar->after(2.5, forever(fade_to(0.5, 200), fade_to(0.5, 255)));
}

void main_screen::on_touch_began() {
    if (touched_while_ready(play_button)) {
        audio().play("Button_Drop_Sound.mp3");
        // The mark keeps a second tap during the fade from replacing the scene again.
        play_button->set_opacity(Opacity::used);
        director().replace(make_scene<level_screen>(), Transition::fade(0.5));
    }
    if (touched(more_button)) {
        audio().play("Button_Drop_Sound.mp3");
        Brevix::showMoreApps();
    }
}

void main_screen::key_released() {
    director().end();
}

} // namespace cuddleton
