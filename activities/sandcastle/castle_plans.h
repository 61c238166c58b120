// The two sand castles as tables: which moulds each is poured from, and where every piece goes.
#pragma once

#include "app/globals.h"
#include "engine/geometry.h"

#include <array>
#include <span>

namespace cuddleton {

/// One mould's turn.
struct PourPlan {
    int mould; ///< the number of its picture
    Point bench_spot;
    Point sand_pour_point;     ///< where the sand sits in the mould while that is upside down
    bool bottom_first = false; ///< its pieces stand on one another, so they are poured in order
};

/// The mould goes left, middle, right, middle.
struct Shake {
    double left;
    double middle;
    double right;
    double y;
};

struct PiecePlan {
    std::size_t pour; ///< counted from 1
    const char* picture;
    Point at; ///< the centre of a large canvas, on which the piece is drawn at its place in the castle
    std::array<Point, 2> test_points; ///< it is poured once the mould covers either
    Point pour_spot;
    Point particle_point;
    Shake shake;
    float mould_scale = 1;
    int z_order = 0;
};

struct CastlePlan {
    Point thumbnail;
    Point shadow;
    std::span<const PourPlan> pours;
    std::span<const PiecePlan> pieces; ///< from the back to the front
    int final_step;                    ///< at which no mould can be reached any more
};

extern const std::array<CastlePlan, 2> castle_plans;

} // namespace cuddleton
