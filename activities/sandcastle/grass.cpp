// The hedge shears trim three patches of long grass.
#include "activities/sandcastle/sandcastle.h"

namespace cuddleton {

namespace {

// Trims the grass by wearing down the opacity of each patch that the shears pass over.
// drag_shears() moves the tool and a probe at its blades, and trim() takes one point of opacity
// per call, changes the picture on the way and counts the patch once it is faint enough. Two pairs
// of shears follow the finger together, a still one and an animated one, and show_shears_cutting()
// decides which is seen. When grass_count reaches the number of patches, finish_grass() clears the
// tools away and brings the boards.
constexpr Point patch_spots[] = {{384.901337, 320.400299}, {593.12677, 344.400299}, {800.450745, 356.400299}};
constexpr DragHint shears_to_grass{{72.112488, 49.200207}, {334.422455, 291.600281}};
constexpr Point shear_blades{-60, 0}; ///< from the finger
constexpr int trimmed_at = 20;        ///< the opacity at which a patch is done

} // namespace

void puppy_surgery::add_grass() {
    preload({"castel_grass_ani_2.png", "castel_grass_ani_3.png"});
    for (const Point spot : patch_spots) grass.push_back(add_sprite("castel_grass_ani_1.png", spot));
}

void puppy_surgery::add_shears() {
    shears = add_tray_tool("castel_hedge_shear_thmb.png", tray_home, 400);
    shears.add_use("castel_hedge_shear_ani_1.png", tray_home);
    cutting_shears = add_hidden_sprite("castel_hedge_shear_ani_1.png", shears.use->position());
    // The animation runs from the start on a hidden sprite, so cutting needs no more than a change
    // of visibility.
    cutting_shears->run(forever(animate({"castel_hedge_shear_ani_1.png", "castel_hedge_shear_2.png"}, 0.25)));
    cutting_sparks = add_working_effect(cutting_shears, "hairCombingOrange.plist", {50.47871, 76.800156});
}

void puppy_surgery::bring_shears() {
    drag_hint_after(3.0, shears_to_grass);
    // Not set at once, because drag_garbage() has just booked a return to pick_garbage at 0.8,
    // which would overwrite it. The lock of 3.1 covers the wait and the slide from 2.0 to 3.0.
    after(0.8, stepping(yard_step, YardStep::pick_shears));
    bring_tray_after(2.0);
    shears.arrive_after(2.0);
    cutting_shears->after(2.0, glide_to(1.0, tray_home));
    lock_for(3.1);
}

void puppy_surgery::pick_shears() {
    if (!touched(shears.thumb)) return;
    pick_up();
    shear_sound.start("Scissors.mp3");
    shears.take();
    yard_step = YardStep::trimming;
}

void puppy_surgery::drag_shears() {
    shears.use->set_position(touch_point);
    cutting_shears->set_position(touch_point);
    probe->set_position(touch_point + shear_blades);
    shear_sound.resume();
    for (Sprite* patch : grass) {
        // The opacity test passes over finished patches. It needs Opacity::cleared to be 10 or
        // less, or a trimmed patch would be counted again.
        if (probe->intersects(patch) && patch->opacity() > 10) trim(patch);
    }
    if (grass_count == grass.size()) finish_grass();
}

/// The patch grows fainter with every move, and shorter twice on the way.
void puppy_surgery::trim(Sprite* patch) {
    // A patch that starts at 255 takes 235 moves to come down to 20.
    const int left = patch->opacity() - 1;
    patch->set_opacity(left);
    show_shears_cutting(true);
    // With steps of one the opacity cannot jump over either band, so the second picture comes in
    // at 180 and the third at 120.
    if (left >= 160 && left <= 180) patch->set_picture("castel_grass_ani_2.png");
    if (left >= 100 && left <= 120) patch->set_picture("castel_grass_ani_3.png");
    if (left > trimmed_at) return;

    ++grass_count;
    // Quiet until the next move, when drag_shears() resumes the sound.
    shear_sound.pause();
    patch->set_opacity(Opacity::cleared);
    finish_burst(patch->position());
}

void puppy_surgery::show_shears_cutting(bool cutting) {
    shears.use->set_visible(!cutting);
    cutting_shears->set_visible(cutting);
    cutting_sparks->set_visible(cutting);
}

void puppy_surgery::release_shears() {
    remind(shears_to_grass, grass_count == 0);
    shear_sound.stop();
    show_shears_cutting(false);
    let_go();
    shears.go_home_after(0);
    cutting_shears->run(glide_to(0.5, tray_home));
    yard_step = YardStep::pick_shears;
}

void puppy_surgery::finish_grass() {
    constexpr Point parking{20000, 2000};
    shear_sound.stop();
    show_shears_cutting(false);
    shears.go_home_after(0);
    shears.park_after(0.5, parking);
    // The hidden pair must make the same way home as the still one, and is then parked at the same
    // place.
    cutting_shears->run(glide_to(0.5, tray_home), place(parking));
    shears.leave_after(1.0);
    send_tray_away_after(1.0, shears.thumb_exit.x);
    bring_boards();
}

} // namespace cuddleton
