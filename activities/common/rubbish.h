// Pieces of rubbish on the ground and the bin that they are dragged into. The activity says when; this says how.
#pragma once

#include "activities/common/activity.h"

namespace cuddleton {

class Rubbish {
public:
    struct Layout {
        const char* pictures; ///< a pattern with %d, counted from 1
        std::vector<Point> homes;
        Point bin;
        Point mouth;  ///< where a dropped piece starts its tumble
        Point bottom; ///< and where it ends it
    };

    /// Adds the back of the bin, the pieces, and the front of the bin.
    Rubbish(Activity& activity_, Layout layout_);

    /// Takes the first ready piece under the point into the hand, with a click; false if there is none.
    bool pick(Point point);
    /// Moves the piece in hand; true if it has reached the bin and is tumbling in.
    bool drag(Point point);
    /// The piece in hand glides home.
    void release();

    /// The pieces that are left pulse between two scales, until the next pick.
    void pulse_remaining(float first, float second);

    /// After `seconds` the bin glides away by `offset`, with a sound.
    void send_bin_away_after(double seconds, Point offset);

    int garbage_count() const { return binned; }
    bool all_binned() const { return binned == static_cast<int>(garbage.size()); }

    Sprite* back_bin = nullptr;
    Sprite* front_bin = nullptr;

private:
    void wobble_bin();

    Activity& activity;
    Layout layout;
    std::vector<Sprite*> garbage;
    std::size_t in_hand = 0;
    int binned = 0;
};

} // namespace cuddleton
