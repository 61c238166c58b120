// The course of the meal: what the babies wish for, and whose turn it is.
#include "activities/feeding/baby_eating_view.h"

namespace cuddleton {

void BabyEatingView::add_bubbles() {
    for (Baby* baby : {&girl, &boy}) {
        const auto add_unseen = [&](const char* picture) {
            Sprite* sprite = add_sprite(picture, baby->seat.bubble);
            sprite->set_scale(0);
            return sprite;
        };
        baby->bubble = add_unseen("eat_thinking_popup.png");
        baby->wish[Wish::bib] = add_unseen(baby->seat.bib_wish_picture);
        baby->wish[Wish::apple] = add_unseen("t_apple.png");
        baby->wish[Wish::cake] = add_unseen("t_cake.png");
        baby->wish[Wish::cookie] = add_unseen("t_cookie_.png");
        baby->wish[Wish::juice] = add_unseen("t_juice.png");
        baby->wish[Wish::milk] = add_unseen("t_milk_bottle.png");
        baby->wish[Wish::fruit] = add_unseen("t_mix_fruit.png");
        baby->wish[Wish::tissue] = add_unseen("t_tissue_box.png");
    }
    girl.bubble->set_flipped_x(true);
}

void BabyEatingView::show_wish(Baby& baby, Wish wish) {
    baby.bubble->run(popup_opening());
    baby.wish[wish]->run(scale_to(1.0, 1));
}

/// Empties the corner at once, so that the wish for a tissue can grow there.
void BabyEatingView::drop_wish(Baby& baby, Wish wish) {
    baby.bubble->set_scale(0);
    baby.wish[wish]->set_scale(0);
}

void BabyEatingView::apronthink() {
    show_wish(girl, Wish::bib);
    for (Sprite* silent : {boy.bubble, boy.wish[Wish::bib]}) silent->run(scale_to(1.0, 1));
    after(1.0, stepping(bib_step, BibStep::tap_icon), hinting(Hint::tap_bib));
}

void BabyEatingView::normalthink() {
    const auto girls_draw = static_cast<Wish>(random_number() % food_count);
    const auto boys_draw = static_cast<Wish>(random_number() % food_count);
    if (accept_wish(girl, girls_draw)) open_girls_wish(girls_draw);
    if (accept_wish(boy, boys_draw)) boy_wants = boys_draw;
}

/// Nobody wishes for the same food twice: such a draw is made again.
bool BabyEatingView::accept_wish(Baby& baby, Wish food) {
    if (baby.busy) return false;
    if (baby.asked[food]) {
        constexpr double next_frame = 0.00001;
        schedule_once(&BabyEatingView::normalthink, next_frame);
        return false;
    }
    baby.busy = true;
    baby.asked[food] = true;
    show_wish(baby, food);
    return true;
}

void BabyEatingView::open_girls_wish(Wish food) {
    // What is made in a pop-up can be started at once, since it takes a while to reach the table.
    const bool made_in_popup = food == Wish::apple || food == Wish::milk;
    handaction(Hint::stop);
    after(1.0, [this, food, made_in_popup] {
        asker[food] = &girl;
        if (!made_in_popup) offer(food);
        // A quick child has opened the pop-up already, and its own hints have the hand.
        if (awaits_tap(food)) handaction(tap_hint(food));
    });
    reset(food);
    if (made_in_popup) offer(food);
}

void BabyEatingView::checkboyVariable() {
    handaction(Hint::stop);
    asker[boy_wants] = &boy;
    handaction(tap_hint(boy_wants));
    offer(boy_wants);
    reset(boy_wants);
}

void BabyEatingView::wish_for_tissue(Baby& baby) {
    handaction(Hint::stop);
    show_wish(baby, Wish::tissue);
    after(1.0, [this, &baby] {
        asker[Wish::tissue] = &baby;
        handaction(Hint::tap_tissue);
        tissue_step = TissueStep::tap_icon;
    });
}

void BabyEatingView::popupcloseAll() {
    girl.bubble->run(popup_closing());
    boy.bubble->run(scale_to(0.5, 0));
    for (const Baby* baby : {&boy, &girl}) {
        for (Sprite* picture : baby->wish.rows) picture->run(scale_to(0.5, 0));
    }
    if (round_count == food_count) return finale();

    handaction(Hint::stop);
    girl.busy = boy.busy = false;
    ++round_count;
    normalthink();
}

/// From now on the food's icon answers a tap.
void BabyEatingView::offer(Wish food) {
    switch (food) {
    case Wish::apple: apple_step = AppleStep::tap_icon; break;
    case Wish::milk: milk_step = MilkStep::tap_icon; break;
    case Wish::juice: juice_step = DishStep::tap_icon; break;
    case Wish::cake: cake_step = DishStep::tap_icon; break;
    case Wish::cookie: cookie_step = DishStep::tap_icon; break;
    case Wish::fruit: fruit_step = DishStep::tap_icon; break;
    default: break;
    }
}

bool BabyEatingView::awaits_tap(Wish food) const {
    switch (food) {
    case Wish::apple: return apple_step == AppleStep::tap_icon;
    case Wish::milk: return milk_step == MilkStep::tap_icon;
    case Wish::juice: return juice_step == DishStep::tap_icon;
    case Wish::cake: return cake_step == DishStep::tap_icon;
    case Wish::cookie: return cookie_step == DishStep::tap_icon;
    case Wish::fruit: return fruit_step == DishStep::tap_icon;
    default: return false;
    }
}

/// Each food is served twice, so its things are made as good as new for every wish.
void BabyEatingView::reset(Wish food) {
    switch (food) {
    case Wish::apple: return reset_apple();
    case Wish::milk: return reset_milk();
    case Wish::juice: return reset_juice();
    case Wish::cake: return reset_cake();
    case Wish::cookie: return reset_bowl(cookie_bowl);
    case Wish::fruit: return reset_bowl(fruit_bowl);
    default: return;
    }
}

} // namespace cuddleton
