/*
 * Starts the game and ties it to the life of the Android app. app_init() creates the application
 * object; launched() then opens the view, records the real screen size, imposes the design
 * resolution, loads the sounds and runs the title scene with music. Going to the background stops
 * the animation and coming back starts it again. Layers are passed to GetBannerHeight() to make
 * room for the banner, using the height recorded at launch.
 */
#include "app/game_app.h"

#include "app/advertising.h"
#include "app/design_space.h"
#include "app/levels.h"
#include "engine/audio/audio.h"
#include "engine/scene/director.h"

namespace cuddleton {

namespace {

constexpr const char* music = "Cuddleton_crop.mp3";

// Loaded at launch, before the title scene runs, so each name added here lengthens the start. The
// background music is in the list too.
constexpr const char* preloaded_sounds[]{"airBlowerWorks.mp3",
                                         "amazing.mp3",
                                         "awesome.mp3",
                                         "baby_suck_milk.mp3",
                                         "Cuddleton_crop.mp3",
                                         "beautiful.mp3",
                                         "beep.mp3",
                                         "Boing-sound-effect.mp3",
                                         "bring2.mp3",
                                         "brush.mp3",
                                         "bullon.mp3",
                                         "butterdrop.mp3",
                                         "Button_Drop_Sound.mp3",
                                         "button_press.mp3",
                                         "button_sound.mp3",
                                         "button_touch.mp3",
                                         "button.mp3",
                                         "Change_Sound.mp3",
                                         "cheer_Plimsey_Sparkvy.mp3",
                                         "cheer.mp3",
                                         "Claping.mp3",
                                         "coloring_selected.mp3",
                                         "cotton.mp3",
                                         "crying_baby.mp3",
                                         "crying-10.mp3",
                                         "crying-18.mp3",
                                         "dog_happy.mp3",
                                         "drop_new.mp3",
                                         "drop.mp3",
                                         "eating.mp3",
                                         "excellent.mp3",
                                         "fantastic.mp3",
                                         "garden_shovel_hit_after_covering_sand.mp3",
                                         "general_click.mp3",
                                         "great.mp3",
                                         "hammer.mp3",
                                         "hitting_mud1.mp3",
                                         "injection_levels11.mp3",
                                         "item_dust.mp3",
                                         "jellydrop.mp3",
                                         "Veltan_P043_screw_putdown.mp3",
                                         "Veltan_spray.mp3",
                                         "laughs-08.mp3",
                                         "laughs-49.mp3",
                                         "laughs-50.mp3",
                                         "magical_stars.mp3",
                                         "mix.mp3",
                                         "mop.mp3",
                                         "no.mp3",
                                         "paint_sound.mp3",
                                         "panel_come.mp3",
                                         "perfect.mp3",
                                         "piano_1.mp3",
                                         "piano_2.mp3",
                                         "piano_3.mp3",
                                         "pop_up_close.mp3",
                                         "pop_up_open.mp3",
                                         "popup_open.mp3",
                                         "pour_milk.mp3",
                                         "pour_seeds.mp3",
                                         "powder.mp3",
                                         "put_on_tray_metal.mp3",
                                         "return_tool.mp3",
                                         "rubbing_soap.mp3",
                                         "Sad.mp3",
                                         "Scissors.mp3",
                                         "Screw_Fitting.mp3",
                                         "shower_new_1.mp3",
                                         "shower.mp3",
                                         "splash_on_water.mp3",
                                         "sponge.mp3",
                                         "starTouch.mp3",
                                         "steotscope_heart_beat.mp3",
                                         "targetDetected.mp3",
                                         "tool_back_to_place.mp3",
                                         "tool_fly_back.mp3",
                                         "towel.mp3",
                                         "welding.mp3",
                                         "welldone.mp3",
                                         "wonderful.mp3",
                                         "woosh.mp3",
                                         "x_ray.mp3",
                                         "you_are_very_telented.mp3",
                                         "you_have_got_skills.mp3"};

// Owns the application object, which has to outlive app_init().
std::unique_ptr<GameApp> application_holder;

// Used at two levels: 0.2 and 1.0 at launch, 0.4 and 1.2 when GetBannerHeight() finds the music
// silent.
void start_music(float music_volume, float effects_volume) {
    audio().play_music(music);
    audio().set_music_volume(music_volume);
    audio().set_effects_volume(effects_volume);
}

} // namespace

// A surface's pixel format is fixed when it is created, so these values matter only before the
// view is opened. Depth and stencil together take 32 bits a pixel.
void GameApp::choose_surface_attributes() {
    director().set_surface_attributes(
        {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .multisampling = 0});
}

bool GameApp::launched() {
    // A view that is already open is kept, so launching does not open a second one.
    if (!director().view()) director().open_view("Cuddleton");
    // Must be read before the design resolution is set, since from then on the window measures
    // 1024 by 768. The banner's height comes in pixels and is compared with and divided by this
    // height, so the design's 768 would give wrong shares on other screens.
    ResolutionSize = director().window_size();
    Device_Resosultion_Height = ResolutionSize.height;
    director().view()->set_design_resolution(design_size);

    for (const char* name : preloaded_sounds) audio().preload(name);
    // The scene runs only after the size globals, the design resolution and the sounds are in
    // place, so it can rely on them from its first frame.
    director().run(title_scene());
    start_music(0.2f, 1.0f);
    return true;
}

void GameApp::entered_background() {
    director().stop_animation();
}

void GameApp::entering_foreground() {
    director().start_animation();
}

// Despite its name it returns nothing: it restarts silent music and squeezes the layer to leave a
// strip free for the banner.
void GameApp::GetBannerHeight(Layer* layer) {
    if (!audio().music_playing()) start_music(0.4f, 1.2f);
    // A layer that is already squeezed is left alone, so repeated calls do not shrink it further.
    // With no usable banner the scale stays 1, and a later call can still squeeze it once a banner
    // is there.
    if (layer->scale_y() != 1) return;
    // Anchored at its bottom edge, the layer shrinks downwards and the free strip opens at the
    // top.
    layer->set_anchor({0.5, 0});
    // On a screen 1536 high a banner of 192 gives 1 - 192 / 1536 = 0.875. A banner as high as the
    // screen counts as 0, so the scale cannot reach zero or turn negative. The width keeps its
    // scale.
    layer->set_scale(layer->scale_x(), 1 - static_cast<float>(usable_banner_height()) / Device_Resosultion_Height);
}

} // namespace cuddleton

// Stands outside the namespace and only creates the object; the view, sounds and scenes wait for
// launched().
void app_init(JNIEnv*) {
    engine::log_debug("main", "app_init");
    // If this runs again, the new application is built before the old one is destroyed.
    cuddleton::application_holder = std::make_unique<cuddleton::GameApp>();
}
