// Any five ornaments, put anywhere on the castle, finish the level. The panel never runs out of them.
#include "activities/sandcastle/sandcastle.h"

#include <algorithm>

namespace cuddleton {

namespace {

// Lets the child decorate the castle with ornaments from a panel at the left edge. pick_ornament()
// makes a new sprite at the touched thumbnail, which itself stays where it is. Where the sprite is
// let go decides its fate: release_ornament() passes it to place_ornament() if it lies on a
// castle, and otherwise sends it back and hides it. ornament_count rises with each one placed, and
// at the wanted number the step becomes over and the level's end is scheduled.
constexpr int ornaments_wanted = 5;
constexpr const char* ornament_pictures = "castel_ornament_use_%d.png";

constexpr Point panel_home{63.999844, 382.800323};
constexpr Point thumbnail_homes[] = {{66.704048, 558.000366},
                                     {63.999844, 456.000336},
                                     {64.901215, 369.600281},
                                     {63.098427, 272.400269},
                                     {63.098427, 189.60022}};
// Added to each home, so that the panel and its thumbnails start 300 to the left and slide in as
// one.
constexpr Point beyond_the_edge{-300, 0};

constexpr DragHint ornament_to_castle{{24.337822, 536.400391}, {514.704224, 380.40033}};

} // namespace

void puppy_surgery::add_ornaments() {
    ornament_panel = add_sprite("castel_panel.png", panel_home + beyond_the_edge);
    for (int number = 1; const Point home : thumbnail_homes) {
        ornament_thumbnails.push_back(
            add_sprite(numbered("castel_ornament_thmb_%d.png", number), home + beyond_the_edge));
        // The number goes up here, in its last use of the round, so thumbnail and ornament share
        // the same one.
        preload(numbered(ornament_pictures, number++));
    }
}

void puppy_surgery::bring_ornaments() {
    ornament_step = OrnamentStep::pick;
    // The last mould sinks from 3.4 to 3.9, so the panel follows at 4.0. It has arrived at 5.0,
    // when the hint comes, and the lock ends at 5.1.
    ornament_panel->after(4.0, arriving(glide_to(1.0, panel_home)));
    for (std::size_t i = 0; i < ornament_thumbnails.size(); ++i) {
        ornament_thumbnails[i]->after(4.0, glide_to(1.0, thumbnail_homes[i]));
    }
    lock_for(5.1);
    drag_hint_after(5.0, ornament_to_castle);
}

void puppy_surgery::pick_ornament() {
    for (int picked_ornament = 1; const Sprite* thumbnail : ornament_thumbnails) {
        if (touched(thumbnail)) {
            pick_up();
            // The way back for a miss. It is read from the thumbnail, so it holds wherever that
            // stands.
            ornament_home = thumbnail->position();
            held_ornament = add_sprite(numbered(ornament_pictures, picked_ornament), ornament_home, 50);
            held_ornament->set_opacity(Opacity::held);
            ornament_step = OrnamentStep::in_hand;
            return;
        }
        ++picked_ornament;
    }
}

void puppy_surgery::release_ornament() {
    // Both shadows are hidden by now, but their boxes still say where a castle stands.
    if (std::ranges::any_of(castles, [this](const Castle& each) { return held_ornament->intersects(each.shadow); })) {
        return place_ornament();
    }
    remind(ornament_to_castle, ornament_count == 0);
    let_go();
    // Hidden once home, where the thumbnail still shows the same ornament. The next touch makes
    // another sprite and does not reuse this one.
    held_ornament->run(glide_to(0.5, ornament_home), hide());
    held_ornament->set_opacity(Opacity::ready);
    ornament_step = OrnamentStep::pick;
}

void puppy_surgery::place_ornament() {
    held_ornament->set_opacity(Opacity::used);
    finish_burst(held_ornament->position());
    // A step of its own for 0.5, so that nothing can be picked until the follow-up below has run.
    ornament_step = OrnamentStep::just_placed;
    // The fourth makes 4 < 5 and picking goes on. The fifth fails the test, and no unlocking is
    // booked on that path.
    if (++ornament_count < ornaments_wanted) {
        after(0.5, stepping(ornament_step, OrnamentStep::pick));
        unlock_after(0.6);
    } else {
        after(0.5, stepping(ornament_step, OrnamentStep::over));
        schedule_once(&puppy_surgery::end_particle, 0.5);
    }
}

} // namespace cuddleton
