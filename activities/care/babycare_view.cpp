// The care room: everything is put in its place at once, in drawing order, and the thermometer comes in.
#include "activities/care/babycare_view.h"

namespace cuddleton {

// Builds the whole room up front, so that later stages only move, show or hide sprites. The order
// of the calls is the drawing order: babies first, then the table, then the tools on it. Most
// tools get two pictures, a thumb parked off the table and a hidden one for use. Once the sprites
// exist the tool list is built, and the thermometer's turn starts the chain in which each tool
// brings in the next.
BabycareView::BabycareView() : NurseryActivity(3) {
    background = add_sprite("care_bg.png", screen_centre);
    add_patients();
    table = add_sprite("care_table.png", {803.15509, 100.800179});
    add_instruments();
    add_syrup_and_cotton();
    add_xray_and_bandages();
    add_capsules_and_water();

    add_hint_hand({248.788635, 230.400208});
    chest_box = add_probe({523, 563});
    // Reads the place of the girl's blood, so add_patients must have run by now.
    wound_circle = add_hidden_sprite("vorn_circle.png", girl.blood->position());
    wound_circle->run(pulse(0.5, 0.9f, 1));

    add_level_and_more_buttons({75, 600}, {75, 490}, 3);
    add_next_button({195, 600}, 3);
    next_button->run(pulse(0.5, 0.8f, 0.7f));
    add_icon_ad({90, 322});

    preload({"newParticles_1.plist", "newParticles_2_.plist", "newParticles_3.plist", "newParticles_4.plist",
             "hiddenobjectfindgame.plist"});
    // A Tool holds plain sprite pointers, so the list has to be made after the sprites.
    tools = list_tools();
    bring_in_after(0.5, thermometer_thumb);
    // The thermometer sets off at 0.5 seconds and its turn opens at 1, leaving half a second for
    // the slide.
    offer_after(1.0, thermometer_step, Hint::thermometer_to_girl);
}

Sprite* BabycareView::add_parked_sprite(const std::string& picture, Point home) {
    // Parking adds 500 to x: the thermometer, at home at 835.6, waits at 1335.6.
    return add_sprite(picture, home + parking);
}

void BabycareView::add_patients() {
    add_babies({429.070404, 153.600204}, {817.577515, 153.600204});
    // Each mouth box lies about 6.3 to the right of its baby's point and 331.2 above it. Move a
    // baby and its box must move too.
    girl.mouth_box = add_probe({435.380249, 484.800354});
    boy.mouth_box = add_probe({823.887451, 484.800354});
    girl.injury = add_sprite("care_injury_2.png", {325.408356, 396.000336});
    // Blood and injury nearly coincide, and the bandage places in the header lie within five
    // points of the injuries. All three belong together if a wound is moved.
    girl.blood = add_hidden_sprite("care_blood.png", {323.60556, 399.600372});
    boy.injury = add_sprite("care_injury_2.png", {887.887512, 619.200378});
    boy.blood = add_hidden_sprite("care_blood.png", {886.084717, 622.800415});
}

void BabycareView::add_instruments() {
    thermometer_thumb = add_parked_sprite("care_thermometer-_thmb.png", instrument_home);
    thermometer_use = add_hidden_sprite("care_thermometer_use.png", instrument_home);

    stethoscope_thumb = add_parked_sprite("care_stethscop_thmb.png", instrument_home);
    stethoscope_use = add_hidden_sprite("care_stethscop_use.png", instrument_home);
    // Positions of the stethoscope refer to this point of the picture and not to its middle, and
    // the places in checkup.cpp depend on that.
    stethoscope_use->set_anchor({0.1, 0.8});
    // The monitor waits on the other side from the tools: 154.1 less 500 is about -345.9.
    // show_heartbeat brings it in by the same distance.
    monitor = add_sprite("care_moniter_ani_1.png", monitor_home - parking);
    preload({"care_moniter_ani_2.png", "care_moniter_ani_3.png", "care_moniter_ani_4.png"});

    injection_thumb = add_parked_sprite("care_injection_thmb.png", injection_home);
    injection_use = add_hidden_sprite("care_injection_use_1.png", injection_home);
    preload({"care_injection_use_2.png", "care_injection_use_3.png"});
    indicator = add_hidden_sprite("care_indicator.png", {528.225342, 396.000336});
    // The pulse already runs while the indicator is hidden, so showing it is enough.
    indicator->run(pulse(0.5, 0.9f, 1));
}

void BabycareView::add_syrup_and_cotton() {
    syrup_thumb = add_parked_sprite("care_syrup_thmb.png", syrup_home);
    spoon = add_parked_sprite("care_spoon.png", spoon_home);
    // A child of the spoon, placed relative to it, so the syrup travels along. Scale 0 means an
    // empty spoon.
    spoon_syrup = add_sprite_to(spoon, "care_spoon_syrup.png", {36.957539, 51.600166});
    spoon_syrup->set_scale(0);
    syrup_use = add_hidden_sprite("care_syrup_use_2.png", pouring_place);
    preload({"care_syrup_use_1.png", "care_syrup_use_3.png"});

    // Made before the antiseptic, so that it is drawn behind it.
    cotton_soaked = add_hidden_sprite("care_cotton_2.png", soaking_place);
    antiseptic_thumb = add_parked_sprite("care_dettol_thmb.png", {941.971985, 187.200256});
    cotton_thumb = add_parked_sprite("care_cotton_1.png", cotton_home);
    cotton_thumb->set_scale(0.7f);
    cotton_use = add_hidden_sprite("care_cotton_3.png", {372.281616, 373.200287});
    // The same scale as the thumb, so that the cotton keeps its size when one picture replaces the
    // other.
    cotton_use->set_scale(0.7f);
}

void BabycareView::add_xray_and_bandages() {
    xray_thumb = add_parked_sprite("care_xray_thmb.png", xray_home);
    xray_use = add_hidden_sprite("care_xray_use.png", xray_home);

    boy.bandage_thumb = add_parked_sprite("care_bandage_thmb.png", boy_bandage_home);
    girl.bandage_thumb = add_parked_sprite("care_bandage_thmb.png", girl_bandage_home);
    girl.bandage = add_hidden_sprite("care_bandage_use.png", girl_bandage_place);
    boy.bandage = add_hidden_sprite("care_bandage_use.png", boy_bandage_place);
}

void BabycareView::add_capsules_and_water() {
    capsule_plate = add_parked_sprite("care_capsule_plat.png", {847.324036, 174.000229});
    // The capsules come after the plate so that they lie on top of it.
    girl.capsule_thumb = add_parked_sprite("care_capsule_thmb.png", girl_capsule_home);
    boy.capsule_thumb = add_parked_sprite("care_capsule_thmb.png", boy_capsule_home);
    girl.capsule = add_hidden_sprite("care_capsule_use.png", {435.380249, 477.600372});
    boy.capsule = add_hidden_sprite("care_capsule_use.png", {822.986023, 476.40033});

    girl.water_thumb = add_parked_sprite("care_water_thmb.png", water_home);
    // Both waters share one home, so they would cover each other if brought in together.
    boy.water_thumb = add_parked_sprite("care_water_thmb.png", water_home);
    girl.water = add_hidden_sprite("care_water_use_1.png", {438.084503, 442.800354});
    boy.water = add_hidden_sprite("care_water_use_1.png", {827.493103, 444.000336});
    preload({"care_water_use_2.png", "care_water_use_3.png"});
}

} // namespace cuddleton
