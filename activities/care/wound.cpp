// Seeing to the graze: it is cleaned with soaked cotton, looked at with the X-ray and covered with a bandage.
#include "activities/care/babycare_view.h"

namespace cuddleton {

void BabycareView::soak_cotton(const Patient& baby) {
    cotton_thumb->set_visible(false);
    cotton_thumb->set_position(cotton_home);
    cotton_soaked->set_visible(true);
    // The girl's turn left `cotton_soaked` marked as used and `cotton_use` at `cotton_home`.
    // Without this the boy's cotton could not be picked up, and its drop target would lie in the
    // wrong place.
    if (!baby.is_girl()) {
        cotton_soaked->set_opacity(Opacity::ready);
        cotton_use->set_position({934.760742, 596.400391});
    }
    audio().play("drop.mp3");

    praise_after(0.3);
    after(0.5, sparkling("newParticles_4.plist", antiseptic_thumb->position(), 0.8f),
          hinting(baby.choose(Hint::cotton_to_girl, Hint::cotton_to_boy)), advancing(cotton_step));
}

void BabycareView::dab_wound(const Patient& baby) {
    wound_circle->set_visible(false);
    set_mood(baby.who, Mood::normal);
    cotton_soaked->set_visible(false);
    cotton_soaked->set_position(soaking_place);

    // One rock to and fro, and then it is pressed still.
    cotton_use->set_visible(true);
    // The steps are timed to meet the events below: three turns of 0.5 and a wait of 1.5 stop the
    // sound at 3.0, and the move home ends at 3.5, when `cotton_thumb` is shown in its place.
    cotton_use->run(rotate_to(0.5, 10), rotate_to(0.5, -10), rotate_to(0.5, 10), delay(1.5), cotton_loop.stopping(),
                    with_sound("return_tool.mp3", move_to(0.5, cotton_home)), hide());
    praise_after(2.5);
    after(3.5, sparkling("hiddenobjectfindgame.plist", baby.blood->position()));
    cotton_thumb->after(3.5, show());

    if (baby.is_girl()) {
        after(3.5, [this] { cotton_thumb->set_opacity(Opacity::ready); });
        after(4.0, advancing(cotton_step), hinting(Hint::cotton_to_antiseptic));
    } else {
        antiseptic_thumb->after(4.0, place(antiseptic_thumb->position() + parking));
        cotton_thumb->after(4.0, put_away());
        bring_in_after(5.0, xray_thumb);
        offer_after(5.5, xray_step, Hint::xray_to_girl);
    }
}

void BabycareView::take_xray(const Patient& baby) {
    const auto throb = [](double seconds) { return sequence(scale_to(seconds, 0.9f), scale_to(seconds, 1)); };
    xray_use->set_position(baby.choose<Point>({329.915436, 397.200287}, {882.479065, 624.000427}));
    // Three throbs of one second and a short one of half a second last 3.5 seconds in all, which
    // is when the X-ray is sent home.
    xray_use->run(repeat(3, throb(0.5)), throb(0.25));
    set_mood(baby.who, Mood::normal);

    after(3.0, xray_loop.stopping());
    after(3.5, sparkling("newParticles_1.plist", baby.injury->position(), 0.7f));
    xray_use->after(3.5, returning_to(0.5, xray_home), hide());
    praise_after(4.0);

    if (baby.is_girl()) {
        xray_thumb->after(3.0, ready_for_boy(Hint::xray_to_boy));
        after(4.0, advancing(xray_step));
    } else {
        xray_thumb->after(4.0, put_away());
        bring_in_after(5.0, boy.bandage_thumb, {girl.bandage_thumb});
        offer_after(5.5, bandage_step, Hint::bandage_to_girl);
    }
}

void BabycareView::stick_bandage(const Patient& baby) {
    baby.bandage->run(jump_to(1.0, baby.choose(girl_bandage_place, boy_bandage_place), 10));
    audio().play("put_on_tray_metal.mp3");
    set_mood(baby.who, Mood::normal);

    after(1.0, sparkling("newParticles_3.plist", baby.injury->position(), 0.7f));
    praise_after(1.0);

    if (baby.is_girl()) {
        after(1.0, advancing(bandage_step), hinting(Hint::bandage_to_boy));
    } else {
        // Both capsules come with the plate, so after the girl's turn `give_capsule` has only to
        // open the step and move the hint on for the boy.
        bring_in_after(1.0, capsule_plate, {boy.capsule_thumb, girl.capsule_thumb});
        offer_after(2.0, capsule_step, Hint::capsule_to_girl);
    }
}

} // namespace cuddleton
