/*
 * Lets the player choose a level. The constructor sends one icon per level from the centre to its
 * place in `flights`, and touch_manage() unlocks them once they have landed. A touch on an
 * unlocked icon goes to choose(), which opens the level half a second later; the home and more
 * buttons work even during the flight.
 */
#include "screens/level_screen.h"

#include "app/advertising.h"
#include "screens/main_screen.h"

namespace cuddleton {

namespace {

// How one level's icon travels; `heard` says whether its take-off makes a sound.
struct Flight {
    double delay;
    int z_order;
    Point target;
    bool heard;
};

// Level n is entry n - 1. Odd levels leave at 0.5 s and even ones at 1.0 s, and only the first
// icon of each wave is heard, so the sound does not pile up.
constexpr std::array<Flight, level_count> flights{{
    {0.5, 10, {220.844971, 619.200378}, true},
    {1.0, 12, {166.760406, 390.000336}, true},
    {0.5, 14, {256.901306, 152.400177}, false},
    {1.0, 10, {536.338013, 111.600197}, false},
    {0.5, 11, {855.436768, 192.000244}, false},
    {1.0, 13, {854.535339, 433.200317}, false},
    {0.5, 13, {815.77478, 648.000427}, false},
}};

} // namespace

level_screen::level_screen() {
    Brevix::hideRectangleBanner();
    Brevix::hideIconAd();
    Brevix::hideBannerAds();

    background = add_sprite("level_bg.png", screen_centre);
    eye_blink = add_sprite("level_bg_eye_blink.png", {527.323914, 475.200378});
    eye_blink->run(forever(delay(1.0), blink(1.0, 1)));
    for (int level = 1; level <= level_count; ++level) add_level_icon(level);

    home_button = add_sprite("home_btn.png", {102.760406 - 30, 659});
    home_button->set_scale(0.8f);
    more_button = add_sprite("more_game.png", {964.507141, 56.400143});
    more_button->set_scale(0.8f);
    more_button->run(pulse(0.5, 0.8f, 0.7f));

    add_pulsing_icon_ad({76, 98}, icon_ad_lift);
    // The second wave leaves at 1.0 s and flies for 0.5 s, so it has landed by 1.5 s.
    schedule_once(&level_screen::touch_manage, 1.6);
}

void level_screen::add_level_icon(int level) {
    const Flight& flight = flights[level - 1];
    Sprite* icon = level_icons[level - 1] = add_sprite(numbered("level_%d.png", level), screen_centre);
    icon->set_scale(0);
    // Holding `flight` by reference is sound because `flights` lives as long as the program, well
    // past this call.
    const auto take_off = [icon, &flight] {
        if (flight.heard) audio().play("button_press.mp3");
        icon->set_z_order(flight.z_order);
    };
    // The jump goes nowhere itself: it adds an arc 200 high to the straight move.
    icon->after(flight.delay, take_off,
                together(jump_by(0.5, {0, 0}, 200), rotate_to(0.5, 720), move_to(0.5, flight.target), scale_to(0.5, 1)),
                pulse(0.5, 0.9f, 1));
}

void level_screen::on_touch_began() {
    for (int level = 1; level <= level_count && touch_lock == 0; ++level) {
        if (touched_while_ready(level_icons[level - 1])) choose(level);
    }
    if (touched(home_button)) {
        audio().play("Button_Drop_Sound.mp3");
        director().replace(make_scene<main_screen>());
    }
    if (touched(more_button)) {
        click();
        Brevix::showMoreApps();
    }
}

void level_screen::choose(int level) {
    audio().play("Button_Drop_Sound.mp3");
    Brevix::showInterstitialAds();
    Brevix::showBannerAdsTop();
    withdraw_icon_ad();
    // This opacity also makes touched_while_ready() refuse the icon, so a second tap cannot choose
    // it again.
    level_icons[level - 1]->set_opacity(Opacity::used);
    after(0.5, [level] { director().replace(level_scene(level)); });
}

void level_screen::key_released() {
    director().replace(make_scene<main_screen>());
}

} // namespace cuddleton
