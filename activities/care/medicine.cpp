// What the babies swallow: a spoonful of syrup, and at the very end a capsule and a glass of water.
#include "activities/care/babycare_view.h"

namespace cuddleton {

namespace {

/// Far enough to take something from the girl's mouth off the screen.
constexpr Point across_the_room{1000, 0};

} // namespace

// Runs the pour from the moment the bottle touches the spoon. `on_touch_moved` has already
// advanced `syrup_step` once, which ends the bottle's turn; the second advance comes at 4.0, when
// the pouring is over.
void BabycareView::pour_syrup(const Patient& baby) {
    syrup_thumb->set_visible(false);
    // The drag left the marker at the spoon. It is parked while hidden, so that it can show itself
    // again out of the way and be ready to come in for the boy.
    syrup_thumb->set_position(syrup_home + parking);
    syrup_thumb->after(1.0, show());

    syrup_use->set_visible(true);
    syrup_use->run(animate({"care_syrup_use_1.png", "care_syrup_use_2.png", "care_syrup_use_3.png"}, 1.0), delay(0.5),
                   sliding_out());
    spoon_syrup->run(scale_to(3.0, 1));

    after(3.0, syrup_loop.stopping(), sparkling("newParticles_1.plist", {687.774719, 187.200256}, 0.5f),
          hinting(baby.choose(Hint::spoon_to_girl, Hint::spoon_to_boy)));
    praise_after(4.0);
    after(4.0, advancing(syrup_step));
}

void BabycareView::feed_syrup(const Patient& baby) {
    spoon->set_position(baby.choose<Point>({480.450714, 446.40036}, {871.66217, 446.40036}));
    spoon_syrup->run(scale_to(3.0, 0));

    const Point lips = baby.choose<Point>({434.478882, 482.40033}, {823.887451, 480.000366});
    after(3.0, feeling(baby.who, Mood::normal), spoon_loop.stopping(), sparkling("newParticles_2_.plist", lips, 0.5f));
    // The slide takes from 3.5 to 4.0; only then is the spoon parked and made ready, so that it
    // can come back at 5.0 for the boy without being seen to jump.
    spoon->after(3.5, sliding_out(across_the_room), place(spoon_home + parking),
                 [this] { spoon->set_opacity(Opacity::ready); });
    syrup_use->after(4.0, hide(), place(pouring_place));
    praise_after(4.0);

    if (baby.is_girl()) {
        after(4.0, [this] { syrup_thumb->set_opacity(Opacity::ready); });
        // The hint runs on the bottle itself and not on the activity, so the `stop_actions` in
        // `take` calls it off if the child catches the bottle before 5.5.
        syrup_thumb->after(5.0, arriving(move_to(0.5, syrup_home)), hinting(Hint::syrup_to_spoon));
        spoon->after(5.0, move_to(0.5, spoon_home));
        after(5.0, advancing(syrup_step));
    } else {
        bring_in_after(5.0, antiseptic_thumb, {cotton_thumb});
        offer_after(5.5, cotton_step, Hint::cotton_to_antiseptic);
    }
}

void BabycareView::give_capsule(const Patient& baby) {
    baby.capsule_thumb->set_visible(false);
    baby.capsule->set_visible(true);
    baby.capsule->run(scale_to(1.0, 0));

    after(1.0, feeling(baby.who, Mood::normal), capsule_loop.stopping(),
          sparkling("newParticles_1.plist", baby.capsule->position(), 0.7f));
    praise_after(1.0);

    if (baby.is_girl()) {
        after(1.0, advancing(capsule_step), hinting(Hint::capsule_to_boy));
    } else {
        // Both capsules are hidden by now, so the plate can go.
        capsule_plate->set_position(capsule_plate->position() + parking);
        bring_in_after(1.0, girl.water_thumb);
        offer_after(2.0, water_step, Hint::water_to_girl);
    }
}

void BabycareView::give_water(const Patient& baby) {
    baby.water_thumb->set_visible(false);
    baby.water->set_visible(true);
    baby.water->run(animate({"care_water_use_1.png", "care_water_use_2.png", "care_water_use_3.png"}, 1.0),
                    returning_to(0.5, baby.water->position() + across_the_room));

    after(3.0, feeling(baby.who, Mood::normal), water_loop.stopping(),
          sparkling("newParticles_3.plist", baby.mouth_box->position(), 0.7f));
    praise_after(3.5);

    if (baby.is_girl()) {
        // The glass slides from 3.0 to 4.0 and is in place just as its step opens and the hint
        // appears.
        boy.water_thumb->after(3.0, arriving(sliding_in(1.0)));
        after(4.0, advancing(water_step), hinting(Hint::water_to_boy));
    } else {
        // No tool follows the boy's glass, so the step word stays where the drop left it, and the
        // finale is reached through `handaction` like a hint.
        after(4.0, hinting(Hint::finale));
    }
}

} // namespace cuddleton
