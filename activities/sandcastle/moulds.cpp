// The child chooses a castle and pours it, piece by piece, from the moulds that wait on the bench.
#include "activities/sandcastle/sandcastle.h"

#include <algorithm>

namespace cuddleton {

namespace {

// Builds both castles from their tables and lets the child pour the chosen one, with a single
// number, castle_step, saying which mould is due and what it is doing. A castle has a list of
// pours, each with a mould and the pieces made from it. step_of() turns a pour and a phase into
// that number and pour_in() finds the pour again, which is how the pick, drag and release methods
// know whether they have anything to do. pour_piece() plays one pour, and finish_mould() passes
// the turn to the next mould or, after the last, to the ornaments.
constexpr int steps_per_pour = 3;
constexpr Point below_the_bench{0, -500};
// Far out of view, where the moulds wait until choose() places those of the chosen castle.
constexpr Point mould_parking{315.492859 + 2000, 114.000214 + 20000};

/// Where the sand sits in each of the six moulds.
constexpr Point sand_rest_points[] = {{127.098465, 76.800156}, {95.549133, 55.200214},  {47.774467, 75.600189},
                                      {65.802673, 76.800156},  {113.577301, 76.800156}, {67.605499, 72.000175}};

/// No hand helps with the moulds: this is how the child knows which one to take.
Action mould_pulse() {
    return pulse(0.5, 0.9f, 1);
}

// Two rounds of four moves at 0.3 take 2.4. With the glide of 0.5 in pour_piece() that makes 2.9,
// which leaves room before the follow-ups at 3.4, so a slower shake means later follow-ups.
Action shaking(const Shake& shake) {
    const auto to = [&shake](double x) { return move_to(0.3, {x, shake.y}); };
    return repeat(2, sequence(to(shake.left), to(shake.middle), to(shake.right), to(shake.middle)));
}

} // namespace

// Body and sand are flipped separately, and the sand also needs a new place: the plan's
// sand_pour_point when upside down, sand_rest when upright.
void puppy_surgery::Mould::turn_over(bool upside_down, Point sand_at) const {
    body->set_flipped_y(upside_down);
    sand->set_flipped_y(upside_down);
    sand->set_position(sand_at);
}

// The pieces this mould may pour next, picked from a copy so that the pour keeps its full list.
std::vector<puppy_surgery::Piece> puppy_surgery::Pour::due() const {
    std::vector<Piece> waiting = pieces;
    // Opacity is the record of what has been poured: a piece starts at preview and pour_piece()
    // fades it to ready. The fade takes 2.0 and the mould is back in play at 3.4, so a half-faded
    // piece is not offered again.
    std::erase_if(waiting, [](const Piece& piece) { return piece.sprite->opacity() == Opacity::ready; });
    // Takes the first waiting piece in table order, so the table must list the lower pieces first.
    if (plan->bottom_first && !waiting.empty()) return {waiting.front()};
    return waiting;
}

// The third pour has index 2, so its phase of value 1 gives 2 * 3 + 1 = 7. The index comes from
// the address, so the pour must be an element of this castle's list and not a copy, and phases
// must stay within 0 to 2 or neighbouring pours would overlap.
int puppy_surgery::Castle::step_of(const Pour& pour, MouldPhase phase) const {
    return static_cast<int>(&pour - pours.data()) * steps_per_pour + static_cast<int>(phase);
}

// Null when the castle is in another phase, locked or finished, and callers then do nothing.
puppy_surgery::Pour* puppy_surgery::Castle::pour_in(MouldPhase phase) {
    for (Pour& pour : pours) {
        if (castle_step == step_of(pour, phase)) return &pour;
    }
    return nullptr;
}

void puppy_surgery::add_castles() {
    choice_popup = add(std::make_unique<Layer>(), 2);
    choice_popup->set_scale(0);
    add_sprite_to(choice_popup, "indoor_black_bg.png", screen_centre);
    for (int number = 1; const CastlePlan& plan : castle_plans) {
        Castle& castle = castles[number - 1];
        castle.plan = &plan;
        castle.thumbnail =
            add_sprite_to(choice_popup, numbered("castel_%d_thmb_selection.png", number), plan.thumbnail);
        castle.shadow = add_hidden_sprite(numbered("castel_%d_shadow.png", number), plan.shadow);
        ++number;
    }

    // Made once for both castles: pours that name the same mould number share its sprites.
    std::vector<Mould> moulds;
    for (int number = 1; const Point sand_rest : sand_rest_points) {
        Sprite* body = add_sprite(numbered("castel_box_%d.png", number), mould_parking);
        moulds.push_back({body, add_sprite_to(body, numbered("castel_box_%d_sand.png", number), sand_rest), sand_rest});
        ++number;
    }

    for (Castle& castle : castles) {
        // All of a castle's pours must exist before its pieces, which are then sorted into them.
        // Both tables count from 1, so mould 4 is moulds[3] and pour 1 is pours[0].
        for (const PourPlan& plan : castle.plan->pours) castle.pours.push_back({&plan, moulds[plan.mould - 1]});
        for (const PiecePlan& plan : castle.plan->pieces) {
            Sprite* sprite = add_hidden_sprite(plan.picture, plan.at, plan.z_order);
            sprite->set_opacity(Opacity::preview);
            castle.pours[plan.pour - 1].pieces.push_back({&plan, sprite});
        }
    }

    pour_particles = add_particles("Woodparticle.plist", {}, Particles::endless, 50);
    pour_particles->set_visible(false);
}

void puppy_surgery::casel_selection() {
    audio().play("popup_open.mp3");
    choice_popup->run(scale_to(0.5, 1, Ease::back_out));
    unlock_after(0.6);
    for (Castle& castle : castles) castle.castle_step = 0;
}

void puppy_surgery::choose(Castle& castle) {
    hide_hint();
    castle.thumbnail->set_opacity(Opacity::held);
    choice_popup->run(with_sound("panel_come.mp3", scale_to(0.5, 0, Ease::back_in)));
    castle.shadow->set_visible(true);

    after(1.0, sound("panel_come.mp3"));
    for (const Pour& pour : castle.pours) {
        Sprite* mould = pour.mould.body;
        // Every mould of the castle starts as finished, and just the first is then made ready, to
        // show whose turn it is.
        mould->set_opacity(Opacity::finished);
        mould->set_position(pour.plan->bench_spot + below_the_bench);
        mould->after(1.0, glide_to(1.0, pour.plan->bench_spot));
    }
    Sprite* first = castle.pours.front().mould.body;
    first->set_opacity(Opacity::ready);
    first->after(2.0, mould_pulse());

    // Step 0 is the first pour waiting on the bench, so on_bench has to be the phase of value 0.
    // The other castle is locked, which keeps it out of the mould methods.
    for (Castle& each : castles) each.castle_step = &each == &castle ? 0 : castle_locked;
    lock_for(2.1);
}

void puppy_surgery::pick_mould(Castle& castle) {
    const Pour* pour = castle.pour_in(MouldPhase::on_bench);
    if (!pour || !touched(pour->mould.body)) return;
    pick_up();
    // The pulse may be stopped halfway, so the scale has to be put back to 1.
    pour->mould.body->stop_actions();
    pour->mould.body->set_scale(1);
    // The faint previews show where the mould can be emptied, and release_mould() hides them
    // again.
    for (const Piece& piece : pour->due()) piece.sprite->set_visible(true);
    castle.castle_step = castle.step_of(*pour, MouldPhase::in_hand);
}

void puppy_surgery::drag_mould(Castle& castle) {
    Pour* pour = castle.pour_in(MouldPhase::in_hand);
    if (!pour) return;
    Sprite* mould = pour->mould.body;
    mould->set_position(touch_point);
    mould->set_z_order(5);
    for (const Piece& piece : pour->due()) {
        // Either test point under the mould is enough. The return below limits one move to one
        // piece, even if the mould covers several.
        if (std::ranges::none_of(piece.plan->test_points, [mould](Point at) { return mould->contains(at); })) continue;
        pour_piece(castle, *pour, piece);
        if (++pour->pours == pour->pieces.size()) finish_mould(castle, *pour);
        return;
    }
}

void puppy_surgery::pour_piece(Castle& castle, Pour& pour, const Piece& piece) {
    const Mould& mould = pour.mould;
    // From preview down to cleared, so that the piece seems to fill up from nothing over the next
    // 2.0.
    piece.sprite->set_opacity(Opacity::cleared);
    piece.sprite->run(fade_to(2.0, Opacity::ready));

    pour_particles->set_position(piece.plan->particle_point);
    pour_particles->set_visible(true);
    pour_particles->after(2.2, hide());
    after(0.4, sound("pour_seeds.mp3"));

    mould.turn_over(true, pour.plan->sand_pour_point);
    mould.body->set_position(piece.plan->pour_spot);
    mould.body->set_scale(piece.plan->mould_scale);
    // Holds a reference to the mould inside the castle's list of pours, so that list must not grow
    // or shrink while a pour is running.
    const auto turn_upright = [&mould] { mould.turn_over(false, mould.sand_rest); };
    mould.body->run(shaking(piece.plan->shake), turn_upright, glide_to(0.5, pour.plan->bench_spot));
    mould.body->after(3.4, mould_pulse());

    castle.castle_step = castle.step_of(pour, MouldPhase::pouring);
    // Back on the bench at 3.4, when the pulse starts too, and unlocked at 3.6. Between these the
    // mould cannot be picked, as castle_step says pouring.
    after(3.4, stepping(castle.castle_step, castle.step_of(pour, MouldPhase::on_bench)));
    unlock_after(3.6);
}

/// Called as the mould's last pour begins, so that its follow-ups come after the pour's own and have the last word.
void puppy_surgery::finish_mould(Castle& castle, Pour& pour) {
    Sprite* mould = pour.mould.body;
    const Pour* next = &pour == &castle.pours.back() ? nullptr : &pour + 1;
    mould->after(3.4, move_to(0.5, pour.plan->bench_spot + below_the_bench), [mould, next] {
        // Ends the pulse that pour_piece() started at 3.4. This runs at 3.9, once the mould has
        // sunk below the bench, and the next mould lights up at the same moment, before the lock
        // of 4.0 ends.
        mould->stop_actions();
        mould->set_opacity(Opacity::finished);
        if (!next) return;
        next->mould.body->set_opacity(Opacity::ready);
        next->mould.body->run(mould_pulse());
    });

    if (next) {
        after(3.4, stepping(castle.castle_step, castle.step_of(*next, MouldPhase::on_bench)));
        lock_for(4.0);
    } else {
        // No pour matches the final step, so the mould methods find nothing more to do.
        after(3.4, stepping(castle.castle_step, castle.plan->final_step));
        castle.shadow->set_visible(false);
        bring_ornaments();
    }
}

void puppy_surgery::release_mould(Castle& castle) {
    const Pour* pour = castle.pour_in(MouldPhase::in_hand);
    if (!pour) return;
    let_go();
    for (const Piece& piece : pour->due()) piece.sprite->set_visible(false);
    pour->mould.body->run(glide_to(0.5, pour->plan->bench_spot), mould_pulse());
    castle.castle_step = castle.step_of(*pour, MouldPhase::on_bench);
}

} // namespace cuddleton
