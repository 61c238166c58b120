// What the hand shows at each step.
#include "activities/care/babycare_view.h"

namespace cuddleton {

// Turns a hint into one of the hand's motions. Taps, hiding and the finale have their own cases;
// the rest are looked up in `drags`, where the row with the same hint gives the start, the end and
// the angle. `Hint::thermometer_to_girl`, for one, finds the first row and sends the hand from x
// 835.6 to x 471.4, upright.
void BabycareView::handaction(Hint hint) {
    struct Drag {
        Hint hint;
        Point from;
        Point to;
        // A tap hint leaves the hand turned to `hand_down`, so each drag passes an angle of its
        // own; a row that gives none sets the hand upright again.
        float angle = hand_upright;
    };
    static constexpr Drag drags[]{
        {Hint::thermometer_to_girl, {835.605835, 158.400192}, {471.436615, 494.40036}},
        {Hint::thermometer_to_boy, {841.915649, 150.000229}, {821.183228, 482.40033}},
        {Hint::stethoscope_to_girl, {820.281799, 147.600204}, {445.295776, 373.200287}},
        {Hint::stethoscope_to_boy, {820.281799, 147.600204}, {832.901611, 367.200287}},
        {Hint::syrup_to_spoon, {955.493164, 302.400299}, {677.859253, 204.000244}, hand_down},
        {Hint::spoon_to_girl, {689.577515, 177.600235}, {427.267548, 483.600403}},
        {Hint::spoon_to_boy, {689.577515, 177.600235}, {824.788879, 483.600403}},
        {Hint::cotton_to_antiseptic, {704.901489, 168.000214}, {941.070557, 283.200256}, hand_down},
        {Hint::cotton_to_girl, {935.66217, 177.600235}, {327.211182, 391.200287}},
        {Hint::cotton_to_boy, {935.66217, 177.600235}, {889.690247, 620.400391}},
        {Hint::xray_to_girl, {839.211426, 195.60022}, {331.718262, 394.800323}},
        {Hint::xray_to_boy, {846.422607, 193.200272}, {886.986023, 616.800415}},
        {Hint::bandage_to_girl, {762.591675, 160.800201}, {329.014038, 400.800323}},
        {Hint::bandage_to_boy, {872.563538, 154.800201}, {883.380432, 621.600403}},
        {Hint::capsule_to_girl, {843.718445, 196.800217}, {438.084503, 487.200348}},
        {Hint::capsule_to_boy, {847.324036, 156.000229}, {822.986023, 484.800354}},
        {Hint::water_to_girl, {843.718445, 196.800217}, {438.084503, 487.200348}},
        {Hint::water_to_boy, {847.324036, 156.000229}, {822.986023, 484.800354}},
    };

    switch (hint) {
    case Hint::take_injection: return show_tap_hint({843.718445, 214.800232});
    case Hint::girls_injection_spot: return show_tap_hint({514.704224, 424.800354 + 50});
    case Hint::boys_injection_spot: return show_tap_hint({899.605835, 417.600342 + 50});
    case Hint::none: return hide_hint();
    case Hint::finale: return finale();
    // A hint with neither a case nor a row passes through here without effect, and the hand goes
    // on with what it was doing. A new drag hint therefore needs its row in `drags`.
    default:
        for (const Drag& drag : drags) {
            if (drag.hint == hint) show_drag_hint(drag.from, drag.to, drag.angle);
        }
    }
}

} // namespace cuddleton
