// Level 1, feeding: the babies get their bibs, and then each wishes for six foods, one a round, in any order.
#pragma once

#include "activities/common/nursery_activity.h"

namespace cuddleton {

class BabyEatingView : public NurseryActivity {
public:
    BabyEatingView();

private:
    /// What a baby can wish for. The foods come first.
    enum class Wish { apple, milk, juice, cake, cookie, fruit, bib, tissue };
    static constexpr unsigned food_count = 6;

    template <class T> struct ByWish {
        std::array<T, 8> rows{};
        T& operator[](Wish wish) { return rows[static_cast<std::size_t>(wish)]; }
    };

    struct Tile {
        Wish wish;
        const char* picture;
    };
    static constexpr std::array<Tile, 8> toolbar{{
        {Wish::bib, "bib_icon.png"},
        {Wish::apple, "apple_icon.png"},
        {Wish::tissue, "tissue_box_icon.png"},
        {Wish::milk, "milk_icon.png"},
        {Wish::juice, "juice_icon.png"},
        {Wish::cake, "cake_icon.png"},
        {Wish::cookie, "cookie_icon.png"},
        {Wish::fruit, "mix_friut_icon.png"},
    }};

    enum class Hint {
        tap_bib = 1,
        tap_apple,
        tap_tissue,
        tap_milk,
        tap_juice,
        tap_cake,
        tap_cookie,
        tap_fruit,
        bib_to_girl = 9,
        bib_to_boy,
        tissue_to_girl,
        tissue_to_boy,
        juice_to_girl,
        juice_to_boy,
        cake_to_girl,
        cake_to_boy,
        food_to_girl,
        food_to_boy,
        knife_to_apple = 19,
        apple_to_bowl,
        pour_into_bottle,
        cap_to_bottle,
        stop = 100,
        serve_apple,
        serve_milk,
    };

    enum class BibStep { not_wished, tap_icon, sliding_in, bib_for_girl, girl_claps, bib_for_boy, boy_claps, over };
    enum class TissueStep { tap_icon, sliding_in, wipe, clean = 5, not_offered = 10 };
    enum class AppleStep { tap_icon, opening, first_cut, second_cut, into_bowl, feed, not_offered = 10 };
    enum class MilkStep {
        tap_icon,
        opening,
        pour_water,
        water_running,
        add_powder,
        powder_running,
        put_cap_on,
        shaking,
        feed,
        not_offered = 10,
    };
    /// For the foods that come ready to eat: juice, cake, cookies and fruit.
    enum class DishStep { tap_icon, sliding_in, feed, not_offered = 10 };

    /// What differs between the girl's side of the table and the boy's.
    struct Seat {
        Who who;
        Point face, mouth, chest, bubble;
        Point bib_home, bottle_spot, glass_spot, drinking_point, plate_spot, cake_eating_point;
        Point bib_parking_offset, bowl_offset;
        const char* bib_picture;
        const char* bib_wish_picture;
        Hint bib_hint, tissue_hint, juice_hint, cake_hint, food_hint;
        void (BabyEatingView::*tissue_wish)();
        void (BabyEatingView::*after_turn)();
    };
    static const Seat girl_seat, boy_seat;

    struct Baby {
        const Seat& seat;
        Sprite* mouth_dirt = nullptr; ///< its opacity is what is left to wipe
        Sprite* face_box = nullptr;
        Sprite* bib = nullptr;
        Sprite* bib_worn = nullptr;
        Sprite* bubble = nullptr;
        Particles* crumbs = nullptr;
        ByWish<Sprite*> wish{};
        ByWish<bool> asked{};
        bool busy = false; ///< has made this round's wish
    };

    /// A bowl of pieces that are fed one by one.
    struct Bowl {
        struct Piece {
            std::string picture;
            Point spot; ///< on the girl's side
            Sprite* sprite = nullptr;
        };
        Wish food;
        const char* sparkle_file;
        std::vector<Piece> pieces;
        Sprite* back = nullptr;
        Sprite* front = nullptr;
    };

    /// How far to the right of its place a thing waits, off the screen.
    static constexpr Point parked{1000, 0};
    static constexpr int opaque = 255;

    // baby_eating_view.cpp: the room, and the order in which things answer a touch.
    void seat_babies();
    Layer* add_popup();
    static Action popup_opening();
    static Action popup_closing();
    void on_pick() override;
    void on_touch_moved() override;
    void on_touch_ended() override;
    void pick_up_with_loop(Sprite* item, ToolLoop& loop, const char* working_sound);

    // wishes.cpp
    void add_bubbles();
    static void show_wish(Baby& baby, Wish wish);
    static void drop_wish(Baby& baby, Wish wish);
    void apronthink();
    void normalthink();
    bool accept_wish(Baby& baby, Wish food);
    void open_girls_wish(Wish food);
    void checkboyVariable();
    void girltissuethink() { wish_for_tissue(girl); }
    void boytissuethink() { wish_for_tissue(boy); }
    void wish_for_tissue(Baby& baby);
    void popupcloseAll();
    void offer(Wish food);
    /// True while the food's icon waits for its tap.
    bool awaits_tap(Wish food) const;
    void reset(Wish food);

    // hints.cpp
    void add_toolbar();
    void press_icon(Wish wish);
    static Hint tap_hint(Wish wish);
    void handaction(Hint hint);
    Action hinting(Hint hint);
    void point_out_serving(Point spot, const Baby& baby);

    // bibs.cpp
    void add_bibs();
    void tap_bib_icon();
    void pick_bib(Baby& baby, BibStep turn);
    void drag_bib(Baby& baby);
    void release_bib(Baby& baby);

    // tissue.cpp
    void add_tissues();
    void tap_tissue_icon();
    void pick_tissue();
    void drag_tissue();
    void finish_wiping(Baby& baby);
    void release_tissue();

    // milk.cpp
    void add_milk();
    void reset_milk();
    void tap_milk_icon();
    void pick_milk_things();
    void drag_milk_things();
    void release_milk_things();
    void pour(Sprite* container, Sprite* pouring, const char* frames, Sprite* contents, ToolLoop& loop);
    void pour_water();
    void add_powder();
    void shake_bottle();
    void serve_milk();
    void drink_milk(Baby& baby);

    // apple.cpp
    void add_apple();
    void reset_apple();
    void tap_apple_icon();
    void pick_knife_or_apple();
    void drag_knife();
    void cut(Point from, const char* result);
    void make_first_cut();
    void make_second_cut();
    void drag_cut_apple();
    void release_knife_or_apple();
    void serve_apple();

    // juice_and_cake.cpp
    void add_juice_and_cake();
    void reset_juice();
    void reset_cake();
    void order_dish(Wish food, DishStep& step, Hint hint);
    void tap_juice_icon();
    void pick_juice();
    void drag_juice();
    void release_juice();
    void tap_cake_icon();
    void pick_cake();
    void drag_cake();
    void release_cake();

    // bowls.cpp
    void add_bowls();
    static void reset_bowl(Bowl& bowl);
    void tap_bowl_icon(Bowl& bowl, DishStep& step);
    void put_on_table(Bowl& bowl);
    void pick_piece(Bowl& bowl);
    void drag_piece(Bowl& bowl);
    void eat_piece(const Bowl& bowl, Sprite* piece, Baby& baby);
    void finish_bowl(const Bowl& bowl, const Sprite* last_piece, Baby& baby);
    void release_pieces(Bowl& bowl);

    Baby girl{girl_seat};
    Baby boy{boy_seat};
    unsigned round_count = 0;     ///< food rounds begun
    Wish boy_wants = Wish::apple; ///< it waits in his bubble until the girl has been served
    ByWish<Sprite*> icon;
    ByWish<Baby*> asker; ///< who it is for; always set before the thing can be picked

    BibStep bib_step = BibStep::not_wished;
    TissueStep tissue_step = TissueStep::not_offered;
    AppleStep apple_step = AppleStep::not_offered;
    MilkStep milk_step = MilkStep::not_offered;
    DishStep juice_step = DishStep::not_offered;
    DishStep cake_step = DishStep::not_offered;
    DishStep cookie_step = DishStep::not_offered;
    DishStep fruit_step = DishStep::not_offered;

    ToolLoop towel_sound, suck_sound, eating_sound, knife_sound, pour_sound, powder_sound, mix_sound;

    Sprite* background = nullptr;
    Sprite* table = nullptr;

    Sprite* tissue_box = nullptr; ///< bears the held mark while the paper is carried
    Sprite* tissue_paper = nullptr;
    Sprite* tissue_probe = nullptr;

    Sprite* juice_glass = nullptr;
    Sprite* cake_plate = nullptr; ///< bears the held mark while the piece is carried
    Sprite* cake_piece = nullptr;

    Bowl cookie_bowl{}, fruit_bowl{}, apple_bowl{};

    Layer* apple_popup = nullptr;
    Sprite* cut_apple = nullptr;
    Sprite* knife_thumb = nullptr; ///< the knife as it lies ready; bears the held mark while `knife` is carried
    Sprite* knife = nullptr;
    Sprite* popup_bowl = nullptr;

    Layer* milk_popup = nullptr;
    Layer* shake_layer = nullptr; ///< the bottle and all that turns with it
    Sprite* jug_pour = nullptr;
    Sprite* powder_pour = nullptr;
    Sprite* milk_bottle = nullptr;
    Sprite* bottle_water = nullptr;
    Sprite* bottle_milk = nullptr;
    Sprite* bottle_cap = nullptr;
    Sprite* bottle_mouth_box = nullptr;
    Sprite* water_jug = nullptr;
    Sprite* milk_box = nullptr;
    Sprite* table_bottle = nullptr;
};

} // namespace cuddleton
