// Level 7: the see-saw, the slider and the bench are mended, then the trampoline and the swing are cleaned.
// Each object is a list of jobs. Every job is picked up, carried and let go in the same way (jobs.cpp), and says only
// what its tool does on arriving.
#pragma once

#include "activities/common/play_activity.h"

#include <span>

namespace cuddleton {

class Outdoor : public PlayActivity {
public:
    Outdoor();

private:
    struct Tool : TrayTool {
        Tool(const TrayTool& tool = {}) : TrayTool(tool) {}

        const char* working_sound = nullptr;
        ToolLoop loop;
        /// Turns its sparks, mist or water on and off.
        std::function<void(bool working)> show_working = [](bool) {};
        bool runs_on_when_released = false;

        Particles* add_effect(const char* file, Point at);
    };

    struct Target {
        Sprite* sprite = nullptr;
        Sprite* ring = nullptr;         ///< marks it while it is pending and the tool is held
        std::optional<Point> ring_at{}; ///< for a ring that serves several jobs
        Sprite* partner = nullptr;      ///< appears as the target is rubbed away
        Sprite* dirt = nullptr;         ///< is rubbed away with it
        bool done = false;
    };

    /// One tool's turn at one object.
    struct Job {
        int pick_step = 0; ///< the object's step is one more while the tool is held
        Tool* tool = nullptr;
        DragHint hint{};
        std::optional<Point> probe_offset{}; ///< from the finger to the working end; without it the whole tool works
        std::vector<Target> targets{};
        std::function<void()> on_pick = [] {};
        std::function<void(Job&)> on_drag{};
        std::function<void()> on_release = [] {};

        bool begun() const;
        bool complete() const;
    };

    /// The two steps that every object has; each counts its own from there.
    static constexpr int available = 0;
    static constexpr int locked = 50;

    struct Object {
        int step = locked;
        std::vector<Job> jobs;
        Job* last_picked = nullptr;
        Sprite* small = nullptr; ///< how the main view shows it; a tap on it opens `view`
        Layer* view = nullptr;
        double first_hint_delay = 1.6;

        Job* job_in_hand() const;
        /// Several jobs share a step where like pieces lie on the tray together.
        std::vector<Job*> jobs_at(int pick_step);
    };

    /// What one move of a rubbing tool does to the opacity of a target, and the opacity at which that is done.
    struct Rub {
        int step;
        int finished_at;
        bool with_burst = false;
    };
    static constexpr Rub wear_away{-2, 10, true};

    /// Where a spray is aimed, and how it then wets the place.
    struct SpraySpot {
        Target target;
        Sprite* liquid;
        Point can_at;
        Point drop_start;
        Point drop_end;
    };

    /// All in which the cleaning of the trampoline and of the swing differ.
    struct Cleaning {
        struct Hints {
            DragHint spray1, brush, spray2, sponge, pipe, blower;
        };

        Hints hints;
        std::vector<SpraySpot> spray1_spots;
        std::vector<Target> brush_spots;
        std::vector<SpraySpot> spray2_spots;
        std::optional<Point> spray2_probe_offset;
        std::vector<Sprite*> sponged_off; ///< gone once the foam covers it
        std::vector<Target> bubbles;
        int bubble_full_at;
        std::vector<Target> water;
        std::function<void()> finish;
    };

    static constexpr int view_z = 3;
    static constexpr int tool_z = 5;

    static constexpr Point ring_parking{2000, 2000};
    /// The skeleton waits far to the right of this until a show needs it.
    static constexpr Point skeleton_home{215.436508, 8.400142};

    // outdoor.cpp: the views, and what follows when an object is finished.
    void add_view(Object& object);
    Sprite* add_to_view(const Object& object, const char* picture, Point at, int opacity = 255);
    void open_view(Object& object);
    static void close_view_after(double seconds, const Object& object);
    void unlock_next(Object& next, Point tap_hint, double seconds);
    void show_babies_after(double seconds, const char* animation, Point at, bool loop = true);
    void end_show_after(double seconds, Point leaves_from);
    static void make_way_for_show(std::initializer_list<Sprite*> sprites, double after_seconds, double for_seconds);
    void cheer_after(double seconds, double duration);
    void setParticlesPos(float x, float y);
    void end_particle();

    // jobs.cpp: what all tools do alike.
    TrayTool add_tool(const char* thumb, Point home, float waits_left = 500);
    Sprite* add_ring(Point at, float scale = 1, double spin_seconds = 3, int z_order = view_z);
    void hide_rings();
    void on_pick() override;
    void on_touch_moved() override;
    void on_touch_ended() override;
    void pick(Object& object, Job& job);
    void release(Object& object, Job& job);
    bool reaches(const Job& job, const Target& target) const;
    bool scrub(Job& job, Rub rub);
    void settle(Object& object, int settling_step, double seconds, int next_step);
    void withdraw_after(double seconds, const Tool& tool);
    void offer_after(double seconds, Object& object, int pick_step);
    void put_away(const Tool& tool, double pause = 0.5);
    void change_tool(Object& object, int next_step, double pause = 0.5);
    void withdraw_hammer_after(double seconds);
    void strike(const Sprite* pin, Point striking_point, float resting_angle, float raised_angle);

    // seesaw.cpp
    void add_seesaw();
    void add_seesaw_tools();
    void plan_seesaw();
    void place_seesaw_plank(Job& job);
    void place_nail(Job& job, Point hole);
    void hammer_nails(Job& job);
    void finish_seesaw();

    // slider.cpp
    void add_slider();
    void add_slider_tools();
    void plan_slider();
    void spread_cream();
    void place_slider_part();
    void finish_slider();

    // bench.cpp
    void add_bench();
    void plan_bench();
    void unscrew(Job& job);
    void place_new_plank();
    void place_new_screw(Job& job);
    void hammer_screws(Job& job);
    void finish_bench();

    // cleaning.cpp, trampoline.cpp, swing.cpp
    void add_cleaning_tools();
    std::vector<Target> add_bubbles(std::span<const Point> points);
    void plan_cleaning(Object& object, const Cleaning& cleaning);
    void spray(Object& object, Job& job, const std::vector<SpraySpot>& spots, Sprite* drop);
    void wet(const SpraySpot& spot, const Tool& can, Sprite* drop);
    void finish_foaming(Object& object, const Cleaning& cleaning);
    void finish_rinsing(Object& object, const Cleaning& cleaning);
    void add_trampoline();
    void finish_trampoline();
    void add_swing();
    void finish_swing();

    Object seesaw, slider, bench, trampoline, swing;
    const std::array<Object*, 5> objects{&seesaw, &slider, &bench, &trampoline, &swing};

    Sprite* probe = nullptr;
    Skeleton* playground_skeleton = nullptr;
    std::vector<Sprite*> rings;

    Sprite* seesaw_back_part = nullptr;
    Sprite* seesaw_front_part = nullptr;
    Sprite* seesaw_fixed = nullptr;
    Tool seesaw_broken;
    std::array<Tool, 2> nail;
    std::array<Sprite*, 2> nail_ring{};
    int nails_placed = 0;
    Tool hammer; ///< serves the bench too

    Sprite* big_slider = nullptr;
    Tool slider_part;
    std::array<Sprite*, 2> slider_scratch{}, slider_seam{}, slider_colour{}, slider_ring{};
    Sprite* cream = nullptr;
    Sprite* shiner_anim = nullptr;
    Tool tube, weld, colour_spray, shiner;

    std::array<Sprite*, 2> broken_plank{}, old_screw{}, old_screw_ring{};
    Tool screw_tool, new_plank;
    std::array<Tool, 3> new_screw;
    std::array<Sprite*, 3> new_screw_ring{};
    int bench_placed_count = 0;

    Sprite* big_trampoline = nullptr;
    Sprite* big_swing = nullptr;
    Tool spray1, brush, spray2, sponge, pipe, blower;
    Sprite* spray1_drop = nullptr;
    Sprite* spray2_drop = nullptr;
};

} // namespace cuddleton
