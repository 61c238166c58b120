// Level 4, dress-up: the child chooses a baby, dresses it from the wardrobe, and then dresses the other one.
#pragma once

#include "activities/common/activity.h"

namespace cuddleton {

/// The values of `DressupViewmanage`.
namespace Dressing {
constexpr int girl = 1;
constexpr int boy = 2;
} // namespace Dressing

/// What both scenes of the level share: the room, the buttons in its corner, and the way to a wardrobe.
class DressingRoom : public Activity {
protected:
    DressingRoom();

    /// The level button, the more-games button and the icon advertisement.
    void add_corner_buttons();
    /// Slides in the wardrobe of one of the `Dressing` babies.
    static void open_wardrobe(int baby);

    Sprite* background = nullptr;
};

/// Both babies wait under a bobbing hand to be chosen.
class DressupSelection : public DressingRoom {
public:
    DressupSelection();

private:
    Sprite* add_bobbing_hand(float x);
    void on_pick() override;
    void choose_if_touched(Skeleton* skeleton, int baby);

    Sprite* girl_hand = nullptr;
    Sprite* boy_hand = nullptr;
};

/// One baby's wardrobe: an icon opens a category, and a thumbnail puts its item on. Any order will do.
class DressupView : public DressingRoom {
public:
    DressupView();

private:
    /// Numbered as their icons are.
    enum class Category { none, toys, pacifiers, goggles, shirts, shorts, socks };
    static constexpr int items_in_category = 5;

    /// What a category holds and how it is worn.
    struct Collection {
        Category category;
        const char* thumbnail_pictures;
        const char* worn_pictures;
        Point worn_at;
        int first_item;
        bool worn_from_start;
        const char* burst_file;
        void (DressupView::*change)();
        float thumbnail_scale = 1;
    };

    /// A collection as it stands in the scene.
    struct Shelf {
        Collection holds{};
        Sprite* icon = nullptr;
        Sprite* worn = nullptr;
        std::array<Sprite*, items_in_category> thumbnails{};
        int choice = 0; ///< the item picked last, from 1
    };

    static constexpr Point panel_parked{957.296021 + 500, 338.400299};
    static constexpr Point thumbnails_parked{1500, 335};

    // wardrobe.cpp: setting the scene, and leaving it.
    static std::array<Collection, 6> collections(bool for_girl);
    void add_baby(bool girl);
    void add_category_bar();
    void add_item_panel();
    void go_on() override;

    // dressing.cpp: what the child's taps do.
    void on_pick() override;
    void open_category(const Shelf& opened);
    void Next_Move();
    void count_category_pick();
    void pick_item(Shelf& from, int item);
    void put_on(Category category);

    // Each category's change is a timer of its own.
    void toychange() { put_on(Category::toys); }
    void pecifirechange() { put_on(Category::pacifiers); }
    void goggglechange() { put_on(Category::goggles); }
    void shirtchange();
    void shortschange() { put_on(Category::shorts); }
    void sockschange() { put_on(Category::socks); }

    Shelf& shelf(Category category) { return shelves[static_cast<int>(category) - 1]; }

    int category_picks = 0;
    Category current_category = Category::none;
    std::array<Shelf, 6> shelves;
    Sprite* body = nullptr;
    Sprite* lips = nullptr;
    Sprite* category_bar = nullptr;
    Sprite* item_panel = nullptr;
    Particles* change_burst = nullptr;
    Particles* travelling_sparkle = nullptr;
};

} // namespace cuddleton
