// The toolbar, and the hand that shows what to do next.
#include "activities/feeding/baby_eating_view.h"

#include <algorithm>

namespace cuddleton {

namespace {

// Places the toolbar icons and turns a Hint into something the player sees. Other methods put
// hinting() at the end of a timed sequence, and handaction() then moves the hand, hides it, or,
// for two of the values, sets a finished dish on the table. The order of the toolbar table fixes
// both the icon positions and the numbers of the tap hints, so the two must be changed together.
constexpr Point first_icon{70, 70};
constexpr int icon_spacing = 127;
constexpr Point above_icon{0, 100};

} // namespace

void BabyEatingView::add_toolbar() {
    // Icons run from x 70 in steps of 127, so the eighth stands at 959.
    for (int place = 0; const auto& [wish, picture] : toolbar) {
        icon[wish] = add_sprite(picture, first_icon + Point{icon_spacing * place++, 0});
    }
}

void BabyEatingView::press_icon(Wish wish) {
    handaction(Hint::stop);
    click();
    icon[wish]->run(skew_by(0.5, 0, 360));
}

/// The tap hints are numbered along the toolbar, from 1.
BabyEatingView::Hint BabyEatingView::tap_hint(Wish wish) {
    // Wish has another order than the toolbar, so a plain cast would not do. Milk is at index 3,
    // which gives 4, tap_milk.
    return static_cast<Hint>(std::ranges::find(toolbar, wish, &Tile::wish) - toolbar.begin() + 1);
}

void BabyEatingView::handaction(Hint hint) {
    const auto drag = [this](Point from, Point to) { show_drag_hint(from, to, hand_upright); };
    switch (hint) {
    case Hint::tap_bib:
    case Hint::tap_apple:
    case Hint::tap_tissue:
    case Hint::tap_milk:
    case Hint::tap_juice:
    case Hint::tap_cake:
    case Hint::tap_cookie:
    case Hint::tap_fruit:
        // The way back from tap_hint: tap_juice is 5, so toolbar[4] is juice, and the hand points
        // at x 578, y 170.
        return show_tap_hint(icon[toolbar[static_cast<std::size_t>(hint) - 1].wish]->position() + above_icon);
    case Hint::bib_to_girl: return drag({312.788666, 200.400208}, {311.887268, 338.400299});
    case Hint::bib_to_boy: return drag({726.535278, 204.000244}, {723.831116, 342.000336});
    case Hint::tissue_to_girl: return drag({514.704224, 218.400223}, {312.788666, 391.200287});
    case Hint::tissue_to_boy: return drag({523.718323, 224.400208}, {722.028259, 379.200287});
    case Hint::juice_to_girl:
    case Hint::cake_to_girl:
    case Hint::food_to_girl: return drag({304.675995, 201.600235}, {319.999939, 396.000336});
    case Hint::juice_to_boy:
    case Hint::cake_to_boy:
    case Hint::food_to_boy: return drag({741.859253, 213.600235}, {731.042358, 399.600372});
    case Hint::knife_to_apple: return drag({692.281799, 261.600250}, {365.070374, 322.800262});
    case Hint::apple_to_bowl: return drag({359.661896, 298.800262}, {676.957825, 306.000305});
    // Serves the jug and the powder box alike, since both wait at the same place.
    case Hint::pour_into_bottle: return drag({737.352234, 303.600281}, {472.338013, 393.600342});
    case Hint::cap_to_bottle: return drag({280.337952, 237.600266}, {455.211243, 396.000336});
    case Hint::stop: return hide_hint();
    // Not a hand movement but a step of the game, put here so that a sequence can end with it like
    // any hint.
    case Hint::serve_apple: return serve_apple();
    case Hint::serve_milk: return serve_milk();
    }
}

Action BabyEatingView::hinting(Hint hint) {
    return [this, hint] { handaction(hint); };
}

/// Once the pop-up is out of the way, what was made in it glints on the table.
void BabyEatingView::point_out_serving(Point spot, const Baby& baby) {
    after(1.0, sparkling("startBlink.plist", spot), hinting(baby.seat.food_hint));
}

} // namespace cuddleton
