// The babies wish for juice, and the child makes it: oranges into the jar, cover on, mixer on and off, and pour.
#include "activities/bath/baby_bath_view.h"

namespace cuddleton {

namespace {

// The back and the front of the jar share this point, so the two halves fit together, both at the
// start and after a drag that failed.
constexpr Point jar_home{525.521118, 473.200378};
constexpr Point mix_home{510.197174, 436.800323};
constexpr Point cover_home{737.352234, 237.600266};
constexpr Point cover_on_jar{514.704224, 544.800415};

// The move is relative, so the bowl and the juice glasses each leave from wherever they stand.
Action leaving_by(Point offset) {
    return with_sound("tool_back_to_place.mp3", move_by(1.0, offset, Ease::back_in_out));
}

} // namespace

void BabyBathView::add_mixer() {
    popup_layer = add(std::make_unique<Layer>());
    add_sprite_to(popup_layer, "eat_black_bg.png", {512, 384});
    add_sprite_to(popup_layer, "bath_popup.png", {512, 384});

    // The mixer has a layer of its own inside the pop-up. It can rattle without shaking the
    // pop-up's background, and it still opens and closes with the pop-up's scale.
    mixer_layer = popup_layer->add(std::make_unique<Layer>());
    add_sprite_to(mixer_layer, "bath_mixer.png", {512, 304});
    jar_back = add_sprite_to(mixer_layer, "bath_jar_back.png", jar_home);
    mix_anim = add_sprite_to(mixer_layer, "bath_mix_ani_1.png", mix_home);
    bowl_anim = add_sprite_to(mixer_layer, "bath_orange_bowl_ani_1.png", {476.845062, 564.000366});
    jar_front = add_sprite_to(mixer_layer, "bath_jar_front.png", jar_home);
    mixer_cover = add_sprite_to(mixer_layer, "bath_mixer_Cover.png", cover_home);
    mixer_button = add_sprite_to(mixer_layer, "bath_mixer_btn.png", {512.901428, 282.000275});
    // Though hidden until the pouring, this sprite already marks the spot to which the jar must be
    // carried.
    pour_jar = add_sprite_to(mixer_layer, "bath_jar_ani_3.png", {384, 429.600342});
    for (Sprite* later : {mix_anim, bowl_anim, pour_jar}) later->set_visible(false);
    popup_layer->set_scale(0);

    // The bowl and the glass belong to the view and not to the pop-up, so they don't scale with
    // it. That is why pour_juice() has to shrink the glass by itself.
    bowl = add_parked("bath_bowl_thmb.png", {292.056244, 272.400269});
    glass = add_parked("bath_glass_1.png", {300.168945, 283.200256}).thumb;
}

// The thoughts open at 1 second, the pop-up at 3, and the bowl slides in from 4 to 5. Until then
// juice_step is not_yet, so pick_juice_things() picks nothing.
void BabyBathView::introduce() {
    girl.thinking->after(1.0, with_sound("pop_up_open.mp3", scale_to(1.0, 1)));
    for (Sprite* wish : {boy.thinking, boy.juice_wish, girl.juice_wish}) wish->after(1.0, scale_to(1.0, 1));
    popup_layer->after(3.0, with_sound("pop_up_open.mp3", scale_to(1.0, 1)));
    bowl.thumb->after(4.0, arriving(slide_in(1.0)));
    after(5.0, hint(Hint::bowl_to_jar), stepping(juice_step, JuiceStep::bowl));
}

void BabyBathView::pick_juice_things() {
    if (juice_step == JuiceStep::bowl && try_pick(bowl.thumb)) juice_sound.start("butterdrop.mp3");
    if (juice_step == JuiceStep::cover) try_pick(mixer_cover);
    if (juice_step == JuiceStep::start_mixer && try_pick(mixer_button)) start_mixer();
    // start_mixer() leaves the button held and release_juice_things() doesn't send it home, so the
    // second tap is known by the held mark and not by try_pick().
    if (juice_step == JuiceStep::stop_mixer && is_held(mixer_button) && touched(mixer_button)) stop_mixer();
    if (juice_step == JuiceStep::jar && try_pick(jar_front)) juice_sound.start("pour_milk.mp3");
}

void BabyBathView::move_juice_things() {
    if (is_held(jar_front)) {
        // carry_to() moves only the front of the jar, so the back and the juice have to be brought
        // along here.
        jar_back->set_position(touch_point);
        mix_anim->set_position(touch_point);
    }
    // Each carry_to() turns true once, because it marks the item as used and a used item is no
    // longer held. The cover and the bowl aim at finger_probe, which stands over the jar during
    // this game.
    if (carry_to(jar_front, pour_jar)) pour_juice();
    if (carry_to(mixer_cover, finger_probe)) put_cover_on();
    if (carry_to(bowl.thumb, finger_probe)) tip_oranges_in();
}

void BabyBathView::release_juice_things() {
    // After a success the item is used and not held, so lifting the finger doesn't cut off the
    // pouring sound that the success has resumed.
    if (is_held(bowl.thumb) || is_held(jar_front)) juice_sound.stop();
    if (is_held(jar_front)) {
        jar_back->run(glide_to(0.5, jar_home));
        mix_anim->run(glide_to(0.5, mix_home));
    }
    send_home(bowl.thumb, bowl.home, Hint::bowl_to_jar);
    send_home(mixer_cover, cover_home, Hint::cover_to_jar);
    send_home(jar_front, jar_home, Hint::jar_to_glass);
}

void BabyBathView::tip_oranges_in() {
    // This moves the step from bowl (1) to the unnamed 2, in which nothing can be picked. The
    // timer below opens cover (3).
    advance(juice_step);
    bowl.thumb->set_visible(false);
    bowl.thumb->set_position(bowl_anim->position());
    bowl_anim->set_visible(true);
    // Four pictures of 0.5 seconds take 2 seconds and the way out takes 1, so the bowl is gone at
    // 3.0, just when the cover may be picked.
    bowl_anim->run(frames("bath_orange_bowl_ani_%d.png", 4, 0.5), leaving_by({-500, 0}), hide());
    juice_sound.resume();

    // 1.5 seconds is when the fourth and last picture of the bowl begins.
    mix_anim->after(1.5, show());
    after(2.0, juice_sound.stopping(), sparkling("success.plist", jar_home, 0.5f));
    praise_after(2.5);
    after(3.0, hint(Hint::cover_to_jar), stepping(juice_step, JuiceStep::cover));
}

void BabyBathView::put_cover_on() {
    advance(juice_step);
    audio().play("put_on_tray_metal.mp3");
    mixer_cover->run(jump_to(1.0, cover_on_jar, 10));
    after(1.0, sparkling("hiddenobjectfindgame.plist", cover_on_jar));
    praise_after(1.5);
    after(2.0, hint(Hint::tap_mixer_button), stepping(juice_step, JuiceStep::start_mixer));
}

/// The button stays pressed, and the motor runs, until the child taps it again.
void BabyBathView::start_mixer() {
    mixer_sound = audio().play_loop("mixer_new.mp3");
    // Three pictures of 1 second end at 3.0, when the button starts to answer again.
    mix_anim->run(frames("bath_mix_ani_%d.png", 3, 1.0));
    // The resting place is copied once, before the first jolt, so each jump lands on the same
    // point and the layer doesn't drift.
    const auto rattle = [rest = mixer_layer->position()](float degrees) {
        return together(jump_to(1.0, rest, 3, 10), rotate_to(1.0, degrees));
    };
    mixer_layer->run(rattle(3), rattle(-3), rattle(3), rattle(0));
    after(3.0, hint(Hint::tap_mixer_button), stepping(juice_step, JuiceStep::stop_mixer));
}

void BabyBathView::stop_mixer() {
    mixer_layer->set_rotation(0);
    accept_tap();
    // juice_step stays at stop_mixer for another second. With the button used and no longer held,
    // a further tap in that time does nothing.
    mixer_button->set_opacity(Opacity::used);
    run([this] {
        audio().stop(mixer_sound);
        success_sparkle("newParticles_1.plist", {516.507019, 348.000305}, 0.5f);
    });
    praise_after(0.5);
    mixer_cover->run(move_to(1.0, cover_home));
    glass->run(arriving(slide_in(1.0)));
    after(1.0, hint(Hint::jar_to_glass), stepping(juice_step, JuiceStep::jar));
}

// The pouring and the filling of the glass both end at 3.0, the pop-up closes from 4.0 to 4.5, and
// the babies drink from 5.0 to 8.0. At 10.0 the swimming game opens with the boy's shorts.
void BabyBathView::pour_juice() {
    for (Sprite* carried : {jar_front, jar_back, mix_anim}) carried->set_visible(false);
    pour_jar->set_visible(true);
    juice_sound.resume();
    pour_jar->run(frames("bath_jar_ani_%d.png", 4, 0.5), with_sound("panel_come.mp3", slide_out(1.0)), hide());
    glass->run(frames("bath_glass_%d.png", 3, 1.0));

    after(3.0, juice_sound.stopping(), [this] { success_sparkle("newParticles_3.plist", glass->position()); });
    praise_after(3.0);
    popup_layer->after(4.0, with_sound("pop_up_close.mp3", scale_to(0.5, 0)));
    glass->after(4.0, with_sound("pop_up_close.mp3", scale_to(0.5, 0)));
    drink_juice();

    bring_tray_with(boy.shorts, 9.0);
    after(10.0, hint(boy.shorts.hint), stepping(swim_step, SwimStep::boy_shorts));
}

/// The wishes turn into glasses behind the pop-up, and the babies drink once it has closed.
void BabyBathView::drink_juice() {
    // The sound's id is stored only when the loop starts, so the action that stops it must read
    // the member later and not copy it now.
    after(5.0, [this] { sucking_sound = audio().play_loop("baby_suck_milk.mp3"); });
    after(8.0, [this] { audio().stop(sucking_sound); });
    for (const Baby* baby : {&girl, &boy}) {
        baby->thinking->set_visible(false);
        baby->juice_wish->set_visible(false);
        baby->juice_glass->set_visible(true);
        baby->juice_glass->after(5.0, frames("juice_ani_%d.png", 3, 1.0), leaving_by(baby->away));
    }
}

} // namespace cuddleton
