// The game as a test plays it: fingers, time, eyes and ears, and nothing else.
// Points and boxes are design points, so a test reads the same whether or not a banner squeezes the screen.
#pragma once

#include "tools/puppet/puppet.h"

#include <gmock/gmock.h>

namespace engine {
inline std::ostream& operator<<(std::ostream& out, Point p) {
    return out << '(' << p.x << ", " << p.y << ')';
}
} // namespace engine

namespace cuddleton::test {

using Names = std::vector<std::string>;

MATCHER_P(IsAt, point, "is at " + testing::PrintToString(point)) {
    return distance(arg, point) < 0.5f;
}

/// What the hint hand's fingertip shows.
struct Gesture {
    Point start;
    Point end; ///< the same as `start` for a tap
    bool is_tap = false;
};

/// Thrown out of whatever a player is doing when the frames that it was given have run out.
struct TimeIsUp {};

class Game {
public:
    explicit Game(PuppetOptions options = {}) : puppet(std::move(options)) {}

    Puppet puppet;

    // Fingers. Each event takes one frame.
    void down(Point at, Finger finger = 0);
    void move(Point to, Finger finger = 0);
    void up(Finger finger = 0);
    void lift_all_fingers();
    void tap(Point at, Finger finger = 0);
    /// Moves a finger that is down, in even steps.
    void slide(Point to, int steps = 12, Finger finger = 0);
    /// Down, slide, up.
    void drag(Point from, Point to, int steps = 12);
    /// So many small moves around a point with a finger that is down.
    void rub(Point around, int moves, Finger finger = 0);
    void back_key();

    // Time.
    void wait(double seconds);
    /// False if it has not come about within `seconds`.
    bool wait_until(const std::function<bool()>& condition, double seconds = 30);
    bool wait_for(const std::string& name, double seconds = 30);
    double time() const { return puppet.time(); }
    /// After so many more seconds every frame throws `TimeIsUp`; nothing takes the limit away.
    void allow(std::optional<double> seconds);

    // Eyes. Only what is on the screen, has a size and is not wholly transparent is seen; particles always are.
    std::string scene() const { return puppet.scene(); }
    /// From the bottom of the picture to the top.
    std::vector<Seen> look();
    std::vector<Seen> all(const std::string& name);
    /// The topmost with that picture, animation, particle file or text.
    std::optional<Seen> find(const std::string& name);
    bool sees(const std::string& name) { return find(name).has_value(); }
    /// The centre of something that must be there; throws if it is not.
    Point where(const std::string& name);
    /// Where the hint hand's fingertip is now.
    std::optional<Point> fingertip();
    /// Waits for the hand, then watches it through one whole hint, which takes up to four seconds.
    std::optional<Gesture> watch_hint(double patience = 20);
    /// Writes a PNG into the folder that the environment variable SHOTS names, if it names one.
    void shot(const std::string& name);

    // Ears.
    /// How often the sound was started since `forget_events`.
    int heard(const std::string& sound) const;
    int heard_praise() const;
    Names sounds() const;
    /// Such as "showRectangleBanner(4)", queries left out.
    Names java_calls() const;
    Names loops() const { return puppet.loops(); }
    void forget_events() { puppet.events.clear(); }

    // The way through the shell.
    /// From the title to the level choice, with its icons landed.
    void open_level_choice();
    /// From the title or the level choice to the level's first frame.
    void open_level(int level);
    bool popup_open() { return sees("EXIT_no_button.png"); }
    void answer_no() { tap(where("EXIT_no_button.png"), 9); }

    /// Assets that were loaded in the middle of a scene, where a real frame would have stalled for them.
    const std::set<std::string>& late_loads() const { return loaded_late; }

private:
    void run_frame();
    Transform to_window() const;

    std::map<Finger, Point> fingers;
    std::optional<double> deadline;
    std::set<std::string> loaded_late;
};

} // namespace cuddleton::test
