// Before the meal: a bib for the girl, and then one for the boy.
#include "activities/feeding/baby_eating_view.h"

namespace cuddleton {

// Takes the two bibs from their parking places to the babies' chests. A tap on the icon slides
// both in together, but bib_step lets only one be picked at a time. Dropping a bib on its hidden
// worn twin swaps the two pictures and, two seconds later, opens the next turn.
void BabyEatingView::add_bibs() {
    for (Baby* baby : {&girl, &boy}) {
        baby->bib = add_sprite(baby->seat.bib_picture, baby->seat.bib_home + baby->seat.bib_parking_offset);
    }
}

void BabyEatingView::tap_bib_icon() {
    if (bib_step != BibStep::tap_icon || !touched(icon[Wish::bib])) return;
    press_icon(Wish::bib);
    bib_step = BibStep::sliding_in;
    boy.bib->run(arriving(move_to(1.0, boy.seat.bib_home)));
    girl.bib->run(move_to(1.0, girl.seat.bib_home));
    // One second is also the length of the slide, so the girl's bib can be picked only once it
    // lies in place.
    after(1.0, stepping(bib_step, BibStep::bib_for_girl), hinting(Hint::bib_to_girl));
}

void BabyEatingView::pick_bib(Baby& baby, BibStep turn) {
    if (bib_step == turn && touched_while_ready(baby.bib)) pick_up(baby.bib);
}

void BabyEatingView::drag_bib(Baby& baby) {
    if (!is_held(baby.bib) || !carried_to(baby.bib, baby.bib_worn)) return;
    baby.bib->set_opacity(Opacity::used);
    baby.bib->set_visible(false);
    baby.bib_worn->set_visible(true);
    success_sparkle("newParticles_1.plist", baby.seat.chest, 0.7f);
    after(0.5, feeling(baby.seat.who, Mood::clapping));
    praise_after(1.0);
    after(1.5, feeling(baby.seat.who, Mood::normal));

    if (baby.seat.who == Who::girl) {
        bib_step = BibStep::girl_claps;
        after(2.0, stepping(bib_step, BibStep::bib_for_boy), hinting(Hint::bib_to_boy));
    } else {
        // Leaving bib_for_boy at once closes the turn; popupcloseAll follows when the clapping is
        // over.
        bib_step = BibStep::boy_claps;
        after(2.0, stepping(bib_step, BibStep::over));
        schedule_once(&BabyEatingView::popupcloseAll, 2.0);
    }
}

void BabyEatingView::release_bib(Baby& baby) {
    if (is_held(baby.bib)) glide_home(baby.bib, baby.bib, baby.seat.bib_home, hinting(baby.seat.bib_hint));
}

} // namespace cuddleton
