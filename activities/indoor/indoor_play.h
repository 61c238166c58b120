// Level 5: six small games in the playroom. Each is opened by its icon at the left edge, and unlocks the next.
#pragma once

#include "activities/common/play_activity.h"
#include "activities/common/rubbish.h"

#include <array>
#include <optional>

namespace cuddleton {

class indoor_play : public PlayActivity {
public:
    indoor_play();

private:
    /// From the top of the column to the bottom.
    enum Icon { cleaning_icon, colouring_icon, shapes_icon, balloons_icon, piano_icon, bounce_icon };

    // While a game is `available`, its icon may be tapped.
    enum class CleanStep { available = 0, pick = 1, drag = 2, landing = 3, done = 4 };
    enum class ColourStep { locked = 50, available = 0, opened = 1 };
    enum class ColourStage { locked = 50, choice = 0, canvas = 1, painting = 2 };
    enum class ShapeStep { locked = 50, available = 0, pick = 1, drag = 2, landing = 3 };
    enum class BalloonStep { locked = 50, available = 0, popping = 1, pause = 2 };
    enum class PianoStep { locked = 50, available = 0, playable = 1, waiting = 2 };
    enum class BounceStep { locked = 50, girls_turn = 0, boys_turn = 1, done = 2 };

    /// How a finished game passes the child on to the next one's icon. The times are seconds from its end.
    struct Handover {
        double claps_after;
        Point next_hint;
        double hint_after;
        double opens_after;
    };

    /// A picture to colour in: its card in the choice, and the three sheets that the paint goes between.
    struct ColouringPicture {
        Sprite* card = nullptr;
        Sprite* fill_d = nullptr; ///< the blank figure, below the paint
        Sprite* fill_f = nullptr; ///< the paper round the figure, which hides paint that strays
        Sprite* fill_m = nullptr; ///< the lines

        std::array<Sprite*, 3> sheets() const { return {fill_d, fill_m, fill_f}; }
    };

    struct Brush {
        Point home;
        Colour colour;
        Sprite* sprite = nullptr;
    };

    struct Shape {
        Point home;  ///< of the thumbnail
        Point place; ///< on the board
        Sprite* shadow = nullptr;
        Sprite* piece = nullptr;
        Sprite* thumb = nullptr;
    };

    /// From where a thing is played with to where it waits out of sight.
    static constexpr Point below_the_floor{0, -1000};
    /// The hand that asks for the bounce stick.
    static constexpr Point bounce_hint{122.5914, 57.60017};

    void on_pick() override;
    void on_touch_moved() override;
    void on_touch_ended() override;

    // The room and the unlock chain: indoor_play.cpp
    void add_icons();
    Sprite* add_shrunk_sprite(const std::string& picture, int z_order = 0);
    Layer* add_shrunk_layer();
    static Action spring_to(Point target, float scale);
    bool icon_tapped(Icon icon) const;
    void open_game(Icon icon, double playable_after);
    void hand_over(const Handover& handover);
    void general_manage() { general_lock = 0; }
    void clap_after(double seconds, Who who);
    void both_clap_after(double seconds);
    void end_particle();

    // cleaning.cpp
    void add_cleaning();
    void tap_cleaning();
    void open_cleaning();
    void pick_garbage();
    void drag_garbage();
    void release_garbage();
    void finish_cleaning();
    void table_object_scalling();

    // colouring.cpp
    void add_colouring();
    void add_canvas();
    void tap_colouring();
    void open_colouring();
    void choose_picture();
    void select_scatch_open();
    void pick_brush();
    bool brush_on_picture() const;
    void paint();
    void release_brush();
    void close_canvas();
    void finish_colouring();

    // shapes.cpp
    void add_shapes();
    void tap_shapes();
    void open_shapes();
    void pick_shape();
    void drag_shape();
    void fit_shape(const Shape& shape);
    void release_shape();
    void finish_shapes();

    // balloons.cpp
    void add_balloons();
    void tap_balloons();
    void open_balloons();
    void random_bullon_come();
    void remove_balloon(Sprite* balloon);
    void pop_balloon();
    void finish_balloons();

    // piano.cpp
    void add_piano();
    void tap_piano();
    void open_piano();
    void play_tune();
    void finish_piano();

    // bounce_stick.cpp
    void add_bounce_stick();
    void tap_bounce_stick();
    void bounce_girl();
    void bounce_boy();
    void bounce(Who who, Point stick_at);

    std::array<Sprite*, 6> icons{};
    int general_lock = 0; ///< while set, no icon opens its game

    CleanStep clean_step = CleanStep::available;
    std::optional<Rubbish> garbage;

    ColourStep colour_step = ColourStep::locked;
    ColourStage colour_stage = ColourStage::locked;
    Layer* choice_layer = nullptr;
    std::array<ColouringPicture, 2> pictures;
    const ColouringPicture* chosen_picture = nullptr;
    Sprite* close_button = nullptr;
    Sprite* done_button = nullptr;
    Sprite* canvas_back = nullptr;
    Sprite* canvas_frame = nullptr;
    Drawing* paint_layer = nullptr;
    std::vector<Brush> brushes;
    const Brush* brush_held = nullptr;
    ToolLoop paint_sound;

    ShapeStep shape_step = ShapeStep::locked;
    Sprite* shape_backdrop = nullptr;
    Sprite* shape_board = nullptr;
    std::vector<Shape> shapes;
    const Shape* shape_held = nullptr;
    std::size_t shape_count = 0;

    BalloonStep balloon_step = BalloonStep::locked;
    Layer* balloon_layer = nullptr;
    Sprite* balloon_counter = nullptr;
    std::vector<Sprite*> balloons; ///< those in the air, newest first
    int balloons_left = 20;

    PianoStep piano_step = PianoStep::locked;
    Sprite* piano = nullptr;
    std::size_t piano_taps = 0;

    BounceStep bounce_step = BounceStep::locked;
    Sprite* bounce_stick = nullptr;
};

} // namespace cuddleton
