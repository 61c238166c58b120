// What the hand shows at each step of the bath.
#include "activities/bath/baby_bath_view.h"

namespace cuddleton {

// Each case leaves through its return, so one call shows one thing. accept_tap() calls this
// directly with none, while timed steps wrap it with hint(). The switch has no default, so a new
// Hint without a case here would do nothing at run time.
void BabyBathView::handaction(Hint which) {
    // Until the mop, a drag hint leaves the hand at whatever angle it has.
    const auto drag_as_it_is = [this](Point from, Point to) { show_drag_hint(from, to, std::nullopt); };
    const auto drag = [this](Point from, Point to) { show_drag_hint(from, to, hand_upright); };
    // One start serves both toys: the ball floats at about (521, 221) and the disk at about (522,
    // 198).
    constexpr Point floating_toy{525.521118, 201.600235};
    // One start stands for four things on the tray. Soap, shower, shampoo and towel have their
    // homes within about 52 points of it.
    constexpr Point washing_tool{124.394188, 121.200226};
    constexpr Point dry_shorts{116.281540, 120.000221};

    switch (which) {
    case Hint::bowl_to_jar: return drag_as_it_is({297.464722, 295.200256}, {508.394379, 566.400391});
    case Hint::cover_to_jar: return drag_as_it_is({740.957886, 253.200302}, {512.901428, 552.000366});
    // The button's place is read when the hint is shown. The same hint serves for switching the
    // mixer on and for switching it off.
    case Hint::tap_mixer_button: return show_tap_hint(mixer_button->position() + Point{0, 50});
    case Hint::jar_to_glass: return drag_as_it_is({524.619690, 474.000366}, {310.985809, 320.400299});

    case Hint::gear_to_boys_body: return drag_as_it_is({136.112534, 109.200241}, {698.591675, 112.800186});
    case Hint::gear_to_girls_body: return drag_as_it_is({120.788567, 106.800179}, {354.253448, 135.600220});
    case Hint::gear_to_boys_head: return drag_as_it_is({127.999840, 106.800179}, {695.887390, 314.400299});
    case Hint::gear_to_girls_head: return drag_as_it_is({122.591400, 106.800179}, {351.549225, 307.200256});
    case Hint::tap_girl_to_jump: return show_tap_hint({355.154877, 430.800354});
    case Hint::tap_boy_to_jump: return show_tap_hint({694.986023, 424.800354});

    case Hint::mop_to_puddle: return drag({144.225220, 152.400177}, {519.211243, 93.600182});
    case Hint::toy_to_pool: return drag({117.182953, 106.800179}, {528.225342, 204.000244});
    case Hint::toy_to_girl: return drag(floating_toy, {363.267548, 358.800293});
    case Hint::toy_to_boy: return drag(floating_toy, {707.605713, 448.800323});

    case Hint::tap_girl_in_pool: return show_tap_hint({356.056274, 613.200378});
    case Hint::tap_girl_again: return show_tap_hint({360.563324, 427.200317});
    case Hint::wash_girls_body: return drag(washing_tool, {365.070374, 178.800201});
    case Hint::wash_girls_head: return drag(washing_tool, {361.464722, 416.400330});
    case Hint::dry_shorts_to_girl: return drag(dry_shorts, {361.464722, 108.000206});

    case Hint::tap_boy_in_pool: return show_tap_hint({700, 620});
    case Hint::tap_boy_again: return show_tap_hint({694.084595, 414.000336});
    case Hint::wash_boys_body: return drag(washing_tool, {701.295837, 175.200256});
    case Hint::wash_boys_head: return drag(washing_tool, {687.774719, 421.200317});
    case Hint::dry_shorts_to_boy: return drag(dry_shorts, {697.690186, 112.800186});

    // The ending is a Hint too, so hint() can put it on a timer like any other step.
    case Hint::finale: return finale();
    case Hint::none: return hide_hint();
    }
}

Action BabyBathView::hint(Hint which) {
    // The action holds its own copy of `which` but only a pointer to the view, so the view must
    // still exist when the action runs.
    return [this, which] { handaction(which); };
}

} // namespace cuddleton
