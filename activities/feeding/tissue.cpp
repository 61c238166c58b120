// Milk and apple leave a messy mouth, which is wiped with a tissue.
#include "activities/feeding/baby_eating_view.h"

namespace cuddleton {

namespace {

// Runs the wiping of one baby's mouth as a chain of tissue_step values: tap_icon, sliding_in,
// wipe, clean. The icon brings in the box, a touch on the box puts the paper under the finger, and
// moves over the dirt fade it until finish_wiping ends the chain. asker[Wish::tissue] names the
// baby throughout, so it has to be set before tap_icon is reached. The finger drags tissue_paper,
// but it is tissue_box that counts as held.
constexpr Point tissue_home{515, 220};
/// Every move over the mouth takes one from the dirt's opacity, down to this.
constexpr int clean_enough = 40;

} // namespace

void BabyEatingView::add_tissues() {
    tissue_box = add_sprite("tissue_box.png", tissue_home + parked);
    tissue_paper = add_hidden_sprite("tissue_paper.png", tissue_home);
    tissue_probe = add_probe({523, 563}, 1.5f);
}

void BabyEatingView::tap_tissue_icon() {
    if (tissue_step != TissueStep::tap_icon || !touched(icon[Wish::tissue])) return;
    press_icon(Wish::tissue);
    tissue_step = TissueStep::sliding_in;
    tissue_box->set_opacity(Opacity::ready);
    // The delay equals the length of the slide below, so the box cannot be picked up before it has
    // arrived.
    after(1.0, stepping(tissue_step, TissueStep::wipe), hinting(asker[Wish::tissue]->seat.tissue_hint));
    tissue_box->run(arriving(move_to(1.0, tissue_home)));
}

void BabyEatingView::pick_tissue() {
    if (tissue_step != TissueStep::wipe || !touched_while_ready(tissue_box)) return;
    pick_up_with_loop(tissue_box, towel_sound, "towel.mp3");
    tissue_paper->set_position(touch_point);
    tissue_paper->set_visible(true);
    set_mood(asker[Wish::tissue]->seat.who, Mood::crying);
}

void BabyEatingView::drag_tissue() {
    if (!is_held(tissue_box)) return;
    Baby& baby = *asker[Wish::tissue];
    Sprite* dirt = baby.mouth_dirt;
    tissue_paper->set_position(touch_point);
    if (carried_to(tissue_probe, dirt) && dirt->opacity() > clean_enough) {
        towel_sound.resume();
        dirt->set_opacity(dirt->opacity() - 1);
    }
    // Tested after the fade, so the move that reaches the limit also finishes: dirt at 42 goes to
    // 41, then to 40, and that second move calls finish_wiping.
    if (dirt->opacity() == clean_enough) finish_wiping(baby);
}

void BabyEatingView::finish_wiping(Baby& baby) {
    baby.mouth_dirt->set_opacity(Opacity::cleared);
    towel_sound.stop();
    tissue_step = TissueStep::clean;
    tissue_box->set_opacity(Opacity::used);
    praise_after(0.5);
    Girl_SpineChange(Mood::normal);
    Boy_SpineChange(Mood::normal);
    schedule_once(baby.seat.after_turn, 2.0);
    // The paper needs 0.5 seconds to get home and is hidden there; the box leaves a second later.
    tissue_paper->run(returning_to(0.5, tissue_home), hide());
    tissue_box->after(1.5, returning_to(0.5, tissue_home + parked));
    after(0.5, sparkling("newParticles_1.plist", baby.seat.mouth));
}

void BabyEatingView::release_tissue() {
    if (!is_held(tissue_box)) return;
    const Seat& seat = asker[Wish::tissue]->seat;
    set_mood(seat.who, Mood::normal);
    towel_sound.stop();
    glide_home(tissue_box, tissue_paper, tissue_home, hinting(seat.tissue_hint));
}

} // namespace cuddleton
