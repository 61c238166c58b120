/*
 * Fills a bar by the clock, not by any real loading, and then opens the level in LEVELNO. The
 * constructor brings in the bar and sets off a chain: progressbar_fill_start() starts the ticks of
 * progress_done(), which adds one percent each time and, once full, stops itself and schedules
 * Open_Level(). From an empty bar this takes about 0.7 + 10.1 + 0.5 = 11.3 seconds.
 */
#include "screens/loading_screen.h"

#include "app/advertising.h"

#include <cstdio>

namespace cuddleton {

loading_screen_complete::loading_screen_complete() {
    Brevix::hideBannerAds();
    Brevix::showInterstitialAds();
    Brevix::showRectangleBanner(rectangleBannerPostion::between_levels);

    background = add_sprite("loading_bg.png", screen_centre);
    more_button = add_sprite("more_game.png", {968.112793, 60});
    more_button->run(pulse(0.5, 0.9f, 1));
    add_bar();

    percent_label = add(std::make_unique<Label>("0%", "arial.ttf", 50));
    percent_label->set_position(design_point({822.986023, 198.000244}));
    loading_animation = add_sprite("loading_1.png", {527.323914, 91.200226});
    loading_animation->run(forever(animate({"loading_1.png", "loading_2.png", "loading_3.png"}, 0.2)));

    add_pulsing_icon_ad({85, 108}, icon_ad_lift);
    // The bar waits 0.5 s and slides for 0.2 s, so the filling starts just as it arrives.
    schedule_once(&loading_screen_complete::progressbar_fill_start, 0.7);
}

void loading_screen_complete::add_bar() {
    // It starts beyond the left edge. The parts added to it below are its children and travel with
    // it.
    bar_frame = add_sprite("loading_progressbar_frame.png", {-500, 284.400299});
    bar_frame->after(0.5, move_to(0.2, {518, 284.400299}, Ease::elastic_in_out));

    laser_bar =
        bar_frame->add(std::make_unique<ProgressBar>("loading_progressbar_laser.png", Point{0, 1}, Point{1, 0}));
    laser_bar->set_anchor({0, 1});
    laser_bar->set_position(design_point({5.408247, 45.600182}));
    laser_hand = add_sprite_to(bar_frame, "loading_progressbar_laser_up_hand.png", {228.056229, 51.600166});
    eye_blink = add_sprite_to(bar_frame, "loading_eye_blink.png", {228.957657, 111.600197});
    eye_blink->run(forever(delay(1.0), blink(1.0, 1)));
}

void loading_screen_complete::progressbar_fill_start() {
    schedule(&loading_screen_complete::progress_done, 0.1);
}

void loading_screen_complete::progress_done() {
    // The tick that reaches 100 still shows "100%"; the next one ends the filling.
    if (laser_bar->percentage() < 100) {
        laser_bar->set_percentage(laser_bar->percentage() + 1);
        char text[8];
        // The number is padded to three places, so 7 gives "  7%". The longest text, "100%", needs
        // 5 of the 8 bytes with its end mark.
        std::snprintf(text, sizeof text, "%3.0f%%", laser_bar->percentage());
        percent_label->set_text(text);
        return;
    }
    percent_label->set_visible(false);
    loading_animation->set_visible(false);
    // Left scheduled, this method would run again every 0.1 s and ask for the level each time.
    unschedule(&loading_screen_complete::progress_done);
    schedule_once(&loading_screen_complete::Open_Level, 0.5);
}

void loading_screen_complete::Open_Level() {
    if (LEVELNO == 0) return;
    Brevix::showBannerAdsTop();
    Brevix::hideRectangleBanner();
    withdraw_icon_ad();
    // If there is no scene for the number, this screen stays up.
    if (auto level = level_scene(LEVELNO)) director().replace(std::move(level), Transition::fade(0.5));
}

void loading_screen_complete::on_touch_began() {
    if (!touched(more_button)) return;
    audio().stop_all();
    click();
    more_button->run(scale_to(0.1, 0.9f), scale_to(0.1, 1));
    Brevix::showMoreApps();
}

} // namespace cuddleton
