/*
 * Freezes an activity and asks whether to leave it. open_exit_popup() raises open_check, pauses
 * sound and director, and lays the pop-up over the activity. Yes and No both lower the flag and
 * undo the pauses; Yes then changes the scene, while No leaves the activity running under a spent
 * pop-up. The request for more apps answers nothing, so the flag and the pauses stay.
 */
#include "screens/exit_popup.h"

#include "app/advertising.h"
#include "screens/level_screen.h"

namespace cuddleton {

namespace {

// The panel and the buttons, backdrop included, share this value, so it does not rank them against
// one another.
constexpr int over_everything = 20;

} // namespace

void open_exit_popup(Layer* activity) {
    // Without this check a second request would stack another pop-up on the first.
    if (open_check != 0) return;
    open_check = 1;
    audio().pause_all();
    audio().pause_music();
    director().pause();
    activity->add(std::make_unique<Exit_PopUp_Ad_View>(), 100);
}

void Exit_PopUp_Ad_View::preload_in(Layer& activity) {
    // These are the six pictures that the constructor uses; one missing here would be loaded only
    // as the pop-up opens.
    activity.preload({"ex_popup_back.png", "ex_popup_panel.png", "EXIT_yes_button.png", "EXIT_no_button.png",
                      "more_game.png", "exit_more_games.png"});
}

Exit_PopUp_Ad_View::Exit_PopUp_Ad_View()
    : win_size(director().window_size()),
      ratio(win_size.width / design_size.width, win_size.height / design_size.height) {
    Brevix::hideBannerAds();
    Brevix::showRectangleBanner(rectangleBannerPostion::between_levels);
    Brevix::hideIconAd();
    Brevix::removeBrevixRewardListener();

    backdrop = add_button("ex_popup_back.png", "ex_popup_back.png", Rect::of(win_size).centre(),
                          &Exit_PopUp_Ad_View::touchEvent);
    panel = add(std::make_unique<Sprite>("ex_popup_panel.png"));
    // Only the first term of each sum stretches with the window. At the design size the ratios are
    // 1 and the panel stands at about (473, 123).
    panel->set_position({ratio.x * 382.999146 + 90, ratio.y * 323.000122 - 200});
    panel->set_scale(ratio.x, ratio.y);
    panel->set_global_z_order(over_everything);

    const auto at_height = [this](float y) { return Point{ratio.x * 800 + 150, ratio.y * y}; };
    yes_button =
        add_button("EXIT_yes_button.png", "EXIT_yes_button.png", at_height(600), &Exit_PopUp_Ad_View::Yes_touchEvent);
    no_button =
        add_button("EXIT_no_button.png", "EXIT_no_button.png", at_height(450), &Exit_PopUp_Ad_View::No_touchEvent);
    more_button =
        add_button("more_game.png", "exit_more_games.png", at_height(300), &Exit_PopUp_Ad_View::More_touchEvent);
}

Button* Exit_PopUp_Ad_View::add_button(const char* normal, const char* pressed, Point at, Handler handler) {
    Button* button = add(std::make_unique<Button>(normal, pressed, std::bind_front(handler, this)));
    button->set_position(at);
    button->set_global_z_order(over_everything);
    return button;
}

void Exit_PopUp_Ad_View::Yes_touchEvent(TouchEventType type) {
    // Only the finger's landing counts, so the later events of the same touch cannot answer twice.
    if (type != TouchEventType::began) return;
    open_check = 0;
    // Old sounds are stopped before the click, which would otherwise be cut off with them.
    audio().stop_all();
    click();
    director().resume();
    Brevix::showInterstitialAds();
    Brevix::hideRectangleBanner();
    audio().resume_all();
    audio().resume_music();
    director().replace(make_scene<level_screen>());
}

void Exit_PopUp_Ad_View::No_touchEvent(TouchEventType type) {
    if (type != TouchEventType::began) return;
    open_check = 0;
    click();
    audio().resume_all();
    audio().resume_music();
    director().resume();

    if (icon_ad_fits() && StoreiconadX > 0) {
        show_icon_ad(usable_banner_height());
    } else {
        Brevix::hideIconAd();
    }
    Brevix::showBannerAdsTop();
    Brevix::hideRectangleBanner();
    // The parts are moved far out of sight, not removed, and the layer stays in the activity.
    // `spent` makes touch_began() refuse touches from now on, so that they reach the activity
    // again.
    for (const auto& part : children()) part->set_position({10000, 10000});
    spent = true;
}

void Exit_PopUp_Ad_View::More_touchEvent(TouchEventType type) {
    if (type != TouchEventType::began) return;
    click();
    Brevix::showMoreApps();
}

} // namespace cuddleton
