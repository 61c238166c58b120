// The check-up: the thermometer, the stethoscope with its heart monitor, and the injection.
#include "activities/care/babycare_view.h"

namespace cuddleton {

namespace {

// Each method here plays one tool's treatment on the baby it is given, as a set of actions all
// timed from the moment of the call. The girl's branch brings the thumb back and then advances the
// step for the boy; the boy's branch clears the tool away and offers the next one. That leads from
// thermometer to stethoscope to injection, and on to the syrup. The delays depend on each other,
// so changing one animation means checking the rest.
constexpr Point girl_sparkle{477.74646, 422.40033};
constexpr Point boy_sparkle{826.591675, 422.40033};

/// The stethoscope is set down at `start`, and then tries three more places on the chest, twice over.
struct Sounding {
    Point start;
    std::array<Point, 3> places;
    Point between_rounds;
};
constexpr Sounding girl_sounding{{483.154907, 333.600311},
                                 {{{518.309875, 343.200287}, {485.859161, 303.600281}, {436.281647, 336.000275}}},
                                 {484.957733, 342.000336}};
constexpr Sounding boy_sounding{{867.15509, 332.400299},
                                {{{900.507141, 345.600311}, {876.169128, 298.800262}, {829.295898, 326.400299}}},
                                {873.464905, 338.400299}};

// Takes 3.3 seconds: 0.5 of waiting, three moves of 0.4, one move of 0.4 back to the middle, and
// the three moves again. The loop sound is stopped at 3.5, so longer moves would outlast it.
Action sounding_the_chest(const Sounding& sounding) {
    Action round;
    for (const Point place : sounding.places) round.then(move_to(0.4, place));
    return sequence(delay(0.5), round, move_to(0.4, sounding.between_rounds), round);
}

} // namespace

void BabycareView::take_temperature(const Patient& baby) {
    thermometer_use->set_position(baby.choose<Point>({437.014069, 390.40033}, {826.422607, 390.200317}));
    set_mood(baby.who, Mood::normal);

    after(3.0, thermometer_loop.stopping());
    // The girl's thermometer is home at 4 seconds, just as the step advances. The boy's takes half
    // a second and is home at 3.5, when the thumb is put away.
    thermometer_use->after(3.0, returning_to(baby.choose(1.0, 0.5), instrument_home), hide());
    after(3.0, sparkling("newParticles_1.plist", baby.choose(girl_sparkle, boy_sparkle)));
    praise_after(3.5);

    if (baby.is_girl()) {
        thermometer_thumb->after(3.0, ready_for_boy(Hint::thermometer_to_boy));
        // From the busy value 2 to boys_turn, 3. The boy's branch does not advance, so the tool
        // then stays done.
        after(4.0, advancing(thermometer_step));
    } else {
        thermometer_thumb->after(3.5, put_away());
        // One chest box serves both babies. It is set for the girl before the stethoscope is
        // offered, and listen_to_chest moves it on to the boy.
        chest_box->set_position({432.676056, 372.000305});
        bring_in_after(5.0, stethoscope_thumb);
        offer_after(5.5, stethoscope_step, Hint::stethoscope_to_girl);
    }
}

void BabycareView::listen_to_chest(const Patient& baby) {
    const Sounding sounding = baby.choose(girl_sounding, boy_sounding);
    stethoscope_use->set_position(sounding.start);
    stethoscope_use->run(sounding_the_chest(sounding));
    show_heartbeat();
    set_mood(baby.who, Mood::normal);

    after(3.5, stethoscope_loop.stopping());
    // Again the return ends on time: at 5 seconds for the girl, when the step advances, and at 4.5
    // for the boy, when the thumb is put away.
    stethoscope_use->after(4.0, returning_to(baby.choose(1.0, 0.5), instrument_home), hide());

    if (baby.is_girl()) {
        chest_box->set_position({823.887451, 367.200287});
        stethoscope_thumb->after(4.0, ready_for_boy(Hint::stethoscope_to_boy));
        praise_after(4.0);
        after(4.5, sparkling("newParticles_1.plist", girl_sparkle));
        after(5.0, advancing(stethoscope_step));
    } else {
        after(3.0, sparkling("newParticles_1.plist", boy_sparkle));
        praise_after(3.5);
        stethoscope_thumb->after(4.5, put_away());
        bring_in_after(5.0, injection_thumb);
        offer_after(5.5, injection_step, Hint::take_injection);
    }
}

void BabycareView::show_heartbeat() {
    const Action beat = animate(
        {"care_moniter_ani_1.png", "care_moniter_ani_2.png", "care_moniter_ani_3.png", "care_moniter_ani_4.png"}, 0.25);
    // Lasts 4 seconds: 0.5 to arrive, three beats of four pictures at 0.25 each, and 0.5 to leave.
    // The arrival is a relative move, so the monitor must be back in its parked place before the
    // next call; the boy's turn opens at 5.
    monitor->run(arriving(move_by(0.5, parking)), repeat(3, beat), returning_to(0.5, monitor_home - parking));
}

void BabycareView::give_injection(const Patient& baby) {
    constexpr Point boys_arm{892.394531, 412.800323};
    constexpr Point out_of_sight{2000, 2000};
    handaction(Hint::none);
    indicator->set_visible(false);
    // Moved while hidden. After the girl's injection it waits on the boy's arm, and after his it
    // is put far off the screen.
    indicator->set_position(baby.choose(boys_arm, out_of_sight));
    set_mood(baby.who, Mood::normal);

    injection_use->set_position(baby.choose<Point>({581.408508, 481.200317}, {947.380554, 496.800354}));
    // Five pictures at 0.5 seconds take 2.5, and the way home 1 more, so the syringe is back at
    // 3.5. The boy's thumb is put away then, and the girl's step advances at 4.
    injection_use->run(animate({"care_injection_use_1.png", "care_injection_use_2.png", "care_injection_use_3.png",
                                "care_injection_use_2.png", "care_injection_use_1.png"},
                               0.5),
                       returning_to(1.0, injection_home), hide());

    const Point spot = baby.choose<Point>({527.323914, 392.400299}, {895.098694, 415.200317});
    after(3.0, injection_loop.stopping(), sparkling("hiddenobjectfindgame.plist", spot, 1, "coloring_selected.mp3"));

    if (baby.is_girl()) {
        injection_thumb->after(2.5, ready_for_boy(Hint::take_injection));
        after(4.0, advancing(injection_step));
    } else {
        injection_thumb->after(3.5, put_away());
        // The spoon comes along because the first thing to do with the syrup is to pour it there.
        bring_in_after(5.0, syrup_thumb, {spoon});
        offer_after(5.5, syrup_step, Hint::syrup_to_spoon);
    }
    praise_after(4.0);
}

} // namespace cuddleton
