// Level 3, the bath: the child mixes juice for the babies, dresses them for the pool, plays with them there, and then
// washes the girl and the boy in turn.
#pragma once

#include "activities/common/nursery_activity.h"

#include <array>

namespace cuddleton {

class BabyBathView : public NurseryActivity {
public:
    BabyBathView();

private:
    enum class Hint {
        bowl_to_jar = 1,
        cover_to_jar = 2,
        tap_mixer_button = 3,
        jar_to_glass = 4,
        gear_to_boys_body = 5,
        gear_to_girls_body = 6,
        gear_to_boys_head = 7,
        gear_to_girls_head = 8,
        tap_girl_to_jump = 9,
        tap_boy_to_jump = 10,
        mop_to_puddle = 11,
        toy_to_pool = 12,
        toy_to_girl = 13,
        toy_to_boy = 14,
        tap_girl_in_pool = 15,
        tap_girl_again = 16,
        wash_girls_body = 17,
        wash_girls_head = 18,
        dry_shorts_to_girl = 19,
        wash_boys_body = 20,
        wash_boys_head = 21,
        dry_shorts_to_boy = 22,
        tap_boy_in_pool = 23,
        tap_boy_again = 24,
        finale = 25,
        none = 100,
    };

    // A step word says what may be picked now. A value without a name is the busy spell after a success.
    enum class JuiceStep { not_yet = 0, bowl = 1, cover = 3, start_mixer = 5, stop_mixer = 6, jar = 7 };
    enum class SwimStep {
        not_yet = 0,
        boy_shorts = 1,
        girl_shorts = 3,
        boy_ring = 5,
        girl_ring = 7,
        boy_goggles = 9,
        girl_goggles = 11,
        girl_jumps = 13,
        boy_jumps = 14,
    };
    enum class MopStep { not_yet, mopping, done };
    enum class ToyStep { not_yet, into_pool, to_girl, to_boy, to_girl_again, to_boy_again, done };
    enum class WashStep {
        not_yet = 0,
        out_of_pool = 1,
        gear_off = 3,
        soap = 5,
        rinse_body = 7,
        shampoo = 9,
        rinse_hair = 11,
        towel = 13,
        dry_shorts = 15,
        done = 16,
    };
    /// Something that waits off screen to the left, slides in, and goes back to `home` when it is let go.
    struct Item {
        Sprite* thumb = nullptr;
        Point home;
    };

    /// A piece of swimming gear: one sprite on the tray and another on the baby.
    struct Gear : Item {
        Sprite* worn = nullptr;
        SwimStep step{};
        const char* particles = nullptr;
        Hint hint{};
    };

    struct Baby {
        Point on_floor;
        Point in_pool;
        Point away;        ///< the way off the screen on this baby's side
        Point wash_offset; ///< the washing's points are the girl's; this takes them to this baby
        const char* normal_animation = nullptr;
        const char* happy_animation = nullptr;
        const char* laugh = nullptr;
        Hint throw_hint{};
        Hint gear_off_hint{};
        Hint body_hint{};
        Hint head_hint{};
        Hint dry_shorts_hint{};

        Skeleton* skeleton = nullptr;
        Sprite* pool_water = nullptr;
        Sprite* thinking = nullptr;
        Sprite* juice_wish = nullptr;
        Sprite* juice_glass = nullptr;
        Sprite* catch_box = nullptr;
        Gear shorts{}, ring{}, goggles{};
        Item dry_shorts{};
        WashStep wash_step = WashStep::not_yet;

        std::array<Sprite*, 3> worn() const { return {shorts.worn, ring.worn, goggles.worn}; }
        void play(const char* animation) const;
    };

    /// The ball or the flying disk.
    struct Toy : Item {
        Point pool_point;
        const char* girl_catch_animation = nullptr;
        const char* boy_catch_animation = nullptr;
        Sprite* in_pool = nullptr;
        ToyStep step = ToyStep::not_yet;
    };

    /// Soap, shower or towel. The thumb keeps the tool's state, and hides while the other picture is dragged.
    struct RubTool : Item {
        Sprite* in_use = nullptr;
        ToolLoop sound{};
    };

    /// From a parked thing's place to its home.
    static constexpr Point slide{500, 0};
    static Action slide_in(double seconds) { return move_by(seconds, slide); }
    static Action slide_out(double seconds) { return move_by(seconds, slide * -1); }
    static Action frames(const std::string& pattern, int count, double seconds_each);

    // baby_bath_view.cpp
    void on_pick() override;
    void on_touch_moved() override;
    void on_touch_ended() override;
    bool try_pick(Node* item);
    void accept_tap();
    bool carry_to(Sprite* item, const Node* target);
    bool rub(Sprite* spot, int step);
    void send_home(Sprite* item, Point home, Hint its_hint);
    void bring_tray_with(const Item& item, double seconds_from_now);
    void whisk_tray_away();

    // hints.cpp
    void handaction(Hint which);
    Action hint(Hint which);

    // layout.cpp
    Item add_parked(const std::string& picture, Point home, int z_order = 0);
    void add_bathers();
    void add_wishes();
    void add_swimming_gear();
    void add_mop_and_toys();
    void add_washing_things();
    void preload_the_rest();

    // juice.cpp
    void add_mixer();
    void introduce();
    void pick_juice_things();
    void move_juice_things();
    void release_juice_things();
    void tip_oranges_in();
    void put_cover_on();
    void start_mixer();
    void stop_mixer();
    void pour_juice();
    void drink_juice();

    // swimming.cpp
    std::array<Gear*, 6> gear_in_order();
    void pick_swimming_things();
    void move_swimming_things();
    void release_swimming_things();
    void put_on(const Gear& gear, const Gear* next);
    void jump_into_pool(const Baby& baby, Point sparkle_at);
    void girl_jumps();
    void boy_jumps();
    void mop_floor();

    // toys.cpp
    Baby& catcher_of(const Toy& toy);
    void pick_toy(Toy& toy);
    void move_toy(Toy& toy);
    void release_toy(Toy& toy);
    void offer_toy(Toy& toy, double seconds_from_now);
    void float_toy(Toy& toy);
    void catch_toy(Toy& toy);

    // washing.cpp
    Baby& being_washed() { return boy.wash_step == WashStep::not_yet ? girl : boy; }
    void pick_washing_things(Baby& baby);
    void move_washing_things(Baby& baby);
    void release_washing_things(Baby& baby);
    void climb_out(Baby& baby);
    void take_gear_off(Baby& baby);
    void put_dry_shorts_on(Baby& baby);
    void begin_boys_turn();
    Action sparkling_on(const Baby& baby, const char* particles, Point at, float scale = 1);

    // rub_tools.cpp
    void pick_rub_tool(RubTool& tool, const char* loop);
    void release_rub_tool(RubTool& tool, Hint its_hint);
    void aim(const RubTool& tool, Point probe_offset = {});
    void aim_shower();
    void run_shower();
    void turn_shower_off();
    void soap_body(Baby& baby);
    void rinse_body(Baby& baby);
    void pour_shampoo(Baby& baby);
    void rinse_hair(Baby& baby);
    void towel_dry(Baby& baby);
    void put_away(Baby& baby, const RubTool& tool, const char* particles, Point sparkle_at);
    void hand_over(Baby& baby, const Item& next, Hint next_hint);

    Baby girl, boy;
    Sprite* background = nullptr;
    Item tray;
    Sprite* finger_probe = nullptr;

    JuiceStep juice_step = JuiceStep::not_yet;
    Layer* popup_layer = nullptr;
    Layer* mixer_layer = nullptr;
    Sprite* jar_back = nullptr;
    Sprite* mix_anim = nullptr;
    Sprite* bowl_anim = nullptr;
    Sprite* jar_front = nullptr;
    Sprite* mixer_cover = nullptr;
    Sprite* mixer_button = nullptr;
    Sprite* pour_jar = nullptr;
    Item bowl;
    Sprite* glass = nullptr;
    ToolLoop juice_sound;
    EffectId mixer_sound = 0;
    EffectId sucking_sound = 0;

    SwimStep swim_step = SwimStep::not_yet;
    MopStep mop_step = MopStep::not_yet;
    Sprite* water_splash = nullptr;
    Sprite* floor_water = nullptr;
    Item mop;
    ToolLoop mop_sound;
    Toy ball, disk;

    // Where these stand for the girl.
    static constexpr Point hair_foam_point{357.859100, 394.800323};
    static constexpr Point shampoo_drop_point{363.267548, 423.600342};
    static constexpr Point shampoo_pouring_point{441.690155, 482.400330};

    RubTool soap, shower, towel;
    Particles* shower_spray = nullptr;
    Item shampoo;
    Sprite* shampoo_in_use = nullptr;
    std::vector<Sprite*> bubbles;
    std::vector<Sprite*> drops;
    std::array<Sprite*, 3> shampoo_drops{};
    Sprite* hair_foam = nullptr;
    Particles* wash_sparkle = nullptr;
    int soap_count = 0;
    int rinse_count = 0;
};

} // namespace cuddleton
