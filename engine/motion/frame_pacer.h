// Matches the game's fixed frames to the wall clock.
#pragma once

#include <algorithm>

namespace engine {

class FramePacer {
public:
    /// How many frames to run now. A slow machine keeps pace with a few at a time; a longer hold-up is written off.
    int frames_due(double now) {
        if (now < next_frame) return 0;
        const double behind = (now - next_frame) / frame;
        if (behind >= most_at_once) {
            next_frame = now + frame;
            return 1;
        }
        const int due = 1 + static_cast<int>(behind);
        next_frame += due * frame;
        return due;
    }

    double seconds_to_sleep(double now) const { return std::max(0.0, next_frame - now); }

private:
    static constexpr double frame = 1.0 / 60;
    static constexpr int most_at_once = 4;

    double next_frame = 0;
};

} // namespace engine
