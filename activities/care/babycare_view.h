// Level 2, medical care: nine tools arrive on the table one by one, and each is used on the girl and then on the boy.
#pragma once

#include "activities/common/nursery_activity.h"

namespace cuddleton {

class BabycareView : public NurseryActivity {
public:
    BabycareView();

private:
    /// How far a tool has come. It only counts up, and at the even values in between the tool is busy or done.
    enum class Step {
        not_offered = 0,
        girls_turn = 1,
        boys_turn = 3,
        // The syrup and the cotton take two drops for each baby.
        prepare_for_girl = 1,
        give_to_girl = 3,
        prepare_for_boy = 5,
        give_to_boy = 7,
    };

    enum class Hint {
        thermometer_to_girl = 1,
        thermometer_to_boy,
        stethoscope_to_girl,
        stethoscope_to_boy,
        take_injection,
        girls_injection_spot,
        boys_injection_spot,
        syrup_to_spoon,
        spoon_to_girl,
        spoon_to_boy,
        cotton_to_antiseptic,
        cotton_to_girl,
        cotton_to_boy,
        xray_to_girl,
        xray_to_boy,
        bandage_to_girl,
        bandage_to_boy,
        capsule_to_girl,
        capsule_to_boy,
        water_to_girl,
        water_to_boy,
        none = 100,
        finale = 101,
    };

    /// A baby, and the things of which each has its own.
    struct Patient {
        Who who;
        Sprite* mouth_box = nullptr;
        Sprite* injury = nullptr;
        Sprite* blood = nullptr;
        Sprite* bandage_thumb = nullptr;
        Sprite* bandage = nullptr;
        Sprite* capsule_thumb = nullptr;
        Sprite* capsule = nullptr;
        Sprite* water_thumb = nullptr;
        Sprite* water = nullptr;

        bool is_girl() const { return who == Who::girl; }
        template <class T> T choose(T for_girl, T for_boy) const { return is_girl() ? for_girl : for_boy; }
    };

    /// What the baby does on seeing a tool picked up.
    enum class Reaction {
        none,
        cries,
        cries_at_once, ///< before the tool's sound is readied
        cries_and_shows_wound,
        shows_arm,
    };

    /// One use of a tool: when it is due, on whom, where it must be carried, and the hint that says so.
    struct Turn {
        Step due;
        const Patient* baby;
        const Node* target;
        Hint hint;
    };

    struct Tool {
        Sprite* marker;             ///< what the child taps; its opacity holds the tool's state
        Sprite* stand_in = nullptr; ///< follows the finger in the marker's place, if the tool looks different in use
        Point home;
        const char* click = "button_touch.mp3";
        ToolLoop* loop = nullptr;
        const char* loop_sound = nullptr;
        Reaction reaction = Reaction::none;
        Step* step;
        std::vector<Turn> turns;
        void (BabycareView::*use)(const Patient&);

        Sprite* dragged() const { return stand_in ? stand_in : marker; }
        /// Null while the tool is waiting, busy or done.
        const Turn* turn() const;
    };

    // Where things lie on the table. Until they are needed they wait to the right of the screen.
    static constexpr Point parking{500, 0};
    static constexpr Point instrument_home{835.605835, 157.200256};
    static constexpr Point monitor_home{154.140686, 174.000229};
    static constexpr Point injection_home{796.845276, 163.200256};
    static constexpr Point syrup_home{950.084717, 210.000259};
    static constexpr Point pouring_place{762.591675, 238.800232};
    static constexpr Point spoon_home{721.126892, 158.400192};
    static constexpr Point soaking_place{941.971985, 292.800262};
    static constexpr Point cotton_home{704.901489, 163.200256};
    static constexpr Point xray_home{835.605835, 193.200272};
    static constexpr Point girl_bandage_home{759.887451, 151.200256};
    static constexpr Point boy_bandage_home{868.957886, 151.200256};
    static constexpr Point girl_capsule_home{845.521301, 186.000229};
    static constexpr Point boy_capsule_home{849.126953, 155};
    static constexpr Point water_home{831.098694, 202.800217};

    // Where the bandages stick.
    static constexpr Point girl_bandage_place{323.60556, 398.400299};
    static constexpr Point boy_bandage_place{883.380432, 621.600403};

    // babycare_view.cpp: the room.
    void add_patients();
    void add_instruments();
    void add_syrup_and_cotton();
    void add_xray_and_bandages();
    void add_capsules_and_water();
    Sprite* add_parked_sprite(const std::string& picture, Point home);

    // hints.cpp
    void handaction(Hint hint);

    // tools.cpp: what all tools have in common.
    std::vector<Tool> list_tools();
    void on_pick() override;
    void on_touch_moved() override;
    void on_touch_ended() override;
    void take(const Tool& tool, const Patient& baby);
    void let_go(const Tool& tool, const Turn& turn);

    static Action sliding_in(double seconds = 0.5);
    static Action sliding_out(Point by = parking);
    Action hinting(Hint hint);
    /// The marker of a tool that has served the girl comes back, ready for the boy.
    Action ready_for_boy(Hint hint);
    /// The marker of a tool that has served both shows for a moment and leaves the table.
    static Action put_away();
    /// The next tool slides on to the table, with whatever belongs to it.
    void bring_in_after(double seconds, Node* tool, std::initializer_list<Node*> companions = {});
    /// The girl's turn with a tool begins.
    void offer_after(double seconds, Step& step, Hint hint);

    // checkup.cpp
    void take_temperature(const Patient& baby);
    void listen_to_chest(const Patient& baby);
    void show_heartbeat();
    void give_injection(const Patient& baby);

    // medicine.cpp
    void pour_syrup(const Patient& baby);
    void feed_syrup(const Patient& baby);
    void give_capsule(const Patient& baby);
    void give_water(const Patient& baby);

    // wound.cpp
    void soak_cotton(const Patient& baby);
    void dab_wound(const Patient& baby);
    void take_xray(const Patient& baby);
    void stick_bandage(const Patient& baby);

    Patient girl{Who::girl};
    Patient boy{Who::boy};
    std::vector<Tool> tools;

    Step thermometer_step = Step::not_offered;
    Step stethoscope_step = Step::not_offered;
    Step injection_step = Step::not_offered;
    Step syrup_step = Step::not_offered;
    Step cotton_step = Step::not_offered;
    Step xray_step = Step::not_offered;
    Step bandage_step = Step::not_offered;
    Step capsule_step = Step::not_offered;
    Step water_step = Step::not_offered;

    ToolLoop thermometer_loop;
    ToolLoop stethoscope_loop;
    ToolLoop injection_loop;
    ToolLoop syrup_loop;
    ToolLoop spoon_loop;
    ToolLoop cotton_loop;
    ToolLoop xray_loop;
    ToolLoop capsule_loop;
    ToolLoop water_loop;

    Sprite* background = nullptr;
    Sprite* table = nullptr;
    Sprite* thermometer_thumb = nullptr;
    Sprite* thermometer_use = nullptr;
    Sprite* stethoscope_thumb = nullptr;
    Sprite* stethoscope_use = nullptr;
    Sprite* chest_box = nullptr;
    Sprite* monitor = nullptr;
    Sprite* injection_thumb = nullptr;
    Sprite* injection_use = nullptr;
    Sprite* indicator = nullptr;
    Sprite* syrup_thumb = nullptr;
    Sprite* syrup_use = nullptr;
    Sprite* spoon = nullptr;
    Sprite* spoon_syrup = nullptr;
    Sprite* antiseptic_thumb = nullptr;
    Sprite* cotton_thumb = nullptr;
    Sprite* cotton_soaked = nullptr;
    Sprite* cotton_use = nullptr;
    Sprite* wound_circle = nullptr;
    Sprite* xray_thumb = nullptr;
    Sprite* xray_use = nullptr;
    Sprite* capsule_plate = nullptr;
};

} // namespace cuddleton
