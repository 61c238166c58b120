// What is in the wardrobe, how it comes on to the screen, and where its next button leads.
#include "activities/dressup/dressup.h"

namespace cuddleton {

namespace {

/// The baby, and all that it wears, stands this much higher to clear the category bar.
constexpr Point lift{0, 30};

} // namespace

// Describes the six categories for one baby. Only shirts and shorts differ: the girl has her own
// pictures and starts in item 1, the boy in item 5. The rows may stand in any order, since the
// constructor files each by its category, but a category left out would leave its shelf with null
// picture patterns. Points on the body include the lift, because add_baby() raises the body by as
// much.
std::array<DressupView::Collection, 6> DressupView::collections(bool for_girl) {
    const int first_outfit = for_girl ? 1 : 5;
    return {{
        {.category = Category::toys,
         .thumbnail_pictures = "toy_thmb_%d.png",
         .worn_pictures = "toy_use_%d.png",
         .worn_at = {709.408508, 214.800232},
         .first_item = 2,
         .worn_from_start = true,
         .burst_file = "newParticles_1.plist",
         .change = &DressupView::toychange},
        {.category = Category::pacifiers,
         .thumbnail_pictures = "pacifier_use_%d.png",
         .worn_pictures = "pacifier_use_%d.png",
         .worn_at = Point{512.901428, 394.800323} + lift,
         .first_item = 1,
         .worn_from_start = false,
         .burst_file = "hiddenobjectfindgame.plist",
         .change = &DressupView::pecifirechange,
         .thumbnail_scale = 0.9f},
        {.category = Category::goggles,
         .thumbnail_pictures = "goggles_thmb_%d.png",
         .worn_pictures = "goggles_use_%d.png",
         .worn_at = Point{513.802795, 463.200348} + lift,
         .first_item = 1,
         .worn_from_start = false,
         .burst_file = "newParticles_2_.plist",
         .change = &DressupView::goggglechange},
        {.category = Category::shirts,
         .thumbnail_pictures = for_girl ? "girl_t-shirt_thmb_%d.png" : "boy_shirt_thmb_%d.png",
         .worn_pictures = for_girl ? "girl_t-shirt_use_%d.png" : "boy_shirt_use_%d.png",
         .worn_at = Point{512.901428, 303.600281} + lift,
         .first_item = first_outfit,
         .worn_from_start = true,
         .burst_file = "progressDone.plist",
         .change = &DressupView::shirtchange},
        {.category = Category::shorts,
         .thumbnail_pictures = for_girl ? "girl_shorts_thmb_%d.png" : "boy_shorts_thmb_%d.png",
         .worn_pictures = for_girl ? "girl_shorts_use_%d.png" : "boy_shorts_use_%d.png",
         .worn_at = Point{513.802795, 226.800217} + lift,
         .first_item = first_outfit,
         .worn_from_start = true,
         .burst_file = "newParticles_3.plist",
         .change = &DressupView::shortschange},
        {.category = Category::socks,
         .thumbnail_pictures = "socks_thmb_%d.png",
         .worn_pictures = "socks_use_%d.png",
         .worn_at = Point{513.802795, 110.400169} + lift,
         .first_item = 3,
         .worn_from_start = false,
         .burst_file = "newParticles_1.plist",
         .change = &DressupView::sockschange},
    }};
}

// Whose clothes these are is settled here, once: the next button changes `DressupViewmanage` while this baby is still
// on the screen, perhaps with a shirt on its way.
DressupView::DressupView() {
    // Any value other than Dressing::girl gives the boy.
    const bool girl = DressupViewmanage == Dressing::girl;
    for (const Collection& collection : collections(girl)) {
        // The shelves must be filled before the add_ calls below, which take their pictures,
        // places and scales from them.
        shelf(collection.category).holds = collection;
        preload(collection.burst_file);
        for (int item = 1; item <= items_in_category; ++item) preload(numbered(collection.worn_pictures, item));
    }
    preload({"sc_move.plist", "hiddenobject.plist"});

    add_baby(girl);
    add_category_bar();
    add_item_panel();
    add_next_button({75, 650}, 3);
    next_button->run(pulse(0.5, 0.7f, 0.8f));
    add_corner_buttons();
    // Outlasts the entrance: the sixth icon sets off at 1.0 + 0.5 * 5 = 3.5 seconds and lands at
    // 4.5.
    lock_for(5.0);
}

void DressupView::add_baby(bool girl) {
    using enum Category;
    body = add_sprite(girl ? "dressup_girl.png" : "dressup_boy.png", screen_centre + lift);
    lips = add_sprite("dressup_normal_lips.png", Point{514.704224, 445.200348} + lift);
    // This list, not the order of the enum, decides what is added first and so what lies over
    // what: the shorts come after the shirt, the pacifier after the goggles.
    for (const Category layer : {shirts, shorts, goggles, pacifiers, socks, toys}) {
        Shelf& each = shelf(layer);
        each.worn = add_sprite(numbered(each.holds.worn_pictures, each.holds.first_item), each.holds.worn_at);
        // An item not worn from the start still gets a sprite, as pick_item() needs its position
        // and put_on() only changes its picture and shows it.
        each.worn->set_visible(each.holds.worn_from_start);
    }
}

// The bar rises, and then the icons spin up on to it one by one, every other one with a swish.
void DressupView::add_category_bar() {
    // Starts at y -246, below the screen, so that the rise of 300 ends at 54.
    category_bar = add_sprite("dressupicon_panel.png", {516.507019, 54.000183 - 300});
    category_bar->set_scale(1.05f, 1);
    category_bar->run(arriving(move_by(1.0, {0, 300})));

    // Follows the shelves in Category order, which ties the picture number to the enum: toys get
    // DressupIcon_1 at x 320, socks DressupIcon_6 at x 720.
    for (int turn = 0; Shelf & each : shelves) {
        const int x = 320 + 80 * turn;
        const Action flight = together(rotate_to(1.0, 720), move_to(1.0, Point(x, 50)));
        each.icon = add_sprite(numbered("DressupIcon_%d.png", turn + 1), Point(x, -300));
        // The first icon waits one second for the bar to be in place. Flights last a second but
        // start half a second apart, so neighbours overlap.
        each.icon->after(1.0 + 0.5 * turn, turn % 2 == 0 ? arriving(flight) : flight);
        ++turn;
    }
}

void DressupView::add_item_panel() {
    // Parked 500 points right of its open place, which is the distance that open_category() moves
    // it back; Next_Move() must restore this spot before each such move.
    item_panel = add_sprite("dressup_panel.png", panel_parked);
    item_panel->set_scale(1, 1.05f);
    for (Shelf& each : shelves) {
        // A reference to the pointer, so that the assignment fills the shelf's slot and not a
        // copy. All 30 thumbnails share one parking place until their category is opened.
        for (int item = 1; Sprite * &thumbnail : each.thumbnails) {
            thumbnail = add_sprite(numbered(each.holds.thumbnail_pictures, item++), thumbnails_parked);
            thumbnail->set_scale(each.holds.thumbnail_scale);
        }
    }
}

// First to the other baby, and then to the next level.
void DressupView::go_on() {
    // Dressupnext is 0 in the first wardrobe, so the other baby's opens and it becomes 1; in the
    // second it is 1, so the level ends. The reset lets the next visit dress two babies again.
    if (Dressupnext > 0) {
        Dressupnext = 0;
        Activity::go_on();
    } else {
        open_wardrobe(DressupViewmanage == Dressing::girl ? Dressing::boy : Dressing::girl);
        ++Dressupnext;
    }
}

} // namespace cuddleton
