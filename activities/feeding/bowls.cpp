// Cookies, fruit and the cut apple come in a bowl, and are fed piece by piece.
#include "activities/feeding/baby_eating_view.h"

#include <algorithm>
#include <utility>

namespace cuddleton {

namespace {

constexpr Point bowl_spot{301.070343, 201.600235}; ///< on the girl's side

} // namespace

void BabyEatingView::add_bowls() {
    cookie_bowl = {Wish::cookie,
                   "newParticles_3.plist",
                   {{"cookie_use.png", {274.028076, 229.200272}}, {"cookie_use.png", {331.718262, 231.600250}}}};
    fruit_bowl = {Wish::fruit,
                  "newParticles_4.plist",
                  {{"fruit_1.png", {286.647797, 243.600266}},
                   {"fruit_2.png", {352.450684, 231.600250}},
                   {"fruit_3.png", {261.408356, 229.200272}},
                   {"fruit_4.png", {298.366119, 220.800217}}}};
    apple_bowl = {Wish::apple,
                  "newParticles_3.plist",
                  {{"apple.png", {259.605530, 226.800217}},
                   {"apple.png", {300, 234.000259}},
                   {"apple.png", {347.042175, 235.200287}}}};

    for (Bowl* bowl : {&cookie_bowl, &fruit_bowl, &apple_bowl}) {
        bowl->back = add_sprite("eat_bowl_back.png", bowl_spot + parked);
        for (Bowl::Piece& piece : bowl->pieces) piece.sprite = add_sprite(piece.picture, piece.spot + parked);
        bowl->front = add_sprite("eat_bowl_front.png", bowl_spot + parked);
    }
}

void BabyEatingView::reset_bowl(Bowl& bowl) {
    for (const Bowl::Piece& piece : bowl.pieces) {
        piece.sprite->set_opacity(Opacity::ready);
        piece.sprite->set_position(piece.spot + parked);
        piece.sprite->set_scale(1);
    }
}

void BabyEatingView::tap_bowl_icon(Bowl& bowl, DishStep& step) {
    if (step != DishStep::tap_icon || !touched(icon[bowl.food])) return;
    const Seat& seat = asker[bowl.food]->seat;
    order_dish(bowl.food, step, seat.food_hint);
    bowl.front->run(arriving(move_to(1.0, bowl_spot + seat.bowl_offset)));
    bowl.back->run(move_to(1.0, bowl_spot + seat.bowl_offset));
    for (const Bowl::Piece& piece : bowl.pieces) piece.sprite->run(move_to(1.0, piece.spot + seat.bowl_offset));
}

/// At once, for a bowl that the closing pop-up uncovers.
void BabyEatingView::put_on_table(Bowl& bowl) {
    const Point offset = asker[bowl.food]->seat.bowl_offset;
    for (Sprite* half : {bowl.back, bowl.front}) half->set_position(bowl_spot + offset);
    for (const Bowl::Piece& piece : bowl.pieces) piece.sprite->set_position(piece.spot + offset);
}

void BabyEatingView::pick_piece(Bowl& bowl) {
    for (const Bowl::Piece& piece : bowl.pieces) {
        if (touched_while_ready(piece.sprite)) return pick_up_with_loop(piece.sprite, eating_sound, "eating.mp3");
    }
}

// Two fingers can hold two pieces; the second waits until the first is eaten.
void BabyEatingView::drag_piece(Bowl& bowl) {
    const auto held = std::ranges::find_if(bowl.pieces, [this](const auto& piece) { return is_held(piece.sprite); });
    if (held == bowl.pieces.end()) return;
    Baby& baby = *asker[bowl.food];
    if (!carried_to(held->sprite, baby.face_box)) return;

    eat_piece(bowl, held->sprite, baby);
    const auto eaten = [](const auto& piece) { return piece.sprite->opacity() == Opacity::used; };
    if (std::ranges::all_of(bowl.pieces, eaten)) finish_bowl(bowl, held->sprite, baby);
}

void BabyEatingView::eat_piece(const Bowl& bowl, Sprite* piece, Baby& baby) {
    baby.crumbs->set_visible(true);
    piece->set_opacity(Opacity::used);
    piece->set_position(baby.seat.face);
    piece->run(scale_to(2.0, 0));
    // The bite takes its sound with it, so that picking up the next piece neither cuts it short nor loses track of it.
    const ToolLoop munching = std::exchange(eating_sound, {});
    munching.resume();
    after(1.0, [munching] { munching.stop(); });
    after(2.0, [this, &bowl, &baby] {
        baby.crumbs->set_visible(false);
        success_sparkle(bowl.sparkle_file, baby.seat.face, 0.7f);
    });
    praise_after(3.0);
}

void BabyEatingView::finish_bowl(const Bowl& bowl, const Sprite* last_piece, Baby& baby) {
    const bool girls_bowl = baby.seat.who == Who::girl;
    // All sound stops soon after the last bite; a second later if the girl has kept the banana for last.
    const bool hush_later = girls_bowl && last_piece == fruit_bowl.pieces.front().sprite;
    after(2.0, feeling(baby.seat.who, Mood::clapping));
    after(3.0, feeling(baby.seat.who, Mood::normal));
    after(hush_later ? 2.0 : 1.0, [] { audio().stop_all(); });
    bowl.front->after(3.0, returning_to(1.0, bowl_spot + parked));
    bowl.back->after(3.0, glide_to(1.0, bowl_spot + parked));

    // Only the apple leaves a mouth to be wiped.
    if (bowl.food == Wish::apple) {
        baby.mouth_dirt->set_opacity(opaque);
        drop_wish(baby, Wish::apple);
        schedule_once(baby.seat.tissue_wish, 4.0);
    } else {
        if (girls_bowl) handaction(Hint::stop);
        schedule_once(baby.seat.after_turn, 4.0);
    }
}

void BabyEatingView::release_pieces(Bowl& bowl) {
    for (const Bowl::Piece& piece : bowl.pieces) {
        if (!is_held(piece.sprite)) continue;
        const Seat& seat = asker[bowl.food]->seat;
        eating_sound.stop();
        glide_home(piece.sprite, piece.sprite, piece.spot + seat.bowl_offset, hinting(seat.food_hint));
    }
}

} // namespace cuddleton
