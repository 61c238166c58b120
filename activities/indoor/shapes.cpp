// The third game: five shapes, each to be dragged on to its own shadow on the board.
#include "activities/indoor/indoor_play.h"

#include <algorithm>

namespace cuddleton {

namespace {

// Runs from near the home of the fifth shape, (112.7, 146.4), to near its place, (549.9, 394.8),
// so a change to that entry in add_shapes means moving this hint too.
constexpr DragHint star_to_shadow{{173.070312, 128.400177}, {647.211304, 364.800293}};

constexpr int on_the_board = 0;
constexpr int in_the_hand = 10;

} // namespace

void indoor_play::add_shapes() {
    preload("indication_particle.plist");
    // Home is where the thumbnail waits; place is where both the shadow and the full piece lie.
    shapes = {{.home = {112.67588, 630.000427}, .place = {307.380219, 190.800217}},
              {.home = {112.67588, 513.600403}, .place = {799.549438, 566.400391}},
              {.home = {112.67588, 388.800323}, .place = {299.267517, 570.000427}},
              {.home = {112.67588, 270.000275}, .place = {782.422607, 216.000259}},
              {.home = {112.67588, 146.400177}, .place = {549.859131, 394.800323}}};
    const auto add_five = [this](Sprite* Shape::*part, const char* name) {
        for (int number = 1; Shape & shape : shapes) shape.*part = add_shrunk_sprite(numbered(name, number++));
    };
    shape_backdrop = add_hidden_sprite("indoor_black_bg.png", screen_centre);
    shape_board = add_shrunk_sprite("indoor_popop.png");
    add_five(&Shape::shadow, "indoor_shape_shadow%d.png");
    add_five(&Shape::piece, "indoor_shape_use%d.png");
    add_five(&Shape::thumb, "indoor_shape_thumb%d.png");
    // Kept far off the screen until open_shapes moves each piece to its place.
    for (const Shape& shape : shapes) shape.piece->set_position(screen_centre + Point{2000, 2000});
}

void indoor_play::tap_shapes() {
    if (shape_step == ShapeStep::available && icon_tapped(shapes_icon)) open_shapes();
    // open_shapes leaves the step at pick, so the tap that opens the game is tested against the
    // thumbnails too.
    if (shape_step == ShapeStep::pick) pick_shape();
}

void indoor_play::open_shapes() {
    open_game(shapes_icon, 1.5);
    drag_hint_after(1.3, star_to_shadow);
    shape_backdrop->after(0.2, show());
    shape_board->after(0.2, scale_to(0.5, 1, Ease::back_out));
    for (const Shape& shape : shapes) {
        shape.thumb->after(0.2, spring_to(shape.home, 1));
        shape.shadow->after(0.7, spring_to(shape.place, 1));
        shape.piece->set_position(shape.place);
    }
    shape_step = ShapeStep::pick;
}

void indoor_play::pick_shape() {
    const auto found =
        std::ranges::find_if(shapes, [this](const Shape& shape) { return touched_while_ready(shape.thumb); });
    if (found == shapes.end()) return;
    hide_hint();
    click();
    // Points into shapes, so that list must not be rebuilt while a shape is held.
    shape_held = &*found;
    shape_held->thumb->set_opacity(Opacity::held);
    shape_step = ShapeStep::drag;
    touch_lock = 1;
}

void indoor_play::drag_shape() {
    Sprite* thumb = shape_held->thumb;
    thumb->set_position(touch_point);
    thumb->set_z_order(in_the_hand);
    // Any overlap with the shape's own shadow is enough, and the other shadows are not tested.
    if (thumb->intersects(shape_held->shadow)) fit_shape(*shape_held);
    // fit_shape raises the count before this test, so the fifth fit ends the game within the same
    // move.
    if (shape_count == shapes.size()) finish_shapes();
}

// The thumbnail slides into the hole, and the full shape grows out of it in a halo of stars.
void indoor_play::fit_shape(const Shape& shape) {
    ++shape_count;
    Particles* halo = add_particles("indication_particle.plist", shape.place, Particles::endless, 1000);
    halo->set_visible(false);
    halo->after(0.7, show(), sound("magical_stars.mp3"), delay(0.4), hide());
    // The thumbnail slides for 0.5 seconds and disappears just as the piece starts to grow. The
    // piece is full size at 0.8, when the shadow is hidden. The halo shows from 0.7 to 1.1, when
    // touch is unlocked.
    shape.thumb->run(move_to(0.5, shape.place), hide());
    shape.thumb->set_opacity(Opacity::used);
    shape.piece->after(0.5, scale_to(0.3, 1, Ease::back_out));
    shape.shadow->after(0.8, hide());

    after(0.8, [this] { shape_step = shape_count == shapes.size() ? ShapeStep::available : ShapeStep::pick; });
    unlock_after(1.1);
    praise_after(0.7);
    // Holds until the timer of 0.8 seconds above, so pick_shape cannot take another shape while
    // this one lands.
    shape_step = ShapeStep::landing;
}

void indoor_play::release_shape() {
    hide_hint();
    if (shape_count == 0) drag_hint_after(0.5, star_to_shadow);
    Sprite* thumb = shape_held->thumb;
    thumb->set_z_order(on_the_board);
    audio().play("return_tool.mp3");
    thumb->run(glide_to(0.5, shape_held->home));
    thumb->set_opacity(Opacity::ready);
    // The glide home takes 0.5 seconds, so the thumbnail is back before touch returns.
    unlock_after(0.6);
    shape_step = ShapeStep::pick;
}

void indoor_play::finish_shapes() {
    icons[shapes_icon]->set_opacity(Opacity::finished);
    // Both actions start at 1.0, after the last piece has grown at 0.8, and end at 1.5, when the
    // claps begin. The board only shrinks, while the shapes also travel to the centre of the
    // screen.
    const Action shrink = scale_to(0.5, 0, Ease::back_in);
    const Action shrink_to_centre = together(shrink, move_to(0.5, screen_centre, Ease::back_in));
    for (const Shape& shape : shapes) {
        shape.shadow->after(1.0, shrink_to_centre);
        shape.thumb->after(1.0, shrink_to_centre);
        shape.piece->after(1.0, with_sound("pop_up_close.mp3", shrink_to_centre));
    }
    shape_backdrop->after(1.0, hide());
    shape_board->after(1.0, shrink);
    shape_step = ShapeStep::locked;
    balloon_step = BalloonStep::available;
    hand_over({.claps_after = 1.5, .next_hint = {126.197014, 288.000275}, .hint_after = 1.6, .opens_after = 1.7});
}

} // namespace cuddleton
