// The trampoline: where its dirt lies, and the babies' jumping when it is clean.
#include "activities/playground/outdoor.h"

namespace cuddleton {

namespace {

// Sets out the trampoline's dirt, liquid, water, bubble and ring sprites and hands them to the
// shared cleaning routine in one Cleaning table, together with the tools' hints and target points.
// add_trampoline() has to make the sprites before the table, since the table refers to them, and
// in its pairs index 0 is the left side and index 1 the right. The table also carries
// finish_trampoline() as its finish callback. That method plays the babies' jumping on a timetable
// of delays, closes the view and unlocks the swing.
constexpr std::array<Point, 50> bubble_points{{
    {224.450577, 380.40033},  {249.690018, 346.800293}, {293.85907, 333.600311},  {292.056244, 386.400299},
    {340.73233, 332.400299},  {338.929504, 380.40033},  {396.61969, 373.200287},  {382.197144, 315.600281},
    {433.577423, 350.400299}, {447.999969, 392.400299}, {519.211243, 376.800293}, {621.971863, 360.000305},
    {690.478943, 356.400299}, {758.986023, 369.600281}, {739.154968, 327.600311}, {689.577515, 314.400299},
    {634.591614, 316.800262}, {587.718323, 328.800262}, {572.394409, 393.600342}, {664.338074, 397.200287},
    {472.338013, 328.800262}, {429.070404, 307.200256}, {369.577393, 360.000305}, {464.225342, 361.200317},
    {522.816895, 332.400299}, {561.577454, 354.000305}, {489.464783, 386.400299}, {387.605591, 392.400299},
    {319.098541, 360.000305}, {433.577423, 315.600281}, {406.535187, 336.000275}, {422.760529, 385.200287},
    {497.577454, 350.400299}, {618.366272, 392.400299}, {593.12677, 355.200317},  {656.225403, 352.800293},
    {518.309875, 309.600281}, {722.929626, 376.800293}, {262.309753, 384.000336}, {289.35202, 358.800293},
    {389.408417, 357.600281}, {367.774628, 333.600311}, {446.197144, 366.000305}, {497.577454, 362.40033},
    {549.859131, 393.600342}, {541.74646, 349.200287},  {645.408508, 374.40033},  {657.126831, 326.400299},
    {556.169006, 320.400299}, {612.056396, 336.000275},
}};

// Ring places for the outer patches, close to the dirt1 pair: 3.6 above it on the left and 7.2 on
// the right. The first spray and the brush share them, so that the ring marks the same place in
// both steps.
constexpr std::array<Point, 2> outer_ring{{{230.760452, 315.600281}, {769.802917, 379.200287}}};

} // namespace

void Outdoor::add_trampoline() {
    // The result is always {left, right}, and the table below relies on that order when it matches
    // sprites with rings and points. A braced list is evaluated in order, so the left sprite is
    // also added first.
    const auto add_pair = [this](const char* picture, Point left, Point right, int opacity = 255) {
        return std::array{add_to_view(trampoline, picture, left, opacity),
                          add_to_view(trampoline, picture, right, opacity)};
    };
    // Loaded ahead because finish_trampoline() swaps this picture in at the moment the show
    // begins.
    preload("outdoor_small_jumping_clean.png");
    add_view(trampoline);
    // Kept in a member, because finish_trampoline() needs it again to clear the stage.
    big_trampoline = add_to_view(trampoline, "outdoor_big_jumping.png", {497.577454, 290.400299});
    const auto dirt2 = add_pair("outdoor_dirt_2_jumping.png", {332.619629, 346.800293}, {662.535278, 351.600311});
    const auto dirt1 = add_pair("outdoor_dirt_1_jumping.png", {229.859055, 312.000305}, {769.802917, 372.000305});
    // Both liquids begin at Opacity::cleared, while dirt and water take the default of 255. They
    // are made now all the same, since the table needs the sprites themselves.
    const auto liquid1 =
        add_pair("outdoor_liquid_spray_1.png", {235.267502, 322.800262}, {778.816956, 379.200287}, Opacity::cleared);
    const auto liquid2 =
        add_pair("outdoor_liquid.png", {325.408356, 346.800293}, {640.901489, 354.000305}, Opacity::cleared);
    // The water takes its places from the second liquid, so it must be made after it, and moving
    // that liquid moves the water too.
    const auto water = add_pair("outdoor_water.png", liquid2[0]->position(), liquid2[1]->position());
    const auto bubbles = add_bubbles(bubble_points);
    // One ring for each side, parked until wanted. The sprays, the brush and the water all reuse
    // it, each with its own point, so a ring belongs to a side and not to a tool.
    const std::array ring{add_ring(ring_parking), add_ring(ring_parking)};
    add_cleaning_tools(); // which the swing uses too

    // Each spray reaches for one patch of dirt and wets the one beside it.
    const Cleaning cleaning{
        .hints = {.spray1 = {{75.718147, 84.000191}, {173.971725, 300.000305}},
                  .brush = {{66.704048, 60.000191}, {173.070312, 301.200256}},
                  .spray2 = {{72.112488, 88.800163}, {582.309875, 330.000305}},
                  .sponge = {{69.408287, 56.400143}, {262.309753, 328.800262}},
                  .pipe = {{56.78857, 67.200226}, {226.253433, 366.000305}},
                  .blower = {{81.126587, 70.800171}, {258.704132, 333.600311}}},
        .spray1_spots = {{.target = {dirt2[0], ring[0], outer_ring[0]},
                          .liquid = liquid1[0],
                          .can_at = {324.506989, 388.800323},
                          .drop_start = {238.873138, 415.200317},
                          .drop_end = {237.971725, 338.400299}},
                         {.target = {dirt2[1], ring[1], outer_ring[1]},
                          .liquid = liquid1[1],
                          .can_at = {864.450806, 459.600372},
                          .drop_start = {777.915588, 486.000366},
                          .drop_end = {776.112793, 394.800323}}},
        .brush_spots = {{.sprite = liquid1[0], .ring = ring[0], .ring_at = outer_ring[0], .dirt = dirt1[0]},
                        {.sprite = liquid1[1], .ring = ring[1], .ring_at = outer_ring[1], .dirt = dirt1[1]}},
        .spray2_spots = {{.target = {dirt1[0], ring[0], Point{325.408356, 349.200287}},
                          .liquid = liquid2[0],
                          .can_at = {411.943634, 397.200287},
                          .drop_start = {327.211182, 409.200317},
                          .drop_end = {325.408356, 354.000305}},
                         {.target = {dirt1[1], ring[1], Point{639.098633, 356.400299}},
                          .liquid = liquid2[1],
                          .can_at = {721.126892, 408.000336},
                          .drop_start = {636.394409, 420.000366},
                          .drop_end = {640.000061, 364.800293}}},
        .spray2_probe_offset = std::nullopt,
        .sponged_off = {liquid2[0], dirt2[0], liquid2[1], dirt2[1]},
        .bubbles = bubbles,
        .bubble_full_at = 245,
        .water = {{water[0], ring[0], Point{323.60556, 351.600311}},
                  {water[1], ring[1], Point{640.000061, 356.400299}}},
        .finish = [this] { finish_trampoline(); },
    };
    // Must come last, when all the sprites in the table exist. The finish callback captures this
    // and no local variable, so it does not depend on this method still running, but the Outdoor
    // object has to be alive when it is called.
    plan_cleaning(trampoline, cleaning);
}

void Outdoor::finish_trampoline() {
    // Shared by the start and the end of the show, so that both speak of the same spot.
    constexpr Point stage{447.999969, 46.800152};
    trampoline.small->set_picture("outdoor_small_jumping_clean.png");
    make_way_for_show({big_trampoline}, 2, 6);
    show_babies_after(2, "jumping", stage);
    cheer_after(2, 5.5);
    end_show_after(8, stage);
    close_view_after(8.5, trampoline);
    unlock_next(swing, {768.000061, 538.800354}, 9);
}

} // namespace cuddleton
