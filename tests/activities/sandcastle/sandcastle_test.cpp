/*
 * Tests the sand castle level by touch, judging it by the pictures, sounds and hints that come
 * back. Each test gets a freshly opened level, lets the patient player bring it to the stage in
 * question with play_until, and then makes its own gestures. Sounds are counted, so forget_events
 * goes before a gesture whose sounds are to be counted alone. The tests for single stages come
 * first, and the last one builds each castle from a table of pours.
 */
#include "tests/activities/sandcastle/player.h"

namespace cuddleton::test::sandcastle {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::SizeIs;

// Nothing can be used here, so whatever is dropped at this point has to go home.
constexpr Point open_sky{200, 700};

// Puts a picture's name together: "wooden_box_" and 2 give castel_wooden_box_2.png, while an empty
// stem, 1 and "_thmb_selection" give castel_1_thmb_selection.png.
std::string picture(const std::string& stem, int number, const std::string& ending = "") {
    return "castel_" + stem + std::to_string(number) + ending + ".png";
}

class SandCastle : public testing::Test {
protected:
    SandCastle() { game.open_level(level); }

    /// Picks where the fingertip starts and carries the working end to where it stops. The finger stays down.
    void follow_hint(Point working_end = {}) {
        const std::optional<Gesture> hint = game.watch_hint();
        // Leaves only this helper when there is no hint or the hint is a tap, so the finger is
        // then never put down.
        ASSERT_TRUE(hint && !hint->is_tap);
        game.forget_events();
        game.down(hint->start);
        EXPECT_EQ(game.heard("button_touch.mp3"), 1);
        // The hint ends where the tool has to work, not where the finger has to be. For a working
        // end of {-150, 10} the finger stops 150 to the right of the hint's end and 10 lower.
        game.move(hint->end - working_end);
    }

    // Measures from the moment of the call, so it has to follow the gesture directly. Only a sound
    // heard after the call counts. If none comes, the wait gives up one second late and the time
    // check fails.
    void expect_sound_after(double seconds, const std::string& sound) {
        const double start = game.time();
        const int before = game.heard(sound);
        game.wait_until([&] { return game.heard(sound) > before; }, seconds + 1);
        EXPECT_NEAR(game.time() - start, seconds, 0.06) << sound;
    }

    void choose_castle(int number) {
        // Stops as soon as the first card shows, whichever castle is wanted. The player has not
        // yet tapped a card then, so the choice is made here and not by the seed.
        play_until(game, "castel_1_thmb_selection.png");
        game.shot("sandcastle-20-choice");
        game.tap(game.where(picture("", number, "_thmb_selection")));
        game.wait(2.1);
    }

    /// The finger is lifted with no further move.
    void carry_mould_to(Point spot) {
        game.forget_events();
        // With no mould lit, value() throws and the test fails here instead of dragging from a
        // made-up place.
        game.drag(lit_mould(game).value().centre(), spot, 1);
    }

    Game game;
};

TEST_F(SandCastle, EveryHintTellsTheTruth) {
    game.wait(0.2);
    game.shot("sandcastle-01-garbage");
    follow_hint();
    game.up();
    EXPECT_EQ(game.heard("item_dust.mp3"), 1);

    play_until(game, "castel_hedge_shear_thmb.png");
    game.shot("sandcastle-02-shears");
    // The blades are 60 to the left of the finger, the same distance the patient player allows
    // for.
    follow_hint({-60, 0});
    EXPECT_THAT(game.loops(), ElementsAre("Scissors.mp3"));
    EXPECT_TRUE(game.sees("hairCombingOrange.plist"));
    game.up();

    play_until(game, "castel_wooden_box_thmb.png");
    // Each board has a hint of its own, and following it must put up the side with the same
    // number.
    for (int side = 1; side <= 4; ++side) {
        game.shot("sandcastle-04-board-" + std::to_string(side));
        follow_hint();
        game.up();
        EXPECT_TRUE(game.wait_for(picture("wooden_box_", side), 0.5)) << side;
    }

    game.wait(2);
    game.shot("sandcastle-05-nails");
    follow_hint();
    game.shot("sandcastle-06-nail");
    game.up();
    expect_sound_after(0.5, "Veltan_P043_screw_putdown.mp3");

    play_until(game, "castel_hammer_thmb.png");
    game.shot("sandcastle-07-hammer");
    follow_hint({-150, 10});
    // The finger is still down: the hammer strikes while it is held over the nail, not when it is
    // let go.
    expect_sound_after(0.8, "hammer.mp3");
    game.shot("sandcastle-08-strike");
    EXPECT_THAT(game.all("castel_nail_use_2.png"), SizeIs(1));
    game.up();

    play_until(game, "castel_showel_thnb.png");
    // Each load takes two hints, one to the pile and one to the box, and the sand in the box must
    // have grown by one stage after the second.
    for (int load = 1; load <= 3; ++load) {
        game.shot("sandcastle-10-shovel-" + std::to_string(load));
        follow_hint(shovel_blade);
        game.up();
        expect_sound_after(0.7, "garden_shovel_hit_after_covering_sand.mp3");
        game.shot("sandcastle-11-scoop");
        follow_hint(shovel_blade);
        game.up();
        expect_sound_after(0.7, "hitting_mud1.mp3");
        game.shot("sandcastle-12-sand-" + std::to_string(load));
        EXPECT_TRUE(game.sees(picture("box_sand_ani_", load)));
    }
    expect_sound_after(1.9, "popup_open.mp3");

    play_until(game, "castel_panel.png");
    follow_hint();
    game.up();
    EXPECT_EQ(game.heard("coloring_selected.mp3"), 1);
}

TEST_F(SandCastle, APatchOfGrassTakes235MovesAndKeepsItsProgress) {
    play_until(game, "castel_hedge_shear_thmb.png");
    // One stretch of trimming, from picking up the shears to letting them go. The wait at the end
    // lets them glide home, where the next stretch looks for them.
    const auto trim = [this](int moves) {
        game.down(game.where("castel_hedge_shear_thmb.png"));
        game.rub({445, 320}, moves);
        game.shot("sandcastle-03-trim-" + std::to_string(moves));
        game.up();
        EXPECT_THAT(game.loops(), IsEmpty());
        game.wait(0.7);
    };
    // The numbers fit a patch that loses one step of opacity with each move: 255 - 75 = 180, then
    // 255 - 135 = 120. After 234 moves 21 is left and the patch still shows; move 235 brings it to
    // 20 and it goes. As the shears are let go in between, this also shows that the progress is
    // kept.
    trim(75);
    EXPECT_EQ(game.find("castel_grass_ani_2.png").value().opacity, 180);
    trim(60);
    EXPECT_EQ(game.find("castel_grass_ani_3.png").value().opacity, 120);
    trim(99);
    EXPECT_TRUE(game.sees("castel_grass_ani_3.png"));
    EXPECT_TRUE(game.fingertip());

    game.forget_events();
    trim(1);
    EXPECT_FALSE(game.sees("castel_grass_ani_3.png"));
    EXPECT_EQ(game.heard_praise(), 1);
    EXPECT_FALSE(game.fingertip()) << "one patch is proof that the child knows how";
}

TEST_F(SandCastle, StubbleTooFaintToFindGoesWithThePatchNextDoor) {
    play_until(game, "castel_hedge_shear_thmb.png");
    game.down(game.where("castel_hedge_shear_thmb.png"));
    // These 225 moves leave the first patch ten short of the 235 it needs. The ten that follow are
    // made at the patch next door and are far too few to finish that one, so the sound has to come
    // from the first.
    game.rub({445, 320}, 225);
    game.forget_events();
    game.rub({653, 344}, 10);
    EXPECT_EQ(game.heard("coloring_selected.mp3"), 1);
}

TEST_F(SandCastle, WhateverIsLetGoTooEarlyGoesHomeAndIsHintedAgain) {
    // Listed in the order in which the level brings them out, because play_until can only go
    // forward.
    for (const char* thing :
         {"castel_garbeg_2.png", "castel_hedge_shear_thmb.png", "castel_wooden_box_thmb.png", "castel_nail_thmb.png",
          "castel_hammer_thmb.png", "castel_showel_thnb.png", "castel_showel_sand.png", "castel_ornament_thmb_1.png"}) {
        SCOPED_TRACE(thing);
        play_until(game, thing);
        const Point home = game.all(thing).front().centre();
        game.forget_events();
        game.drag(home, open_sky, 1);
        // The hint's fingertip is gone once the thing has been touched, and must be back after the
        // thing has come home.
        EXPECT_FALSE(game.fingertip());
        game.wait(0.6);
        EXPECT_EQ(game.heard("return_tool.mp3"), 1);
        EXPECT_THAT(game.all(thing).front().centre(), IsAt(home));
        EXPECT_TRUE(game.fingertip());
    }
    EXPECT_FALSE(game.sees("castel_ornament_use_1.png"));
}

TEST_F(SandCastle, GarbageWhoseGlideIsCutShortEndsAtHome) {
    const Point home = game.where("castel_garbeg_1.png");
    game.drag(home, {1024, 760}, 1);
    // The first piece is still gliding when another is tapped, and that tap must not leave it
    // stranded halfway.
    game.wait(0.1);
    game.tap(game.where("castel_garbeg_3.png"));
    game.wait(1);
    EXPECT_THAT(game.where("castel_garbeg_1.png"), IsAt(home));

    game.drag(home, open_sky, 1);
    game.wait(0.25);
    // Here the piece itself is caught in mid-glide and dropped again. Home must still be the place
    // where it first lay, not the point where it was caught.
    game.drag(game.where("castel_garbeg_1.png"), open_sky, 1);
    game.wait(1);
    EXPECT_THAT(game.where("castel_garbeg_1.png"), IsAt(home));
}

TEST_F(SandCastle, ANailFitsOnlyItsOwnRing) {
    play_until(game, "castel_nail_thmb.png");
    game.down({158, 40});
    EXPECT_THAT(game.all("white_ring.png"), SizeIs(1));
    // Carries the nail away from the one ring that was shown for it. Letting go there must hide
    // the ring and leave no nail standing.
    game.move({302, 442});
    game.shot("sandcastle-06-ring");
    game.up();
    game.wait(0.7);
    EXPECT_FALSE(game.sees("white_ring.png"));
    EXPECT_FALSE(game.sees("castel_nail_use_1.png"));
}

TEST_F(SandCastle, AHammerLetGoInMidSwingFollowsTheNextTouch) {
    play_until(game, "castel_hammer_thmb.png");
    game.drag(game.where("castel_hammer_thmb.png"), {990, 284}, 1);
    game.wait(0.5);
    game.shot("sandcastle-09-swing");
    game.wait(0.5);
    game.shot("sandcastle-09-struck");
    EXPECT_FALSE(game.sees("castel_hammer_thmb.png"));

    // This touch starts in the open sky, not on the hammer, which is still away from its tray. It
    // leads to the nail already struck, where no second blow may be heard.
    game.drag(open_sky, {990, 284}, 1);
    game.wait(1);
    EXPECT_EQ(game.heard("hammer.mp3"), 1) << "a nail is struck only once";
    EXPECT_TRUE(game.sees("castel_hammer_thmb.png"));
}

TEST_F(SandCastle, ThePopUpHoldsAPourWhereItIs) {
    choose_castle(2);
    carry_mould_to({577, 461});
    game.wait(1);
    game.back_key();
    const int opacity = game.find("castel_2_sand_1.png").value().opacity;
    // Five seconds would be ample for the sand to change, so an unchanged opacity shows that the
    // pour stands still under the pop-up. Once the answer is no, three more seconds complete it
    // and light the next mould.
    game.wait(5);
    EXPECT_EQ(game.find("castel_2_sand_1.png").value().opacity, opacity);
    game.answer_no();
    game.wait(3);
    EXPECT_EQ(game.find("castel_2_sand_1.png").value().opacity, 255);
    EXPECT_EQ(lit_mould(game).value().name, "castel_box_2.png");
}

TEST_F(SandCastle, TheShearsFallSilentWhenLetGoUnderThePopUp) {
    play_until(game, "castel_hedge_shear_thmb.png");
    game.down(game.where("castel_hedge_shear_thmb.png"));
    game.rub({445, 320}, 10);
    game.back_key();
    EXPECT_THAT(game.loops(), IsEmpty());
    // The finger is lifted while the pop-up is open, so closing it must not start the sound again.
    // Finishing the level afterwards shows that the shears were not left stuck.
    game.up();
    game.answer_no();
    game.wait(0.7);
    EXPECT_THAT(game.loops(), IsEmpty());
    EXPECT_TRUE(finish_level(game, level));
}

TEST_F(SandCastle, TiersArePreviewedAndPouredFromTheBottom) {
    choose_castle(1);
    // The four pours that come before mould 4 is lit: two with mould 2, then two with mould 1.
    for (const Point spot : {Point{450, 370}, {700, 370}, {450, 468}, {700, 468}}) {
        carry_mould_to(spot);
        game.wait(4);
    }
    const Point bench_spot = game.where("castel_box_4.png");
    game.down(bench_spot);
    // At a height of 560 the mould is between the places where the second and third tiers are
    // poured, 522 and 577, yet only the lowest tier may be previewed. Letting go here pours
    // nothing and sends the mould home.
    game.move({577, 560});
    game.shot("sandcastle-23-preview");
    EXPECT_EQ(game.find("castel_1_sand__full_round_1.png").value().opacity, 180);
    EXPECT_FALSE(game.sees("castel_1_sand__full_round_2.png"));
    game.up();
    game.wait(0.6);
    EXPECT_FALSE(game.sees("castel_1_sand__full_round_1.png"));
    EXPECT_THAT(game.where("castel_box_4.png"), IsAt(bench_spot));
}

// One pour: the number of the mould that has to be lit, where the finger lets it go, and the piece
// it leaves, named without "castel_" and ".png".
struct Pouring {
    int mould;
    Point spot;
    std::string piece;
};

// The first list is for castle 1 and the second for castle 2. Rows stand in the order in which the
// moulds light up, so moving a row to another mould's turn fails the check of the lit mould.
const std::vector<Pouring> pourings[] = {
    {{2, {700, 370}, "1_sand_3"},
     {2, {450, 370}, "1_sand_3"},
     {1, {450, 468}, "1_sand_1"},
     {1, {700, 468}, "1_sand_1"},
     {4, {577, 427}, "1_sand__full_round_1"},
     {4, {577, 522}, "1_sand__full_round_2"},
     {4, {577, 577}, "1_sand__full_round_3"},
     {3, {577, 635}, "1_sand_sanku_3_"},
     {3, {460, 500}, "1_sand_sanku_1_"},
     {3, {690, 500}, "1_sand_sanku_2_"}},
    {{5, {577, 461}, "2_sand_1"},
     {2, {577, 400}, "2_sand_2"},
     {4, {420, 420}, "2_sand_3"},
     {4, {733, 420}, "2_sand_4"},
     {6, {733, 520}, "2_sand_6"},
     {6, {420, 520}, "2_sand_5"},
     {3, {420, 600}, "2_sand_7"},
     {3, {733, 600}, "2_sand_8"}},
};

class EitherSandCastle : public SandCastle, public testing::WithParamInterface<int> {};

// No move follows any pour here, so a mould has to be finished by its last pour itself.
TEST_P(EitherSandCastle, IsPouredMouldByMouldAndDecorated) {
    const int castle = GetParam();
    // Castle 1 gives "sandcastle-3" and castle 2 "sandcastle-4"; the digit added later completes
    // the number, as in sandcastle-30-moulds.
    const std::string shots = "sandcastle-" + std::to_string(castle + 2);
    choose_castle(castle);
    game.shot(shots + "0-moulds");
    EXPECT_TRUE(game.sees(picture("", castle, "_shadow")));

    for (char letter = 'a'; const Pouring& pouring : pourings[castle - 1]) {
        SCOPED_TRACE(pouring.piece);
        ASSERT_EQ(lit_mould(game).value().name, picture("box_", pouring.mould));
        carry_mould_to(pouring.spot);
        expect_sound_after(0.4, "pour_seeds.mp3");
        const Seen mould = lit_mould(game).value();
        EXPECT_THAT(game.where("Woodparticle.plist").x, AllOf(Ge(mould.box.left), Le(mould.box.right)))
            << "the sand falls out of the upturned mould, which stands at " << mould.centre();
        // With the 0.4 seconds before the sound and the 2.3 after the picture, about four seconds
        // pass before the piece has to be fully opaque.
        game.wait(1.4);
        game.shot(shots + "1-pour-" + letter++);
        game.wait(2.3);
        EXPECT_THAT(game.all("castel_" + pouring.piece + ".png"), Contains(Field(&Seen::opacity, 255)));
    }
    EXPECT_FALSE(lit_mould(game));
    EXPECT_FALSE(game.sees(picture("", castle, "_shadow")));

    game.wait(1);
    game.shot(shots + "2-built");
    for (int number = 1; const Point spot : {Point{598, 690}, {420, 380}, {730, 380}, {480, 560}, {660, 310}}) {
        game.wait(0.7);
        // Checked before each of the five ornaments, so the way on is still closed when four are
        // in place.
        EXPECT_FALSE(game.sees("next.png"));
        game.drag(game.where(picture("ornament_thmb_", number)), spot);
        EXPECT_THAT(game.where(picture("ornament_use_", number++)), IsAt(spot));
    }
    expect_sound_after(0.5, "cheer.mp3");
    game.wait(1.5);
    game.shot(shots + "3-finale");
    // A second copy of an ornament already used must not appear, even after the finale.
    game.drag(game.where("castel_ornament_thmb_1.png"), {577, 480});
    EXPECT_THAT(game.all("castel_ornament_use_1.png"), SizeIs(1));
    EXPECT_TRUE(game.sees("next.png"));
}

INSTANTIATE_TEST_SUITE_P(Castle, EitherSandCastle, testing::Values(1, 2), testing::PrintToStringParamName());

} // namespace
} // namespace cuddleton::test::sandcastle
