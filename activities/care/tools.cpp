// The table of tools, the rules by which any of them is picked up, carried and let go, and the motions that they share.
#include "activities/care/babycare_view.h"

#include <algorithm>

namespace cuddleton {

std::vector<BabycareView::Tool> BabycareView::list_tools() {
    std::vector<Tool> all{
        {.marker = thermometer_thumb,
         .stand_in = thermometer_use,
         .home = instrument_home,
         .click = "button.mp3",
         .loop = &thermometer_loop,
         .loop_sound = "targetDetected.mp3",
         .reaction = Reaction::cries,
         .step = &thermometer_step,
         .turns = {{Step::girls_turn, &girl, girl.mouth_box, Hint::thermometer_to_girl},
                   {Step::boys_turn, &boy, boy.mouth_box, Hint::thermometer_to_boy}},
         .use = &BabycareView::take_temperature},

        {.marker = stethoscope_thumb,
         .stand_in = stethoscope_use,
         .home = instrument_home,
         .click = "button.mp3",
         .loop = &stethoscope_loop,
         .loop_sound = "steotscope_heart_beat.mp3",
         .reaction = Reaction::cries,
         .step = &stethoscope_step,
         .turns = {{Step::girls_turn, &girl, chest_box, Hint::stethoscope_to_girl},
                   {Step::boys_turn, &boy, chest_box, Hint::stethoscope_to_boy}},
         .use = &BabycareView::listen_to_chest},

        {.marker = injection_thumb,
         .stand_in = injection_use,
         .home = injection_home,
         .loop = &injection_loop,
         .loop_sound = "injection_levels11.mp3",
         .reaction = Reaction::shows_arm,
         .step = &injection_step,
         .turns = {{Step::girls_turn, &girl, indicator, Hint::take_injection},
                   {Step::boys_turn, &boy, indicator, Hint::take_injection}},
         .use = &BabycareView::give_injection},

        {.marker = syrup_thumb,
         .home = syrup_home,
         .loop = &syrup_loop,
         .loop_sound = "pour_milk.mp3",
         .step = &syrup_step,
         .turns = {{Step::prepare_for_girl, &girl, spoon, Hint::syrup_to_spoon},
                   {Step::prepare_for_boy, &boy, spoon, Hint::syrup_to_spoon}},
         .use = &BabycareView::pour_syrup},

        {.marker = spoon,
         .home = spoon_home,
         .loop = &spoon_loop,
         .loop_sound = "baby_suck_milk.mp3",
         .reaction = Reaction::cries,
         .step = &syrup_step,
         .turns = {{Step::give_to_girl, &girl, girl.mouth_box, Hint::spoon_to_girl},
                   {Step::give_to_boy, &boy, boy.mouth_box, Hint::spoon_to_boy}},
         .use = &BabycareView::feed_syrup},

        {.marker = cotton_thumb,
         .home = cotton_home,
         .step = &cotton_step,
         .turns = {{Step::prepare_for_girl, &girl, cotton_soaked, Hint::cotton_to_antiseptic},
                   {Step::prepare_for_boy, &boy, cotton_soaked, Hint::cotton_to_antiseptic}},
         .use = &BabycareView::soak_cotton},

        {.marker = cotton_soaked,
         .home = soaking_place,
         .loop = &cotton_loop,
         .loop_sound = "cotton.mp3",
         .reaction = Reaction::cries_and_shows_wound,
         .step = &cotton_step,
         .turns = {{Step::give_to_girl, &girl, cotton_use, Hint::cotton_to_girl},
                   {Step::give_to_boy, &boy, cotton_use, Hint::cotton_to_boy}},
         .use = &BabycareView::dab_wound},

        {.marker = xray_thumb,
         .stand_in = xray_use,
         .home = xray_home,
         .loop = &xray_loop,
         .loop_sound = "x_ray.mp3",
         .reaction = Reaction::cries,
         .step = &xray_step,
         .turns = {{Step::girls_turn, &girl, girl.injury, Hint::xray_to_girl},
                   {Step::boys_turn, &boy, boy.injury, Hint::xray_to_boy}},
         .use = &BabycareView::take_xray},
    };

    // Nobody shares a bandage, a capsule or a glass.
    for (const Patient* baby : {&girl, &boy}) {
        // With a sprite for each baby, each of these rows has a single turn: while the step is
        // `girls_turn` the boy's own bandage has none, and touching it does nothing.
        const Step due = baby->choose(Step::girls_turn, Step::boys_turn);
        all.push_back({.marker = baby->bandage_thumb,
                       .stand_in = baby->bandage,
                       .home = baby->choose(girl_bandage_home, boy_bandage_home),
                       .reaction = Reaction::cries,
                       .step = &bandage_step,
                       .turns = {{due, baby, baby->injury, baby->choose(Hint::bandage_to_girl, Hint::bandage_to_boy)}},
                       .use = &BabycareView::stick_bandage});

        all.push_back({.marker = baby->capsule_thumb,
                       .home = baby->choose(girl_capsule_home, boy_capsule_home),
                       .loop = &capsule_loop,
                       .loop_sound = "eating.mp3",
                       .reaction = Reaction::cries_at_once,
                       .step = &capsule_step,
                       .turns = {{due, baby, baby->capsule, baby->choose(Hint::capsule_to_girl, Hint::capsule_to_boy)}},
                       .use = &BabycareView::give_capsule});

        all.push_back({.marker = baby->water_thumb,
                       .home = water_home,
                       .loop = &water_loop,
                       .loop_sound = "baby_suck_milk.mp3",
                       .reaction = Reaction::cries_at_once,
                       .step = &water_step,
                       .turns = {{due, baby, baby->mouth_box, baby->choose(Hint::water_to_girl, Hint::water_to_boy)}},
                       .use = &BabycareView::give_water});
    }
    return all;
}

// Finds the turn whose `due` equals the step word now, or null if it is not this tool's time. The
// result points into the tool's own list, so it stays good after the step moves on.
const BabycareView::Turn* BabycareView::Tool::turn() const {
    const auto found = std::ranges::find(turns, *step, &Turn::due);
    return found == turns.end() ? nullptr : &*found;
}

void BabycareView::on_pick() {
    for (const Tool& tool : tools) {
        if (tool.turn() && touched_while_ready(tool.marker)) take(tool, *tool.turn()->baby);
    }
}

// A used marker fades back to ready through the held mark, so only a tool whose turn it is counts as held.
void BabycareView::on_touch_moved() {
    for (const Tool& tool : tools) {
        const Turn* turn = tool.turn();
        // The order counts: `carried_to` moves the sprite to the finger as well as testing it, so
        // it must come last, after the tool is known to be due and held.
        if (!turn || !is_held(tool.marker) || !carried_to(tool.dragged(), turn->target)) continue;

        // The step moves on before the show starts, which closes the turn, so later moves of the
        // same touch cannot set it off again. `turn` was fetched beforehand and is still used
        // below.
        advance(*tool.step);
        tool.marker->set_opacity(Opacity::used);
        if (tool.loop) tool.loop->resume();
        (this->*tool.use)(*turn->baby);
    }
}

void BabycareView::on_touch_ended() {
    for (const Tool& tool : tools) {
        // After a successful drop the marker is at `used` and no longer held, so only a tool that
        // missed its target is sent home.
        if (tool.turn() && is_held(tool.marker)) let_go(tool, *tool.turn());
    }
}

void BabycareView::take(const Tool& tool, const Patient& baby) {
    // The boy's syrup can be caught while it is still sliding in: the rest of the slide and its hint are called off.
    tool.marker->stop_actions();
    // `pick_up` hides the hint hand, so it must run before the injection's own hint is shown
    // further down.
    pick_up(tool.marker, tool.click);
    if (tool.stand_in) {
        tool.marker->set_visible(false);
        tool.stand_in->set_position(tool.home);
        tool.stand_in->set_visible(true);
    }
    // Here the crying starts before the loop, and for `cries` after it. The switch leaves this
    // reaction to its default, so the voice is not played twice.
    if (tool.reaction == Reaction::cries_at_once) set_mood(baby.who, Mood::sad);
    if (tool.loop) tool.loop->start(tool.loop_sound);

    switch (tool.reaction) {
    case Reaction::cries_and_shows_wound:
        wound_circle->set_position(baby.blood->position());
        wound_circle->set_visible(true);
        [[fallthrough]];
    case Reaction::cries: return set_mood(baby.who, Mood::sad);
    case Reaction::shows_arm:
        indicator->set_visible(true);
        return handaction(baby.choose(Hint::girls_injection_spot, Hint::boys_injection_spot));
    default: return;
    }
}

// Takes back what `take` showed when the tool misses. The step is not advanced, so the same turn
// is still due, and its hint returns once the marker has faded back.
void BabycareView::let_go(const Tool& tool, const Turn& turn) {
    handaction(Hint::none);
    indicator->set_visible(false);
    wound_circle->set_visible(false);
    if (tool.reaction != Reaction::none) set_mood(turn.baby->who, Mood::normal);
    if (tool.loop) tool.loop->stop();
    glide_home(tool.marker, tool.dragged(), tool.home, hinting(turn.hint));
}

// The move is relative: a node parked at its home plus `parking` ends at home. It must therefore
// start from the parked place and run once.
Action BabycareView::sliding_in(double seconds) {
    return move_by(seconds, parking * -1);
}

Action BabycareView::sliding_out(Point by) {
    return with_sound("tool_back_to_place.mp3", move_by(0.5, by));
}

Action BabycareView::hinting(Hint hint) {
    return [this, hint] { handaction(hint); };
}

// The marker fades first and is shown only when ready. In `take_xray` it starts at 3.0 and ends at
// 4.0, just when the step is advanced for the boy.
Action BabycareView::ready_for_boy(Hint hint) {
    return sequence(fade_to(1.0, Opacity::ready), show(), hinting(hint));
}

// Half a second on view and half a second of sliding: started at 4.0, the tool is gone by 5.0,
// when the next one comes in.
Action BabycareView::put_away() {
    return sequence(show(), delay(0.5), sliding_out());
}

void BabycareView::bring_in_after(double seconds, Node* tool, std::initializer_list<Node*> companions) {
    tool->after(seconds, arriving(sliding_in()));
    // Companions slide without the swish, so it is heard once however many things arrive together.
    for (Node* companion : companions) companion->after(seconds, sliding_in());
}

void BabycareView::offer_after(double seconds, Step& step, Hint hint) {
    after(seconds, hinting(hint), advancing(step));
}

} // namespace cuddleton
