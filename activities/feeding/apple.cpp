// The apple is cut twice in a pop-up and put into a bowl. Feeding its pieces is in bowls.cpp.
#include "activities/feeding/baby_eating_view.h"

namespace cuddleton {

namespace {

constexpr Point apple_home{350, 283.200256};
constexpr Point knife_home{687.774719, 253.200302}; ///< the bowl takes the knife's place

} // namespace

void BabyEatingView::add_apple() {
    preload({"apple_cut_ani_2.png", "apple_cut_ani_3.png", "apple_bowl.png"});
    apple_popup = add_popup();
    cut_apple = add_sprite_to(apple_popup, "apple_cut_ani_1.png", apple_home);
    knife_thumb = add_sprite_to(apple_popup, "knife_thmb.png", knife_home);
    knife = add_sprite_to(apple_popup, "knife_use.png", knife_home);
    knife->set_visible(false);
    popup_bowl = add_sprite("bowl_back.png", knife_home + parked);
}

void BabyEatingView::reset_apple() {
    reset_bowl(apple_bowl);
    for (Sprite* item : {cut_apple, knife_thumb}) {
        item->set_opacity(Opacity::ready);
        item->set_visible(true);
    }
    cut_apple->set_picture("apple_cut_ani_1.png");
    cut_apple->set_position(apple_home);
    knife_thumb->set_position(knife_home);
    knife->set_position(knife_home);
    knife->set_visible(false);
    popup_bowl->set_picture("bowl_back.png");
    popup_bowl->set_position(knife_home + parked);
    popup_bowl->set_scale(1);
}

void BabyEatingView::tap_apple_icon() {
    if (apple_step != AppleStep::tap_icon || !touched(icon[Wish::apple])) return;
    press_icon(Wish::apple);
    apple_step = AppleStep::opening;
    apple_popup->run(popup_opening());
    after(1.0, stepping(apple_step, AppleStep::first_cut), hinting(Hint::knife_to_apple));
}

void BabyEatingView::pick_knife_or_apple() {
    const bool cutting = apple_step == AppleStep::first_cut || apple_step == AppleStep::second_cut;
    if (cutting && touched_while_ready(knife_thumb)) {
        pick_up_with_loop(knife_thumb, knife_sound, "maker_knife_cut.mp3");
        knife_thumb->set_visible(false);
        knife->set_visible(true);
    }
    if (apple_step == AppleStep::into_bowl && touched_while_ready(cut_apple)) pick_up(cut_apple);
}

void BabyEatingView::drag_knife() {
    if (!is_held(knife_thumb) || !carried_to(knife, cut_apple)) return;
    if (apple_step == AppleStep::first_cut) {
        make_first_cut();
    } else {
        make_second_cut();
    }
}

/// The knife goes down through the apple, and back to where it lay.
void BabyEatingView::cut(Point from, const char* result) {
    knife_thumb->set_opacity(Opacity::used);
    knife->set_position(from);
    knife_sound.resume();
    knife->run(move_by(1.0, {0, -150}), returning_to(0.5, knife_home), hide());
    after(1.0, [this, result] {
        knife_sound.stop();
        cut_apple->set_picture(result);
    });
    after(2.0, sparkling("success.plist", apple_home, 0.7f));
    praise_after(2.0);
}

// The knife is ready before the step moves on, so a quick child makes this cut twice. No harm comes of it.
void BabyEatingView::make_first_cut() {
    cut({405.633728, 384.000336}, "apple_cut_ani_2.png");
    after(1.0, [this] { make_ready_again(knife_thumb, sequence(show(), hinting(Hint::knife_to_apple))); });
    after(3.0, stepping(apple_step, AppleStep::second_cut));
}

// The knife keeps its used mark as it leaves: a third cut would send the bowl on, out of reach.
void BabyEatingView::make_second_cut() {
    cut({342.535156, 391.200287}, "apple_cut_ani_3.png");
    knife_thumb->after(1.5, show(), move_by(0.5, parked), hide());
    after(3.0, stepping(apple_step, AppleStep::into_bowl), hinting(Hint::apple_to_bowl));
    popup_bowl->after(2.0, arriving(move_by(1.0, parked * -1)));
}

void BabyEatingView::drag_cut_apple() {
    if (!is_held(cut_apple) || !carried_to(cut_apple, popup_bowl)) return;
    cut_apple->set_opacity(Opacity::used);
    cut_apple->set_visible(false);
    popup_bowl->set_picture("apple_bowl.png");
    after(0.5, sparkling("success.plist", popup_bowl->position(), 0.7f));
    praise_after(1.0);
    apple_popup->after(2.0, popup_closing());
    popup_bowl->after(2.0, scale_to(0.5, 0));
    after(2.0, hinting(Hint::serve_apple));
}

void BabyEatingView::release_knife_or_apple() {
    if (is_held(cut_apple)) glide_home(cut_apple, cut_apple, apple_home, hinting(Hint::apple_to_bowl));
    if (is_held(knife_thumb)) {
        knife_sound.stop();
        glide_home(knife_thumb, knife, knife_home, hinting(Hint::knife_to_apple));
    }
}

void BabyEatingView::serve_apple() {
    put_on_table(apple_bowl);
    apple_step = AppleStep::feed;
    point_out_serving(apple_bowl.front->position(), *asker[Wish::apple]);
}

} // namespace cuddleton
