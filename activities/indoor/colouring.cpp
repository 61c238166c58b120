// The second game: choose one of two pictures and paint it with five brushes, as often as you like.
#include "activities/indoor/indoor_play.h"

#include <algorithm>

namespace cuddleton {

namespace {

// Moves between a choice of two cards and a painting canvas, with colour_stage telling which
// touches count: choice, canvas, painting, and back. A tapped card sets chosen_picture, whose
// sheets spring open along with the brushes; a picked brush becomes brush_held, and paint leaves
// dots on paint_layer until the finger lifts. The done button puts the canvas away and returns to
// the choice, where the close button ends the game.
constexpr std::array<Point, 2> card_spots{{{301.070343, 414.000336}, {776.112793, 414.000336}}};
constexpr Point picture_spot{536.338013, 380.40033};
constexpr DragHint brush_to_picture{{141.520981, 596.400391}, {594.028259, 418.800354}};
constexpr float dot_size = 15;

constexpr int on_the_canvas = 10;
constexpr int over_the_canvas = 50;

} // namespace

void indoor_play::add_colouring() {
    choice_layer = add_shrunk_layer();
    add_sprite_to(choice_layer, "indoor_black_bg.png", screen_centre);
    for (int i = 0; ColouringPicture & picture : pictures) {
        picture.card = add_sprite_to(choice_layer, numbered("indoor_color_%d.png", i + 1), card_spots[i]);
        ++i;
    }
    close_button = add_sprite_to(choice_layer, "indoor_close_btn.png", {980.732605, 624.000427});
    // It first shows when a canvas has been closed, so the child has to open at least one picture
    // before the game can end.
    close_button->set_visible(false);
    add_canvas();
}

// From the bottom up: the order decides where paint shows.
void indoor_play::add_canvas() {
    const auto add_sheets = [this](Sprite* ColouringPicture::*sheet, const char* name, bool visible) {
        for (int number = 1; ColouringPicture & picture : pictures) {
            picture.*sheet = add_shrunk_sprite(numbered(name, number++), on_the_canvas);
            (picture.*sheet)->set_visible(visible);
        }
    };
    canvas_back = add_shrunk_sprite("indoor_c_bg.png", on_the_canvas);
    add_sheets(&ColouringPicture::fill_d, "colorfill_d_%d.png", false);
    // All these sheets share one z-order, so the paint lies over fill_d and under fill_f and
    // fill_m only because it is added between them.
    paint_layer = add(std::make_unique<Drawing>(), on_the_canvas);
    add_sheets(&ColouringPicture::fill_f, "colorfill_f_%d.png", true);
    add_sheets(&ColouringPicture::fill_m, "colorfill_m_%d.png", false);
    canvas_frame = add_shrunk_sprite("indoor_bg_2.png", on_the_canvas);

    // brush_held points into this vector, so it must not grow or be replaced while a brush is
    // held.
    brushes = {{{92.844894, 627.600403}, {227, 24, 205, 255}},
               {{92.844894, 501.600403}, {251, 247, 71, 255}},
               {{92.844894, 379.200287}, {0, 151, 214, 255}},
               {{92.844894, 259.200256}, {34, 244, 68, 255}},
               {{92.844894, 133.200241}, {244, 0, 18, 255}}};
    for (int number = 1; Brush & brush : brushes) {
        brush.sprite = add_shrunk_sprite(numbered("indoor_brush_thmb_%d.png", number++), over_the_canvas);
    }
    done_button = add_hidden_sprite("indoor_done_btn.png", {909.521301, 678.000427}, over_the_canvas);
}

void indoor_play::tap_colouring() {
    if (colour_step == ColourStep::available && icon_tapped(colouring_icon)) open_colouring();
    if (colour_stage == ColourStage::choice) choose_picture();
    // The stage is asked again because choose_picture may just have moved it on to canvas.
    if (colour_stage == ColourStage::choice && close_button->visible() && touched_while_ready(close_button)) {
        finish_colouring();
    }
    // Comes before pick_brush: close_canvas sets the stage back to choice, so the same touch
    // cannot also pick a brush.
    if (done_button->visible() && touched(done_button)) close_canvas();
    if (colour_stage == ColourStage::canvas) pick_brush();
}

void indoor_play::open_colouring() {
    open_game(colouring_icon, 0.9);
    choice_layer->after(0.2, scale_to(0.5, 1, Ease::back_out));
    colour_step = ColourStep::opened;
    colour_stage = ColourStage::choice;
}

void indoor_play::choose_picture() {
    const auto found = std::ranges::find_if(pictures, [this](const auto& picture) { return touched(picture.card); });
    if (found == pictures.end()) return;
    hide_hint();
    audio().play("bring2.mp3");
    chosen_picture = &*found;
    schedule_once(&indoor_play::select_scatch_open, 0.1);
    colour_stage = ColourStage::canvas;
    // Outlasts the opening, which is over after 0.6 seconds: 0.1 until select_scatch_open and 0.5
    // for the springs.
    lock_for(1.3);
}

void indoor_play::select_scatch_open() {
    drag_hint_after(0.5, brush_to_picture);
    audio().play("popup_open.mp3");
    for (Sprite* part : {canvas_back, canvas_frame}) part->run(scale_to(0.5, 1, Ease::back_out));
    for (const Brush& brush : brushes) brush.sprite->run(spring_to(brush.home, 1));
    // fill_d and fill_m were hidden when they were added, so the sheets are shown before they
    // grow.
    for (Sprite* sheet : chosen_picture->sheets()) sheet->run(show(), spring_to(picture_spot, 1));
}

void indoor_play::pick_brush() {
    const auto found = std::ranges::find_if(brushes, [this](const Brush& brush) { return touched(brush.sprite); });
    if (found == brushes.end()) return;
    hide_hint();
    paint_sound.start("paint_sound.mp3");
    audio().play("starTouch.mp3");
    brush_held = &*found;
    // It may have been caught on its way home, and that glide would pull it from under the finger.
    brush_held->sprite->stop_actions();
    brush_held->sprite->set_position(brush_held->home);
    done_button->set_visible(true);
    colour_stage = ColourStage::painting;
}

bool indoor_play::brush_on_picture() const {
    const Sprite* paper = chosen_picture->fill_f;
    // Nothing is painted until the paper has sprung to its full size, because paint_layer does not
    // grow with it and the dots would miss the figure.
    return paper->scale() == 1 &&
           std::ranges::any_of(brushes, [paper](const Brush& brush) { return brush.sprite->intersects(paper); });
}

// A dot for every point of the way, from the finger back to where it was.
void indoor_play::paint() {
    brush_held->sprite->set_position(touch_point);
    const float stroke = distance(touch_point, previous_touch_point);
    if (stroke == 0 || !brush_on_picture()) return;
    paint_sound.resume();
    // One step per unit of length: from (100, 100) to (103, 104) the stroke is 5, and five dots
    // fall at 0, 0.2, 0.4, 0.6 and 0.8 of the way back. The old point itself gets none, as the
    // fraction stays below 1.
    for (float along = 0; along < stroke; ++along) {
        paint_layer->draw_dot(between(touch_point, previous_touch_point, along / stroke), dot_size, brush_held->colour);
    }
}

void indoor_play::release_brush() {
    hide_hint();
    audio().play("return_tool.mp3");
    paint_sound.stop();
    brush_held->sprite->run(glide_to(0.5, brush_held->home));
    brush_held = nullptr;
    unlock_after(0.6);
    colour_stage = ColourStage::canvas;
}

void indoor_play::close_canvas() {
    if (brush_held) release_brush(); // a second finger has tapped the button
    close_button->set_opacity(Opacity::ready);
    close_button->set_visible(true);
    done_button->set_visible(false);
    // Both pictures share this layer, so without the clearing the next one would open with these
    // dots on it.
    paint_layer->clear();
    audio().play("pop_up_close.mp3");
    audio().play("woosh.mp3");

    const auto put_away = [](Sprite* part) {
        // A brush may still be gliding home from release_brush, and that move would pull against
        // the one to the centre.
        part->stop_actions();
        part->run(spring_to(screen_centre, 0));
    };
    std::ranges::for_each(chosen_picture->sheets(), put_away);
    std::ranges::for_each(brushes, put_away, &Brush::sprite);
    put_away(canvas_back);
    put_away(canvas_frame);
    colour_stage = ColourStage::choice;
    lock_for(0.8);
}

void indoor_play::finish_colouring() {
    icons[colouring_icon]->set_opacity(Opacity::finished);
    choice_layer->after(0.2, arriving(scale_to(0.5, 0, Ease::back_in)));
    close_button->set_opacity(Opacity::held);
    // Both are locked: the step so that the icon does not open the game again, the stage so that
    // cards and brushes ignore touches.
    colour_stage = ColourStage::locked;
    colour_step = ColourStep::locked;
    shape_step = ShapeStep::available;
    hand_over({.claps_after = 0, .next_hint = {132.506912, 403.200317}, .hint_after = 1.0, .opens_after = 1.0});
}

} // namespace cuddleton
