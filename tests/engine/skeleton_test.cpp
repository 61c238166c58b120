/*
 * Loads a two-bone rig and a two-piece atlas from text and checks the Skeleton's box, pixels and
 * reports of missing files. The rig places bones, hangs pictures on them through slots and
 * animates both; the atlas cuts the pieces out of red.png. The tests run at a tenth of the speed,
 * so 60 frames advance an animation by 0.1 s.
 */
#include "tests/engine/stage.h"

namespace engine::test {
namespace {

// After the name of a piece come its left, top, width and height, then the point in it that sits
// on the bone. The bar hangs by the middle of its left end: with the arm at {10, 20} it covers 10
// to 50 and 15 to 25.
const std::string atlas = "red.png\nbar 0 0 40 10 0 5\ndot 0 10 10 10 5 5\n";
const std::string rig = R"({
    "bones": [{"name": "root", "y": 20}, {"name": "arm", "parent": "root", "x": 10}],
    "slots": [{"name": "arm", "bone": "arm", "picture": "bar"}],
    "animations": {
        "drop": {"length": 0.2, "bones": {"arm": {"angle": [[0, 0, "linear"], [0.1, 90]]}}},
        "shrink": {"like": ["drop"], "bones": {"arm": {"x": 5}},
                   "slots": {"arm": {"picture": [[0, "dot"], [0.15, null]]}}}
    }
})";

struct Skeletons : Stage {
    Skeleton* add_skeleton(const std::string& rig_text, const std::string& atlas_text) {
        // A new runtime forgets files loaded under the same names and clears the list of missing
        // ones, so cases can follow each other.
        restart({200, 100});
        write("s.json", rig_text);
        write("s.atlas", atlas_text);
        Skeleton* skeleton = scene().add(std::make_unique<Skeleton>("s.json", "s.atlas"));
        skeleton->set_time_scale(0.1f);
        return skeleton;
    }
};

TEST_F(Skeletons, TheBoxFollowsThePoseLoopingOrOnce) {
    Skeleton* skeleton = add_skeleton(rig, atlas);
    skeleton->set_animation("drop");
    run_frames(60);
    // At 0.1 s the arm has turned by 90 degrees and the bar points down, from 20 to -20. At 0.2 s
    // the loop is back at the start; played once, it holds the last pose.
    EXPECT_THAT(skeleton->bounding_box(), IsBox(5, -20, 15, 20));
    EXPECT_EQ(colour_at({10, 5}), red);
    run_frames(60);
    EXPECT_THAT(skeleton->bounding_box(), IsBox(10, 15, 50, 25));

    skeleton->set_animation("drop", false);
    run_frames(120);
    EXPECT_THAT(skeleton->bounding_box(), IsBox(5, -20, 15, 20));
    skeleton->set_to_setup_pose();
    EXPECT_THAT(skeleton->bounding_box(), IsBox(10, 15, 50, 25));
}

TEST_F(Skeletons, AnAnimationBuildsOnAnotherAndSwapsPictures) {
    Skeleton* skeleton = add_skeleton(rig, atlas);
    skeleton->set_animation("shrink");
    run_frames(30);
    // At 0.05 s the inherited turn is at 45 degrees and the arm has moved on by 5 to {15, 20}. The
    // 10-point dot reaches half its diagonal, 7.07, to each side.
    EXPECT_THAT(skeleton->bounding_box(), IsBox(7.93, 12.93, 22.07, 27.07));
    run_frames(70);
    // 100 frames are 0.167 s, past the null key at 0.15 and short of the loop at 0.2.
    EXPECT_TRUE(skeleton->bounding_box().empty());
}

TEST_F(Skeletons, WhatIsMalformedOrUnknownShowsNothing) {
    const auto changed = [](std::string text, const std::string& from, const std::string& to) {
        // If the text to replace is no longer there, replace() throws, so a stale case fails
        // instead of testing an unchanged rig.
        return text.replace(text.find(from), from.size(), to);
    };
    const struct {
        std::string rig, atlas, animation, missing;
    } cases[]{
        {rig, atlas, "dance", "dance"},
        {rig.substr(0, 100), atlas, "drop", "s.json"},
        {changed(rig, R"("parent": "root")", R"("parent": "arm")"), atlas, "drop", "s.json"},
        {changed(rig, R"(["drop"])", R"(["shrink"])"), atlas, "drop", "s.json"},
        {changed(rig, "[0.1, 90]", "[-1, 90]"), atlas, "drop", "s.json"},
        {changed(rig, "20", "1e300"), atlas, "drop", "s.json"},
        {rig, "", "drop", "s.atlas"},
        {rig, atlas.substr(0, 20), "drop", "s.atlas"},
        {rig, changed(atlas, "40", "400"), "drop", "s.atlas"},
        {rig, changed(atlas, "red", "absent"), "drop", "s.atlas"},
    };
    for (const auto& each : cases) {
        Skeleton* skeleton = add_skeleton(each.rig, each.atlas);
        skeleton->set_animation(each.animation);
        EXPECT_TRUE(skeleton->bounding_box().empty()) << each.rig << each.atlas;
        EXPECT_TRUE(assets().missing().contains(each.missing)) << each.rig << each.atlas;
        EXPECT_THAT(screen().pixels, testing::Each(black));
    }
}

} // namespace
} // namespace engine::test
