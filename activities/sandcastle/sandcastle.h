// Level 6, the sand castle: the child clears the yard, builds a sand box and fills it, pours one of two castles from
// its moulds and decorates it. Each task has a step word, and its last success brings in the tools of the next.
#pragma once

#include "activities/common/play_activity.h"
#include "activities/common/rubbish.h"
#include "activities/sandcastle/castle_plans.h"

namespace cuddleton {

class puppy_surgery : public PlayActivity {
public:
    puppy_surgery();

private:
    enum class YardStep {
        pick_garbage = 0,
        garbage_in_hand = 1,
        garbage_landing = 2,
        pick_shears = 3,
        trimming = 4,
        pick_board = 5,
        board_in_hand = 6,
        board_landing = 7,
    };
    enum class NailStep {
        pick_nail = 0,
        nail_in_hand = 1,
        nail_settling = 2,
        pick_hammer = 3,
        hammer_in_hand = 4,
        striking = 5,
        over = 6,
        last_strike = 8,
        locked = 50,
    };
    enum class ShovelStep {
        pick_shovel = 0,
        empty_in_hand = 1,
        resting_on_pile = 2,
        loaded_in_hand = 3,
        box_full = 5,
        locked = 50,
    };
    enum class OrnamentStep { pick = 0, in_hand = 1, just_placed = 2, over = 10, locked = 50 };

    /// A castle's step word counts through these three for each of its pours in turn.
    enum class MouldPhase { on_bench = 0, in_hand = 1, pouring = 2 };
    static constexpr int castle_locked = 50;

    /// One corner of the box.
    struct Corner {
        TrayTool nail;
        Sprite* ring = nullptr;
    };

    struct Mould {
        Sprite* body = nullptr;
        Sprite* sand = nullptr;
        Point sand_rest;

        void turn_over(bool upside_down, Point sand_at) const;
    };

    struct Piece {
        const PiecePlan* plan;
        Sprite* sprite;
    };

    /// One mould's share of a castle.
    struct Pour {
        const PourPlan* plan;
        Mould mould;
        std::vector<Piece> pieces{};
        std::size_t pours = 0;

        /// The pieces that the mould may fill now.
        std::vector<Piece> due() const;
    };

    struct Castle {
        const CastlePlan* plan = nullptr;
        Sprite* thumbnail = nullptr;
        Sprite* shadow = nullptr;
        std::vector<Pour> pours;
        int castle_step = castle_locked;

        /// The pour whose turn it is, if its mould is in that phase.
        Pour* pour_in(MouldPhase phase);
        int step_of(const Pour& pour, MouldPhase phase) const;
    };

    // sandcastle.cpp
    void on_pick() override;
    void on_touch_moved() override;
    void on_touch_ended() override;
    void end_particle();

    // garbage.cpp
    void add_garbage();
    void begin_garbage();
    void pick_garbage();
    void drag_garbage();
    void release_garbage();
    void finish_garbage();
    void table_object_scalling();

    // grass.cpp
    void add_grass();
    void add_shears();
    void bring_shears();
    void pick_shears();
    void drag_shears();
    void trim(Sprite* patch);
    void show_shears_cutting(bool cutting);
    void release_shears();
    void finish_grass();

    // boards.cpp
    void add_boards();
    void bring_boards();
    void pick_board();
    void drag_board();
    void release_board();

    // nails.cpp
    void add_nails();
    void add_hammer();
    void bring_nails();
    void pick_nail();
    void drag_nail();
    void release_nail();
    void bring_hammer();
    void pick_hammer();
    void drag_hammer();
    void strike(std::size_t corner);
    void release_hammer();
    void finish_hammering();

    // shovel.cpp
    void add_shovel();
    void bring_shovel();
    void pick_shovel();
    void pick_loaded_shovel();
    bool carry_shovel_to(const Sprite* target);
    void scoop();
    void tip_into_box();
    void release_empty_shovel();
    void release_loaded_shovel();
    void finish_filling();

    // moulds.cpp
    void add_castles();
    void casel_selection();
    void choose(Castle& castle);
    void pick_mould(Castle& castle);
    void drag_mould(Castle& castle);
    void pour_piece(Castle& castle, Pour& pour, const Piece& piece);
    void finish_mould(Castle& castle, Pour& pour);
    void release_mould(Castle& castle);

    // ornaments.cpp
    void add_ornaments();
    void bring_ornaments();
    void pick_ornament();
    void release_ornament();
    void place_ornament();

    Sprite* probe = nullptr; ///< the working end of the tool in hand

    YardStep yard_step = YardStep::pick_garbage;
    std::optional<Rubbish> rubbish;

    std::vector<Sprite*> grass;
    TrayTool shears;
    Sprite* cutting_shears = nullptr; ///< take the place of the still ones while they snip
    Particles* cutting_sparks = nullptr;
    ToolLoop shear_sound;
    std::size_t grass_count = 0;

    std::vector<Sprite*> boards;
    std::vector<Sprite*> box_parts;
    std::size_t picked_board = 0;
    Point board_home;
    std::size_t board_count = 0;

    NailStep nail_step = NailStep::locked;
    std::array<Corner, 4> corners;
    std::size_t picked_nail = 0;
    std::size_t nail_count = 0;
    TrayTool hammer;
    std::size_t hammer_count = 0;

    ShovelStep shovel_step = ShovelStep::locked;
    TrayTool shovel;
    Sprite* sand_on_shovel = nullptr;
    Sprite* sand_in_box = nullptr;
    Sprite* sand_pile_target = nullptr;
    Sprite* box_target = nullptr;
    int sand_count = 0;

    Layer* choice_popup = nullptr;
    std::array<Castle, 2> castles;
    Particles* pour_particles = nullptr;

    OrnamentStep ornament_step = OrnamentStep::locked;
    Sprite* ornament_panel = nullptr;
    std::vector<Sprite*> ornament_thumbnails;
    Sprite* held_ornament = nullptr;
    Point ornament_home;
    int ornament_count = 0;
};

} // namespace cuddleton
