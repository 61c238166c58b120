// Everything in the bathroom, from the back of the picture to the front.
#include "activities/bath/baby_bath_view.h"

namespace cuddleton {

namespace {

/// Above a baby who has climbed out of the pool.
constexpr int washing_z = 3;

// These points are for the girl; the boy's wash_offset of 350 would take the first from x = 338 to
// 688. The rubbing compares its counts with the size of `bubbles`, so the number of points may
// change freely.
constexpr Point bubble_points[] = {
    {338.028137, 177.600235}, {298.366119, 85.200218},  {318.197083, 122.400177}, {356.957672, 110.400169},
    {393.014069, 112.800186}, {419.154907, 82.800163},  {387.605591, 159.600220}, {352.450684, 162.000229},
    {329.014038, 158.400192}, {332.619629, 188.400192}, {332.619629, 217.200272}, {375.887268, 216.000259},
    {414.647858, 195.600220}, {285.746399, 204.000244},
};

/// Four on the head, then three on the body.
constexpr Point drop_points[] = {
    {328.112610, 397.200287}, {371.380219, 392.400299}, {406.535187, 375.600311}, {360.563324, 334.800262},
    {331.718262, 207.600235}, {355.154877, 150.000229}, {388.506989, 202.800217},
};

} // namespace

// Sprites are added from back to front, so the order of these calls matters to the picture.
// introduce() comes last because it puts timers on sprites that the calls before it create.
BabyBathView::BabyBathView() : NurseryActivity(4) {
    background = add_sprite("bath_bg.png", {512, 384});
    add_bathers();
    add_wishes();
    add_mixer();
    water_splash = add_hidden_sprite("bath_water_splash.png", {493.971832, 94.800171});
    floor_water = add_hidden_sprite("bath_waterOnFloor.png", {471.436615, 57.600170});
    tray = add_parked("bath_tray.png", {125, 100});
    add_swimming_gear();
    add_mop_and_toys();
    add_washing_things();

    add_hint_hand({248.788635, 230.400208});
    // It starts over the jar, as the target of the bowl and the cover; from the mop on it goes with the tools.
    finger_probe = add_probe({511.098602, 546.000366}, 1.5f, 10);
    add_level_and_more_buttons({70, 470}, {70, 360}, 3);
    add_next_button({965, 470}, 3);
    next_button->run(pulse(0.5, 0.7f, 0.8f));
    add_icon_ad({942, 93});

    preload_the_rest();
    introduce();
}

// The sprite starts one slide to the left of its home, and the home is returned with it. The tray,
// with its home at x = 125, starts at -375, and a slide_in() adds 500 and brings it home. Moves
// are relative, so each slide in has to be balanced by a slide out before the next one.
BabyBathView::Item BabyBathView::add_parked(const std::string& picture, Point home, int z_order) {
    return {add_sprite(picture, home - slide, z_order), home};
}

void BabyBathView::add_bathers() {
    // Assigning a whole Baby sets every member not named here back to its default, the sprite
    // pointers included. So this must run before any code that fills in the skeleton, the wishes,
    // the gear or the dry shorts.
    girl = {.on_floor = {350, 0},
            .in_pool = {350, 175},
            .away = {-500, 0},
            .wash_offset = {0, 0},
            .normal_animation = "girl_normal_ani_1",
            .happy_animation = "girl_happy_ani_2",
            .laugh = "laughs-50.mp3",
            .throw_hint = Hint::toy_to_girl,
            .gear_off_hint = Hint::tap_girl_again,
            .body_hint = Hint::wash_girls_body,
            .head_hint = Hint::wash_girls_head,
            .dry_shorts_hint = Hint::dry_shorts_to_girl};
    boy = {.on_floor = {690, 0},
           .in_pool = {690, 180},
           .away = {500, 0},
           .wash_offset = {350, 0},
           .normal_animation = "boy_normal_ani_1",
           .happy_animation = "boy_happy_ani_2",
           .laugh = "laughs-08.mp3",
           .throw_hint = Hint::toy_to_boy,
           .gear_off_hint = Hint::tap_boy_again,
           .body_hint = Hint::wash_boys_body,
           .head_hint = Hint::wash_boys_head,
           .dry_shorts_hint = Hint::dry_shorts_to_boy};

    // Each has a sheet of water, so that the girl can be in the pool while the boy still stands in front of it.
    for (Baby* baby : {&girl, &boy}) {
        // The loop adds the girl, her water, the boy and his water, in that order. Handling the
        // boy first would put the girl's water in front of him.
        baby->skeleton = add_skeleton("bath_boy&girl", baby->normal_animation, baby->on_floor, 0.8f);
        baby->pool_water = add_hidden_sprite("bath_pool_water.png", {512, 235});
        baby->pool_water->set_scale(1, 1.2f);
    }
}

void BabyBathView::add_wishes() {
    girl.thinking = add_sprite("eat_thinking_popup.png", {211.830872, 541.200378});
    girl.thinking->set_flipped_x(true);
    boy.thinking = add_sprite("eat_thinking_popup.png", {850, 541.200378});
    girl.juice_wish = add_sprite("t_juice.png", {211.830872, 541.200378});
    boy.juice_wish = add_sprite("t_juice.png", {870, 541.200378});
    // The wishes start at no size because introduce() opens them by scaling them to 1. The glasses
    // below are full size but hidden, since drink_juice() simply swaps them in.
    for (Sprite* wish : {girl.thinking, boy.thinking, girl.juice_wish, boy.juice_wish}) wish->set_scale(0);

    girl.juice_glass = add_hidden_sprite("juice_ani_1.png", {363.267548, 199.200272});
    boy.juice_glass = add_hidden_sprite("juice_ani_1.png", {700.394409, 204.000244});
}

void BabyBathView::add_swimming_gear() {
    // Each row holds a reference to the Gear it describes, so the loops below write straight into
    // the two babies, although the table itself is const.
    const struct {
        Gear& gear;
        SwimStep step;
        Hint hint;
        const char* particles;
        const char* thumb;
        Point home;
        const char* worn;
        Point worn_at;
    } rows[] = {
        // clang-format off
        {girl.shorts, SwimStep::girl_shorts, Hint::gear_to_girls_body, "newParticles_4.plist",
         "bath_gil_swime_shots.png", {121.689987, 110.400169}, "bath_gil_swime_shots.png", {358.760498, 117.600204}},
        {boy.shorts, SwimStep::boy_shorts, Hint::gear_to_boys_body, "newParticles_1.plist",
         "bath_boy_swim_shots.png", {121.689987, 110.400169}, "bath_boy_swim_shots.png", {699.493042, 111.600197}},
        {girl.ring, SwimStep::girl_ring, Hint::gear_to_girls_body, "newParticles_4.plist",
         "bath_girl_ring_thmb.png", {108.168854, 140.400177}, "bath_girl_ring_use.png", {347.042175, 168.000214}},
        {boy.ring, SwimStep::boy_ring, Hint::gear_to_boys_body, "newParticles_1.plist",
         "bath_boy_ring_thmb.png", {112.675880, 139.200241}, "bath_boy_ring_use.png", {682.366333, 177.600235}},
        {girl.goggles, SwimStep::girl_goggles, Hint::gear_to_girls_head, "newParticles_2_.plist",
         "bath_girl_goggles.png", {125.295639, 114.000214}, "bath_girl_goggles.png", {357.859100, 308.400299}},
        {boy.goggles, SwimStep::boy_goggles, Hint::gear_to_boys_head, "newParticles_1.plist",
         "bath_boy_goggles.png", {124.394188, 118.800194}, "bath_boy_goggles.png", {708.507080, 301.200256}},
        // clang-format on
    };
    // This replaces the whole Gear and leaves `worn` null, so the worn sprites need a second loop
    // after it. Two loops also put every worn piece later in the drawing order than the pieces for
    // the tray.
    for (const auto& row : rows) row.gear = {add_parked(row.thumb, row.home), {}, row.step, row.particles, row.hint};
    for (const auto& row : rows) row.gear.worn = add_hidden_sprite(row.worn, row.worn_at);
}

void BabyBathView::add_mop_and_toys() {
    mop = add_parked("bath_mop.png", {140.619553, 152.400177});
    // The values fill the Item, the pool point, the girl's animation and the boy's, in the order
    // in which Toy declares them. The floating sprite is still null and the step is not_yet.
    ball = {add_parked("bath_ball.png", {121.689987, 124.800179}),
            {521.014099, 220.800217},
            "girl_ball_catch_ani_3",
            "boy_ball_catch_ani_3"};
    disk = {add_parked("bath_flying_disk_thmb.png", {131.605499, 98.400154}),
            {521.915466, 198.000244},
            "girl_flying_disk_catch_ani_4",
            "boy_flying_disk__catch_ani_4"};
    // The floating toy borrows its picture from the one on the tray, so the thumbs have to exist
    // first.
    for (Toy* toy : {&ball, &disk}) toy->in_pool = add_hidden_sprite(toy->thumb->picture(), toy->pool_point);
    girl.catch_box = add_probe({355.154877, 356.400299});
    boy.catch_box = add_probe({699.493042, 366.000305});
}

void BabyBathView::add_washing_things() {
    const auto add_clear = [this](const char* picture, Point at) {
        Sprite* sprite = add_sprite(picture, at, washing_z);
        // These sprites are visible but cleared, because their opacity is what the rubbing changes
        // and measures. The rubbing tests for exact values in steps of 5, so the starting opacity
        // has to lie on one of those steps.
        sprite->set_opacity(Opacity::cleared);
        return sprite;
    };

    soap = {add_parked("bath_soap_thmb.png", {121.689987, 114.000214}, washing_z)};
    for (const Point at : bubble_points) {
        Sprite* bubble = bubbles.emplace_back(add_clear("bath_bubble_circle.png", at));
        bubble->set_scale(0.7f);
        bubble->run(pulse(0.5, 0.6f, 0.7f));
    }
    // This picture isn't hidden like those of the shower and the towel. It waits off the screen at
    // the parked place of the soap, at about x = -378.
    soap.in_use = add_sprite("bath_soap_use.png", soap.home - slide, washing_z);

    // The order of the points matters here: towel_dry() looks only at the first five drops.
    for (const Point at : drop_points) drops.push_back(add_clear("bath_drop.png", at));
    // The loop variable is a reference to the pointer, so the assignment fills the array. All
    // three drops wait at one point with no size, and pour_shampoo() lets them grow one after
    // another.
    for (Sprite*& drop : shampoo_drops) {
        drop = add_sprite("bv_tub_clean_bottle_drop.png", shampoo_drop_point, washing_z);
        drop->set_scale(0);
    }
    hair_foam = add_clear("bath_shampoo_on_hair.png", hair_foam_point);

    shower = {add_parked("bath_shower_thmb.png", {137.915359, 105.600189}, washing_z)};
    shower.in_use = add_hidden_sprite("bath_shower_use.png", {261.408356, 135.600220}, washing_z);
    // The sprite's position now means a point near its left edge and four fifths of the way up, so
    // that point is what follows the finger in aim().
    shower.in_use->set_anchor({0.1, 0.8});
    shower.in_use->set_scale(1, 1.2f);
    // As a child of the shower picture, the spray moves with it and is hidden with it. Its
    // position is measured inside that picture and not on the screen.
    shower_spray = shower.in_use->add(std::make_unique<Particles>("hand_spa_shower.plist"));
    shower_spray->set_position({31.549095, 402.000336});
    // The spray must not run out while the child is still rinsing; run_shower() and
    // turn_shower_off() only show and hide it.
    shower_spray->set_duration(Particles::endless);
    shower_spray->set_visible(false);

    shampoo = add_parked("bath_shamoo_thmb.png", {121.689987, 172.800201}, washing_z);
    shampoo_in_use = add_hidden_sprite("bath_shamoo_use.png", shampoo_pouring_point, washing_z);
    towel = {add_parked("bath_towel_thmb.png", {118.084366, 108.000206}, washing_z)};
    towel.in_use = add_hidden_sprite("bath_towel_use.png", towel.home, washing_z);
    // The tools are shared by both babies, but each baby has dry shorts of its own.
    girl.dry_shorts = add_parked("bath_girl_shorts.png", {119.887199, 105.600189}, washing_z);
    boy.dry_shorts = add_parked("bath_boy_shorts.png", {118.985741, 104.400162}, washing_z);
}

void BabyBathView::preload_the_rest() {
    // The counts here have to match those given to frames(): three pictures for these patterns and
    // four for the next two. Numbering starts at 1 in both places.
    for (const char* pattern : {"bath_mix_ani_%d.png", "bath_glass_%d.png", "juice_ani_%d.png"}) {
        for (int number = 1; number <= 3; ++number) preload(numbered(pattern, number));
    }
    for (const char* pattern : {"bath_orange_bowl_ani_%d.png", "bath_jar_ani_%d.png"}) {
        for (int number = 1; number <= 4; ++number) preload(numbered(pattern, number));
    }
    preload({"newParticles_1.plist", "newParticles_2_.plist", "newParticles_3.plist", "newParticles_4.plist",
             "success.plist", "hiddenobjectfindgame.plist", "startBlink.plist", "progressDone.plist"});
}

} // namespace cuddleton
