/*
 * Checks the scene graph from geometry to pixels: boxes and hits, nested transforms, drawing
 * order, pictures and their lifetime, and the change from one scene to the next. Geometry is
 * compared in points with y pointing up, looks by drawing the scene and reading single pixels.
 * Changes of scene take effect at the end of a frame, so those tests run frames before they look.
 */
#include "tests/engine/stage.h"

namespace engine::test {
namespace {

using Scenes = Stage;

TEST_F(Scenes, ABoxCoversScaleAndTurnAndItsEdgesCount) {
    Sprite* sprite = add("red.png", {100, 50});
    sprite->set_visible(false);
    // The 40 by 20 picture spans 80 to 120 and 40 to 60, so {120, 60} is its very corner. Being
    // hidden does not matter to hits.
    EXPECT_TRUE(sprite->contains({120, 60}));
    EXPECT_FALSE(sprite->contains({120.1, 60}));
    EXPECT_TRUE(sprite->intersects(add("blue.png", {125, 50})));

    sprite->set_anchor({0, 0});
    sprite->set_scale(2);
    sprite->set_rotation(90);
    // The corner at {100, 50} stays put. Turned clockwise by 90 degrees, the doubled width of 80
    // points down to -30 and the height of 40 points right to 140.
    EXPECT_THAT(sprite->bounding_box(), IsBox(100, -30, 140, 50));

    sprite->set_scale(0);
    // At scale 0 the box shrinks to the point {100, 50}, which still counts as inside.
    EXPECT_TRUE(sprite->contains({100, 50}));
    EXPECT_TRUE(add("blue.png", {103, 50})->intersects(sprite));
}

TEST_F(Scenes, ChildrenCountFromTheCornerAndLayersTurnAboutTheirAnchor) {
    Layer* layer = scene().add(std::make_unique<Layer>());
    Sprite* parent = layer->add(std::make_unique<Sprite>("red.png"));
    Node* child = parent->add(std::make_unique<Sprite>("blue.png"));
    parent->set_position({60, 30});
    const auto on_screen = [&] { return child->to_window()(child->content_box()); };
    // The parent's lower left corner is at {60-20, 30-10} = {40, 20}, and the child is centred
    // there.
    EXPECT_THAT(on_screen(), IsBox(35, 15, 45, 25));
    layer->set_scale(0.5);
    // The layer shrinks about the middle of the window: x 40 goes to 100 - 60/2 = 70 and y 20 to
    // 50 - 30/2 = 35.
    EXPECT_THAT(on_screen(), IsBox(67.5, 32.5, 72.5, 37.5));

    layer->set_scale(1);
    layer->set_anchor({0.5, 0});
    // Unlike a sprite, a layer is not shifted by its anchor; it just becomes the pivot, here {100,
    // 0}. Hence y 10 in the window is y 20 in the layer once the height is halved.
    EXPECT_THAT(on_screen(), IsBox(35, 15, 45, 25));
    layer->set_scale(1, 0.5);
    EXPECT_EQ(layer->to_node_space({40, 10}), Point(40, 20));
}

TEST_F(Scenes, DrawingGoesByGlobalThenLocalZThenOrderOfAdding) {
    Sprite* under = add("red.png", {50, 50});
    Sprite* over = add("blue.png", {50, 50});
    over->set_tag(7);
    EXPECT_EQ(colour_at({50, 50}), blue);
    under->set_z_order(1);
    EXPECT_EQ(colour_at({50, 50}), red);
    under->set_z_order(0);
    // Back at equal z the order of adding decides again, not the order in which z was last set.
    EXPECT_EQ(colour_at({50, 50}), blue);
    scene().child_with_tag(7)->set_z_order(99);
    under->set_global_z_order(1);
    EXPECT_EQ(colour_at({50, 50}), red);
}

TEST_F(Scenes, FlipsBarsAndPaintShowWhereTheyShould) {
    Bitmap halves(20, 20, red);
    // Bitmap rows count from the top, so this paints the upper left quarter, which the scene has
    // at {5, 15}.
    for (int y = 0; y < 10; ++y) std::fill_n(&halves.at(0, y), 10, blue);
    save_png(halves, folder / "corner.png");
    Sprite* corner = add("corner.png", {10, 10});
    EXPECT_EQ(colour_at({5, 15}), blue);
    corner->set_flipped_x(true);
    corner->set_flipped_y(true);
    EXPECT_EQ(colour_at({15, 5}), blue);

    auto* bar = scene().add(std::make_unique<ProgressBar>("red.png", Point{0, 1}, Point{1, 0}));
    bar->set_position({120, 50});
    bar->run(progress_to(1.0, 100));
    run_frames(15);
    // A quarter of the second fills a quarter of the 40 points, from the left edge at 100 up to
    // 110.
    EXPECT_EQ(colour_at({108, 42}), red);
    EXPECT_EQ(colour_at({112, 42}), black);

    auto* sheet = scene().add(std::make_unique<Drawing>());
    for (const Point at : {Point{50, 80}, Point{199, 0}}) {
        sheet->draw_dot(at, 15, blue);
        EXPECT_EQ(colour_at(at), blue);
    }
    // 9 points from the centre is already outside, so the 15 is the dot's width and not its
    // radius. The second dot sits on the edge of the window and is cut off there.
    EXPECT_EQ(colour_at({59, 80}), black);
    sheet->clear();
    EXPECT_EQ(colour_at({50, 80}), black);
}

TEST_F(Scenes, ALargeFrameUsesTheFinerSetAtTheSameSizeAndWithoutDarkFringes) {
    Bitmap fine(80, 40, {0, 0, 0, 0});
    for (int y = 0; y < 40; ++y) std::fill_n(&fine.at(0, y), 40, Colour{});
    save_png(fine, folder / "2x/red.png");
    save_png(Bitmap(200, 100, Colour{}), folder / "white.png");
    restart({400, 200});
    add("white.png", {100, 50});
    // The odd position and the turn force blending along the edges. Were the colour of the
    // transparent black half mixed in, some pixels would come out darker than the background.
    Sprite* sprite = add("red.png", {100.3, 50.3});
    EXPECT_EQ(sprite->size(), (Size{40, 20}));
    sprite->set_rotation(20);
    EXPECT_THAT(screen().pixels, testing::Each(Colour{}));
}

TEST_F(Scenes, PicturesAreSharedAndLetGoWithTheirScene) {
    add("red.png");
    add("red.png");
    EXPECT_EQ(assets().loads(), 1);
    // A weak pointer does not keep the picture alive, so it expires once the sprites of the old
    // scene are gone.
    const std::weak_ptr<const Picture> picture = load_picture("red.png");
    director().replace(std::make_unique<Scene>());
    run_frames(1);
    EXPECT_TRUE(picture.expired());
}

TEST_F(Scenes, ADamagedPictureOrFontShowsNothingAndCannotBeHit) {
    std::string png = assets().read("red.png");
    write("empty.png", "");
    write("short.png", png.substr(0, png.size() - 20));
    // One flipped bit leaves the length as it was, so the damage shows only if the contents are
    // checked.
    png[png.size() - 20] ^= 1;
    write("scrambled.png", png);
    for (const char* name : {"absent.png", "empty.png", "short.png", "scrambled.png"}) {
        Sprite* sprite = add(name, {50, 50});
        EXPECT_FALSE(sprite->contains({50, 50}) || sprite->intersects(&scene())) << name;
        EXPECT_TRUE(assets().missing().contains(name));
    }
    write("font.ttf", png);
    scene().add(std::make_unique<Label>("50%", "font.ttf", 50));
    EXPECT_TRUE(assets().missing().contains("font.ttf"));
    EXPECT_THAT(screen().pixels, testing::Each(black));
}

// The scale of 20 makes even the 10-point picture 200 points wide and high, enough to cover the
// window from the corner at {0, 0}.
std::unique_ptr<Scene> scene_filled_with(const char* picture) {
    auto scene = std::make_unique<Scene>();
    scene->add(std::make_unique<Sprite>(picture))->set_anchor({0, 0});
    scene->children()[0]->set_scale(20);
    return scene;
}

TEST_F(Scenes, TheLastReplacementWinsAtTheEndOfTheFrame) {
    scene().after(0.1, [] { director().replace(scene_filled_with("red.png")); });
    // A replacement waits for the end of the frame, so this call-back still runs in the old scene
    // at frame 6 and overrides red. The one due at frame 12 goes with that scene.
    scene().after(
        0.1, [] { director().replace(scene_filled_with("blue.png")); }, note("same frame"));
    scene().after(0.2, note("too late"));
    run_frames(6);
    EXPECT_EQ(colour_at({50, 50}), blue);
    run_frames(30);
    EXPECT_THAT(log, ElementsAre("same frame@6"));
}

TEST_F(Scenes, TransitionsFadeThroughBlackOrSlideInFromTheRight) {
    director().run(scene_filled_with("red.png"));
    director().replace(scene_filled_with("blue.png"), Transition::fade(0.5));
    // The first frame makes the change, so after 16 the fade is 15 of 30 frames in, at its black
    // middle. Likewise 31 frames below put the slide halfway, with the new scene covering the
    // right half.
    run_frames(16);
    EXPECT_EQ(colour_at({50, 50}), black);
    run_frames(15);
    EXPECT_EQ(colour_at({50, 50}), blue);

    director().replace(scene_filled_with("red.png"), Transition::move_in_from_right(1.0));
    run_frames(31);
    EXPECT_EQ(colour_at({20, 50}), blue);
    EXPECT_EQ(colour_at({180, 50}), red);
    run_frames(30);
    EXPECT_FALSE(director().changing_scene());
    EXPECT_EQ(colour_at({0, 50}), red);
}

TEST_F(Scenes, TimeStandsStillWhilePausedOrStopped) {
    scene().after(0.1, note("due"), [] { director().end(); });
    director().pause();
    run_frames(50);
    director().resume();
    director().stop_animation();
    run_frames(50);
    director().start_animation();
    run_frames(5);
    EXPECT_THAT(log, IsEmpty());
    run_frames(5);
    EXPECT_THAT(log, ElementsAre("due@6"));
    EXPECT_EQ(director().running_scene(), nullptr);
}

} // namespace
} // namespace engine::test
