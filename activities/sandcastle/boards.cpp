// Four boards, offered one after another, become the four sides of the sand box.
#include "activities/sandcastle/sandcastle.h"

namespace cuddleton {

namespace {

// Runs the dragging of four boards to their places, in the order of the sides table, where one
// index links a board, its box part and its hint. bring_boards() slides the boards in,
// pick_board() takes the one that is ready, drag_board() follows the finger until the board meets
// its part, and release_board() sends it home. yard_step holds the current stage. board_count is
// both the number placed and the index of the next board, and at four it leads on to
// bring_nails().
struct Side {
    Point board;
    Point part;
    DragHint hint;
};

// Back, right, left, front.
constexpr Side sides[] = {
    {{88.33786, 391.200287}, {586.816956, 417.600342}, {{34.253338, 396.000336}, {511.098602, 379.200287}}},
    {{54.084328, 372.000305}, {944.676208, 318.000305}, {{36.056164, 324.000305}, {882.479065, 266.400269}}},
    {{108.168854, 372.000305}, {231.66188, 320.400299}, {{36.056164, 324.000305}, {212.732285, 325.200287}}},
    {{83.830833, 346.800293}, {588.619751, 241.200287}, {{50.47871, 302.400299}, {512, 194.400192}}},
};

} // namespace

void puppy_surgery::add_boards() {
    for (const Side& side : sides) {
        // Starts 1500 to the right of its resting place, from where bring_boards() slides it in:
        // the first waits at x 1588.3 and stops at 88.3.
        boards.push_back(add_sprite("castel_wooden_box_thmb.png", side.board + Point{1500, 0}));
        // Just a ready board can be picked, so marking all as done and then the front one as ready
        // keeps the table's order.
        boards.back()->set_opacity(Opacity::done);
    }
    boards.front()->set_opacity(Opacity::ready);

    for (int number = 1; const Side& side : sides) {
        // The sand lies behind the front of the box and covers the other three sides.
        if (&side == &sides[3]) sand_in_box = add_hidden_sprite("castel_box_sand_ani_1.png", {590.422607, 350.400299});
        box_parts.push_back(add_hidden_sprite(numbered("castel_wooden_box_%d.png", number++), side.part));
    }
}

void puppy_surgery::bring_boards() {
    drag_hint_after(3.0, sides[0].hint);
    after(2.0, sound("panel_come.mp3"));
    // The slide runs from 2.0 to 3.0. The hint comes as it ends, and the unlocking at 3.1 just
    // after.
    for (std::size_t i = 0; i < boards.size(); ++i) boards[i]->after(2.0, glide_to(1.0, sides[i].board));
    unlock_after(3.1);
    yard_step = YardStep::pick_board;
}

void puppy_surgery::pick_board() {
    for (std::size_t i = 0; i < boards.size(); ++i) {
        if (!touched_while_ready(boards[i])) continue;
        pick_up();
        picked_board = i;
        board_home = boards[i]->position();
        yard_step = YardStep::board_in_hand;
        return;
    }
}

void puppy_surgery::drag_board() {
    Sprite* board = boards[picked_board];
    Sprite* part = box_parts[picked_board];
    board->set_position(touch_point);
    board->set_z_order(10);
    // The part is still hidden, but its box serves as the target.
    if (!board->intersects(part)) return;

    audio().play("panel_come.mp3");
    audio().play("item_dust.mp3");
    board->set_position(part->position());
    // The board spins twice and shrinks to nothing in 0.5, and the part is shown at that same
    // moment, so one seems to turn into the other.
    board->run(together(jump_to(0.5, part->position(), 100), rotate_to(0.5, 720), scale_to(0.5, 0)));
    board->set_opacity(Opacity::done);
    part->after(0.5, show());
    // The step returns to pick_board at 0.5, before the unlocking at 0.6, so the next touch
    // already finds the right step.
    after(0.5, stepping(yard_step, YardStep::pick_board));
    yard_step = YardStep::board_landing;
    praise_after(0.4);
    unlock_after(0.6);

    // After the first board the count is 1, which makes boards[1] ready with its own hint. After
    // the fourth it is 4, and returning here keeps the index inside the list.
    if (++board_count == boards.size()) return bring_nails();
    boards[board_count]->set_opacity(Opacity::ready);
    drag_hint_after(0.5, sides[board_count].hint);
}

void puppy_surgery::release_board() {
    remind(sides[board_count].hint);
    let_go();
    boards[picked_board]->run(glide_to(0.5, board_home));
    boards[picked_board]->set_z_order(0);
    yard_step = YardStep::pick_board;
}

} // namespace cuddleton
