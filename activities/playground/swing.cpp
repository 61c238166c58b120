// The swing: where its dirt lies, and the babies' turns on it, which end the level.
#include "activities/playground/outdoor.h"

namespace cuddleton {

namespace {

// The points form three groups, one for each place that gets foamed: the left post (x 354 to 403),
// the right post (636 to 677) and the middle (462 to 597, lower down). With the size fixed at 50,
// taking a point out without changing the size would leave a {0, 0} at the end.
constexpr std::array<Point, 50> bubble_points{{
    {360.563324, 441.600342}, {381.295715, 421.200317}, {358.760498, 406.800323}, {358.760498, 376.800293},
    {379.492889, 396.000336}, {365.070374, 346.800293}, {383.999969, 367.200287}, {385.802795, 448.800323},
    {472.338013, 342.000336}, {472.338013, 320.400299}, {500.281677, 313.200256}, {497.577454, 339.600311},
    {524.61969, 337.200287},  {521.014099, 312.000305}, {548.056396, 339.600311}, {547.154907, 312.000305},
    {573.295776, 342.000336}, {576.901489, 318.000305}, {538.140869, 288.000275}, {567.887329, 292.800262},
    {484.957733, 301.200256}, {512.901428, 290.400299}, {640.901489, 442.800354}, {666.14093, 446.40036},
    {636.394409, 416.40033},  {658.028259, 420.000366}, {667.042297, 398.400299}, {673.352173, 372.000305},
    {676.957825, 348.000305}, {639.098633, 386.400299}, {637.295837, 354.000305}, {658.929626, 343.200287},
    {656.225403, 364.800293}, {656.225403, 400.800323}, {675.154968, 423.600342}, {660.732483, 380.40033},
    {354.253448, 424.800354}, {355.154877, 362.40033},  {387.605591, 344.400299}, {394.816864, 370.800293},
    {397.521057, 394.800323}, {402.028137, 418.800354}, {396.61969, 447.600372},  {594.028259, 306.000305},
    {596.732422, 330.000305}, {462.422546, 315.600281}, {509.295776, 326.400299}, {557.971802, 327.600311},
    {539.042297, 328.800262}, {488.563385, 330.000305},
}};

// Dirt and liquid share the post positions, so the sprayed liquid appears exactly over the dirt.
constexpr Point left_post{376.788696, 391.200287};
constexpr Point right_post{659.831055, 391.200287};
// Used by the first spray and by the brush, which work on the same spot one after the other.
constexpr Point ring_on_spot{523.718323, 319.200287};

} // namespace

void Outdoor::add_swing() {
    preload("outdoor_small_swing_clean.png");
    add_view(swing);
    big_swing = add_to_view(swing, "outdoor_big_swing.png", {512, 430.800354});
    // dirt, liquid2 and ring run in parallel: left post, right post, middle. Keep the order the
    // same in all three.
    const std::array dirt{add_to_view(swing, "outdoor_dirt_2.png", left_post),
                          add_to_view(swing, "outdoor_dirt_2.png", right_post),
                          add_to_view(swing, "outdoor_dirt_1.png", {534.535217, 327.600311})};
    Sprite* spot = add_to_view(swing, "outdoor_dirt_3.png", {521.915466, 314.400299});
    Sprite* liquid1 = add_to_view(swing, "outdoor_liquid_spray_1.png", {530.929565, 321.600281}, Opacity::cleared);
    const std::array liquid2{add_to_view(swing, "outdoor_liquid.png", left_post, Opacity::cleared),
                             add_to_view(swing, "outdoor_liquid.png", right_post, Opacity::cleared),
                             add_to_view(swing, "outdoor_liquid.png", {521.014099, 324.000305}, Opacity::cleared)};
    Sprite* water = add_to_view(swing, "outdoor_water.png", {521.915466, 321.600281});
    const auto bubbles = add_bubbles(bubble_points);
    // Three are enough, as the stages below use at most three at a time. ring[0] serves the first
    // spray, the brush, the left post and the water in turn, so its targets carry a ring_at.
    const std::array ring{add_ring(ring_parking), add_ring(ring_parking), add_ring(ring_parking)};

    // The fields have to stay in the order in which Cleaning declares them, as C++20 requires of
    // designated initialisers. The first spray lays liquid1 on the spot, and the brush rubs both
    // off, with the spot as the liquid's dirt; the second spray wets the three dirty places, whose
    // liquid and dirt go together once the foam covers them. A drop falls from drop_start to
    // drop_end, for the first spot from 387.6 to 333.6, and the can stands about 86 to the right
    // of drop_start.
    const Cleaning cleaning{
        .hints = {.spray1 = {{63.098427, 73.200211}, {460.61972, 303.600281}},
                  .brush = {{61.295601, 56.400143}, {463.323914, 302.400299}},
                  .spray2 = {{70.3097, 79.200211}, {318.197083, 373.200287}},
                  .sponge = {{64.901215, 55.200214}, {315.492859, 375.600311}},
                  .pipe = {{63.098427, 67.200226}, {320.901306, 380.40033}},
                  .blower = {{84.732246, 69.600182}, {454.309814, 301.200256}}},
        .spray1_spots = {{.target = {spot, ring[0], ring_on_spot},
                          .liquid = liquid1,
                          .can_at = {602.14093, 357.600281},
                          .drop_start = {516.507019, 387.600342},
                          .drop_end = {520.112671, 333.600311}}},
        .brush_spots = {{.sprite = liquid1, .ring = ring[0], .ring_at = ring_on_spot, .dirt = spot}},
        .spray2_spots = {{.target = {dirt[0], ring[0], Point{374.084442, 390.000336}},
                          .liquid = liquid2[0],
                          .can_at = {466.929535, 430.800354},
                          .drop_start = {382.197144, 442.800354},
                          .drop_end = {379.492889, 397.200287}},
                         {.target = {dirt[1], ring[1], Point{657.126831, 391.200287}},
                          .liquid = liquid2[1],
                          .can_at = {748.169067, 436.800323},
                          .drop_start = {662.535278, 448.800323},
                          .drop_end = {660.732483, 399.600372}},
                         {.target = {dirt[2], ring[2], Point{519.211243, 324.000305}},
                          .liquid = liquid2[2],
                          .can_at = {614.76062, 352.800293},
                          .drop_start = {528.225342, 364.800293},
                          .drop_end = {521.915466, 328.800262}}},
        .spray2_probe_offset = Point{-80, 10},
        .sponged_off = {liquid2[0], dirt[0], liquid2[1], dirt[1], liquid2[2], dirt[2]},
        .bubbles = bubbles,
        .bubble_full_at = 230,
        .water = {{water, ring[0], Point{521.915466, 326.400299}}},
        .finish = [this] { finish_swing(); },
    };
    plan_cleaning(swing, cleaning);
}

// Nothing is left to pick, so the lock is never cleared.
void Outdoor::finish_swing() {
    constexpr Point stage{490.366241, 168.000214};
    swing.small->set_picture("outdoor_small_swing_clean.png");
    // Hides the big swing from 2 to 14 s (2 + 12), the same span in which the skeleton is on
    // stage.
    make_way_for_show({big_swing}, 2, 12);
    show_babies_after(2, "girl_swing", stage);
    // Both animations loop; this one replaces the first at 8 s, and end_show_after takes it away
    // at 14 s.
    show_babies_after(8, "boy_swing2", stage);
    cheer_after(2, 11.8);
    end_show_after(14, {447.999969, 168.000214});
    close_view_after(14.5, swing);
    // The view starts to shrink at 14.5 s and needs 0.5 s, so the celebration begins when the main
    // view is back.
    schedule_once(&Outdoor::end_particle, 15);
}

} // namespace cuddleton
