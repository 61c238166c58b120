// Opening a category, and putting one of its items on the baby.
#include "activities/dressup/dressup.h"

namespace cuddleton {

namespace {

constexpr int picks_before_next = 4;

} // namespace

void DressupView::on_pick() {
    for (const Shelf& each : shelves) {
        if (touched_while_ready(each.icon)) open_category(each);
    }
    // Only the open category's thumbnails are within reach; the others are parked off the screen.
    for (Shelf& each : shelves) {
        for (int item = 1; item <= items_in_category; ++item) {
            if (touched(each.thumbnails[item - 1])) pick_item(each, item);
        }
    }
}

void DressupView::open_category(const Shelf& opened) {
    lock_for(1.0);
    Next_Move();
    click();
    current_category = opened.holds.category;
    item_panel->run(arriving(move_by(0.5, {-500, 0})));
    count_category_pick();
    for (int row = 0; Sprite * thumbnail : opened.thumbnails) {
        thumbnail->run(move_to(1.0, Point(958, 515 - 90 * row++)));
    }
}

// Clears the panel away, for the next category to slide in.
void DressupView::Next_Move() {
    item_panel->set_position(panel_parked);
    for (const Shelf& each : shelves) {
        for (Sprite* thumbnail : each.thumbnails) thumbnail->set_position(thumbnails_parked);
    }
}

// The fourth pick brings out the next button; the count then steps past four, so that this happens once.
void DressupView::count_category_pick() {
    if (category_picks < picks_before_next) ++category_picks;
    if (category_picks != picks_before_next) return;
    ++category_picks;
    reveal_next_button();
}

// Fairy dust flies from the thumbnail to the baby, and the item appears where it lands.
void DressupView::pick_item(Shelf& from, int item) {
    lock_for(1.2);
    from.choice = item;
    audio().play("button.mp3");
    travelling_sparkle = add_particles("sc_move.plist", from.thumbnails[item - 1]->position(), 1.0, 10);
    travelling_sparkle->run(move_to(1.0, from.worn->position()));
    schedule_once(from.holds.change, 1.0);
    praise_after(1.2);
}

void DressupView::put_on(Category category) {
    const Shelf& from = shelf(category);
    audio().play("Change_Sound.mp3");
    change_burst = add_particles(from.holds.burst_file, from.worn->position(), 1.0, 100, 0.8f);
    from.worn->set_picture(numbered(from.holds.worn_pictures, from.choice));
    from.worn->set_visible(true);
}

// A new shirt tickles.
void DressupView::shirtchange() {
    put_on(Category::shirts);
    audio().play("laughs-50.mp3");
}

} // namespace cuddleton
