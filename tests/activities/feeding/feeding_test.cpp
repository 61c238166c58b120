// Level 1, played by touch.
#include "tests/support/players.h"

namespace cuddleton::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

// Centres of the wish pictures. Both babies use the same pictures, so only the place tells whose
// wish it is.
constexpr Point girls_bubble{135, 635};
constexpr Point boys_bubble{875, 635};
constexpr Point girls_face{312, 403};
constexpr Point boys_face{725, 395};
constexpr Point bottle_mouth{456, 389};
constexpr Point nowhere{560, 700};

// One food from wish to last bite. The tests tell foods apart by address, so the constants below
// are never copied.
struct Food {
    std::string name;
    std::string wish;
    std::string icon;
    Names steps; ///< what the hints point at, one after another
    // Fed after the steps, when further pieces are left but no hint is awaited for them.
    Names pieces_without_a_hint{};
};

// Two cuts with the knife, then the cut apple, then three pieces: one by its hint and two without.
const Food apple{"apple",
                 "t_apple.png",
                 "apple_icon.png",
                 {"knife_thmb.png", "knife_thmb.png", "apple_cut_ani_3.png", "apple.png"},
                 {"apple.png", "apple.png"}};
const Food milk{"milk",
                "t_milk_bottle.png",
                "milk_icon.png",
                {"water_jug_thmb.png", "milk_box_thmb.png", "milk_top.png", "milk_bottle_on_table.png"}};
const Food juice{"juice", "t_juice.png", "juice_icon.png", {"juice_ani_1.png"}};
const Food cake{"cake", "t_cake.png", "cake_icon.png", {"cake_ani_1.png"}};
const Food cookies{"cookies", "t_cookie_.png", "cookie_icon.png", {"cookie_use.png"}, {"cookie_use.png"}};
const Food fruit{
    "fruit", "t_mix_fruit.png", "mix_friut_icon.png", {"fruit_1.png"}, {"fruit_2.png", "fruit_3.png", "fruit_4.png"}};
const std::vector<const Food*> foods{&apple, &milk, &juice, &cake, &cookies, &fruit};

class Feeding : public testing::Test {
protected:
    // Empty until open() is called, so a test has to open a game before it uses game().
    std::optional<Game> running;
    Game& game() { return *running; }

    // The seed decides which foods are wished for, and opening again starts the level from
    // nothing.
    void open(std::uint32_t seed = 1) {
        running.reset();
        running.emplace(PuppetOptions{.seed = seed});
        game().open_level(1);
    }

    /// One meal is enough for the album.
    void photograph(const std::string& name) {
        if (game().puppet.options.seed == 1) game().shot(name);
    }

    // Wishes begin only when both babies wear their bibs. The waits let each bib arrive before the
    // next touch.
    void put_bibs_on() {
        game().wait(2);
        game().tap(game().where("bib_icon.png"));
        game().wait(1);
        game().drag({309, 213}, {313, 327});
        game().wait(2);
        game().drag({722, 213}, {722, 320});
        game().wait(2);
    }

    /// Starts afresh until the girl's first wish is for this food, and stops as the wish begins to show.
    void open_as_girl_wishes_for(const Food& food) {
        // The first test of the condition must not look at the game, as none may be running yet;
        // seed == 1 skips that look. From then on it judges the game opened in the pass before, so
        // the loop ends with the fitting game still running.
        for (std::uint32_t seed = 1; seed == 1 || wish_in(girls_bubble) != &food; ++seed) {
            open(seed);
            put_bibs_on();
            game().wait_until([this] { return wish_in(girls_bubble) != nullptr; }, 2);
        }
    }

    /// The same, and stops when the food's icon answers.
    void open_with_wish_for(const Food& food) {
        open_as_girl_wishes_for(food);
        game().wait(1);
    }

    void order(const Food& food) {
        open_with_wish_for(food);
        game().tap(game().where(food.icon));
        // Milk takes longer than the other foods to be laid out. Forgetting the events afterwards
        // lets a test count sounds from zero.
        game().wait(&food == &milk ? 2 : 1);
        game().forget_events();
    }

    const Food* wish_in(Point bubble) {
        for (const Food* food : foods) {
            for (const Seen& picture : game().all(food->wish)) {
                // The centre must lie within 1 of the bubble's, which shuts out the other baby's
                // wish and pictures still on the move.
                if (distance(picture.centre(), bubble) < 1) return food;
            }
        }
        return nullptr;
    }

    /// The ready things with that picture.
    std::vector<Seen> ready(const std::string& name) {
        std::vector<Seen> seen = game().all(name);
        // A thing that glides home has opacity 254, which the eye cannot tell from 255. The exact
        // comparison keeps such things out, since they cannot be picked up.
        std::erase_if(seen, [](const Seen& node) { return node.opacity != 255; });
        return seen;
    }

    /// Takes the thing to the target and stops moving as soon as it is there; what follows is timed from this frame.
    void drop(const std::string& name, Point target) {
        // Throws, and so fails the test, if no such thing is ready.
        game().down(ready(name).at(0).centre());
        game().move(target);
        game().up();
    }

    void expect_after(double seconds, const std::string& sound) {
        // Waits for a new hearing on top of the old ones. It returns in the frame of that sound,
        // so several calls in a row measure the gaps from one sound to the next.
        const int before = game().heard(sound);
        const double start = game().time();
        ASSERT_TRUE(game().wait_until([&] { return game().heard(sound) > before; }, 10)) << sound;
        EXPECT_NEAR(game().time() - start, seconds, 0.06) << sound;
    }

    /// Does just what the fingertip shows, which must start on `thing` and leave nothing to glide home.
    void follow_hint(const std::string& thing, const std::string& shot) {
        SCOPED_TRACE(shot);
        const auto hint = game().watch_hint();
        ASSERT_TRUE(hint);
        photograph(shot + "-hint");
        // Several equal pieces may lie ready, and the hint may start on any one of them.
        EXPECT_TRUE(std::ranges::any_of(ready(thing), [&](const Seen& it) { return it.box.contains(hint->start); }));
        game().down(hint->start);
        // The hand must vanish at the touch itself, before the thing has moved.
        EXPECT_FALSE(game().fingertip());
        if (!hint->is_tap) game().slide(hint->end);
        if (thing == "tissue_box.png") {
            photograph(shot + "-wiping");
            // Reaching the mouth is not enough for the tissue: the wipe is done after 215 moves.
            game().rub(hint->end, 215);
        }
        game().up();
        // Something at 254 would be gliding home, which would mean that the place shown by the
        // hint was not accepted.
        EXPECT_TRUE(std::ranges::none_of(game().look(), [](const Seen& it) { return it.opacity == 254; }));
        game().wait(0.6);
        if (!hint->is_tap) photograph(shot + "-result");
    }

    void serve_by_the_hints(const Food& food, const std::string& baby, Point face) {
        const std::string shot = "feeding-" + food.name + "-" + baby + "-";
        int number = 0;
        // The counter is shared by reference and goes up with each step, so the pictures are named
        // like feeding-apple-girl-0 for the icon and -1 for the first cut.
        const auto follow = [&](const std::string& thing) { follow_hint(thing, shot + std::to_string(number++)); };
        follow(food.icon);
        for (const std::string& thing : food.steps) follow(thing);
        for (const std::string& piece : food.pieces_without_a_hint) drop(piece, face);
        // These two leave the mouth dirty, and the turn is not over until it has been wiped.
        if (&food == &apple || &food == &milk) {
            follow("tissue_box_icon.png");
            follow("tissue_box.png");
            EXPECT_FALSE(game().sees("eat_mouth_dirt.png"));
        }
    }
};

TEST_F(Feeding, TheHintsLeadThroughEveryFoodOnceForEachBaby) {
    std::set<const Food*> wished_by_both_at_once;
    // Stops at the first seed with a failure, as the remaining ones would cost time and bury the
    // message.
    for (std::uint32_t seed = 1; seed <= 12 && !HasFailure(); ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        open(seed);
        follow_hint("bib_icon.png", "feeding-bib-0");
        follow_hint("gir_bib_use.png", "feeding-bib-1");
        follow_hint("boy_bib_use.png", "feeding-bib-2");

        std::vector<const Food*> girls, boys;
        // Six foods, hence six rounds, in each of which the girl is served before the boy.
        for (int round = 1; round <= 6; ++round) {
            ASSERT_TRUE(game().wait_until([this] { return game().fingertip().has_value(); }));
            ASSERT_TRUE(game().wait_until([this] { return wish_in(boys_bubble) != nullptr; }));
            girls.push_back(wish_in(girls_bubble));
            boys.push_back(wish_in(boys_bubble));
            if (girls.back() == boys.back()) wished_by_both_at_once.insert(girls.back());
            serve_by_the_hints(*girls.back(), "girl", girls_face);
            // Even in the last round the button must wait for the boy.
            EXPECT_FALSE(game().sees("next.png"));
            serve_by_the_hints(*boys.back(), "boy", boys_face);
        }
        // Each food exactly once, in whatever order the seed gave.
        EXPECT_THAT(girls, UnorderedElementsAreArray(foods));
        EXPECT_THAT(boys, UnorderedElementsAreArray(foods));

        ASSERT_TRUE(game().wait_for("next.png", 4));
        expect_after(1.0, "cheer_Plimsey_Sparkvy.mp3");
        game().wait(1);
        photograph("feeding-finale");
        EXPECT_FALSE(game().sees("eat_thinking_popup.png"));
        EXPECT_FALSE(game().fingertip());
    }
    // Across the twelve seeds, every food has to come up at least once as the wish of both babies
    // in the same round, so that this case is really played.
    EXPECT_THAT(wished_by_both_at_once, UnorderedElementsAreArray(foods));
}

TEST_F(Feeding, OnlyTheIconOfTheWishAnswers) {
    open();
    game().wait(1.8);
    game().forget_events();
    // The bibs are not on yet, so icons at x 70, 197, 324 and 451 must all keep silent.
    for (int place = 0; place < 4; ++place) game().tap({70 + 127 * place, 70});
    EXPECT_THAT(game().sounds(), IsEmpty());

    open_with_wish_for(cake);
    game().forget_events();
    // Goes twice along the eight places, from x 70 to 959. Only the cake's icon answers, and only
    // on the first round: a second answer would double the two sounds.
    for (int tap = 0; tap < 16; ++tap) game().tap({70 + 127 * (tap % 8), 70});
    EXPECT_THAT(game().sounds(), ElementsAre("button_touch.mp3", "panel_come.mp3"));
}

TEST_F(Feeding, MilkIsMadeDrunkAndWipedAway) {
    order(milk);
    drop("water_jug_thmb.png", bottle_mouth);
    EXPECT_THAT(game().loops(), ElementsAre("pour_milk.mp3"));
    // The jug pours for 2.25 seconds, and 0.75 after its return the next thing comes in, which
    // makes 3 seconds in all.
    expect_after(2.25, "tool_back_to_place.mp3");
    expect_after(0.75, "panel_come.mp3");
    game().wait(1);
    drop("milk_box_thmb.png", bottle_mouth);
    EXPECT_THAT(game().loops(), ElementsAre("powder.mp3"));
    expect_after(3.0, "Change_Sound.mp3");
    drop("milk_top.png", bottle_mouth);
    EXPECT_THAT(game().loops(), ElementsAre("mix .mp3"));
    expect_after(4.0, "pop_up_close.mp3");
    // Making the milk earns no praise.
    EXPECT_EQ(game().heard_praise(), 0);

    drop("milk_bottle_on_table.png", girls_face);
    EXPECT_THAT(game().loops(), ElementsAre("baby_suck_milk.mp3"));
    EXPECT_TRUE(game().sees("girl_milk"));
    expect_after(3.0, "Change_Sound.mp3");
    EXPECT_THAT(game().loops(), IsEmpty());
    expect_after(1.0, "pop_up_open.mp3");
    game().wait(1);
    game().tap(game().where("tissue_box_icon.png"));
    game().wait(1);

    // The wipe takes 215 moves over the mouth, and keeps its progress when the tissue is let go.
    game().down(game().where("tissue_box.png"));
    EXPECT_TRUE(game().sees("girl_cry"));
    // Rubbing the wrong baby's face must not count towards the wipe.
    game().rub(boys_face, 50);
    game().rub(girls_face, 100);
    EXPECT_THAT(game().loops(), ElementsAre("towel.mp3"));
    game().up();
    EXPECT_TRUE(game().sees("girl_normal"));
    EXPECT_THAT(game().loops(), IsEmpty());
    game().wait(0.5);
    game().down(game().where("tissue_box.png"));
    // 100 moves were made before the tissue was let go. With these 114 it is 214, one short, so
    // the dirt still shows; the single move after that makes 215 and clears it.
    game().rub(girls_face, 114);
    EXPECT_TRUE(game().sees("eat_mouth_dirt.png"));
    game().rub(girls_face, 1);
    EXPECT_FALSE(game().sees("eat_mouth_dirt.png"));
    EXPECT_THAT(game().loops(), IsEmpty());
}

// A child taps the icon as soon as the wish shows. The hand is then the pop-up's alone, as after a later tap.
TEST_F(Feeding, AnEarlyTapOnTheIconLeavesTheHandToThePopUp) {
    constexpr double while_the_icon_is_hinted = 1.5;
    constexpr double as_the_wish_shows = 0.2;
    constexpr int frames_of_one_drag_hint = 3 * 60;

    // Where the fingertip is in each frame after the tap, from the moment it shows, through one whole drag hint.
    const auto trail_after_tap = [this](const Food& food, double into_the_wish, const std::string& shot) {
        // Both runs search from seed 1 again, so they reach the same game and differ only in the
        // moment of the tap. The frame by frame comparison rests on this.
        open_as_girl_wishes_for(food);
        game().wait(into_the_wish);
        game().tap(game().where(food.icon));
        std::vector<std::optional<Point>> trail;
        if (!game().wait_until([this] { return game().fingertip().has_value(); }, 3)) return trail;
        for (int frame = 0; frame < frames_of_one_drag_hint; ++frame) {
            // Frame 60 of 180, one second after the hand has shown.
            if (frame == frames_of_one_drag_hint / 3) game().shot("feeding-" + food.name + "-" + shot);
            trail.push_back(game().fingertip());
            game().wait(1.0 / 60);
        }
        return trail;
    };

    for (const Food* food : {&apple, &milk}) {
        SCOPED_TRACE(food->name);
        const auto late = trail_after_tap(*food, while_the_icon_is_hinted, "late-tap");
        const auto early = trail_after_tap(*food, as_the_wish_shows, "early-tap");

        ASSERT_EQ(early.size(), late.size());
        for (std::size_t frame = 0; frame < late.size(); ++frame) {
            if (early[frame]) {
                // A hand driven by two hints at once could be carried off the screen, so each
                // early position is checked for that too.
                EXPECT_TRUE(Rect::of(design_size).contains(*early[frame])) << *early[frame] << " in frame " << frame;
            }
            // Stops at the first difference, since all later frames would differ as well.
            ASSERT_EQ(early[frame].has_value(), late[frame].has_value()) << "frame " << frame;
            if (late[frame]) {
                ASSERT_THAT(*early[frame], IsAt(*late[frame])) << "frame " << frame;
            }
        }
        // The trail holds the whole way from the thing to be picked to its target, and the return.
        EXPECT_TRUE(game().find(food->steps.front()).value().box.contains(late.front().value()));
        EXPECT_THAT(late, testing::Contains(std::nullopt));
        EXPECT_TRUE(late.back().has_value());
    }
}

TEST_F(Feeding, WhatIsLetGoGlidesHomeAndCannotBeCaughtOnTheWay) {
    for (const Food* food : foods) {
        SCOPED_TRACE(food->name);
        order(*food);
        const std::string& thing = food->steps.front();
        const Point home = ready(thing).at(0).centre();
        // The wish is the girl's, so the boy's face is a wrong target for every food's first
        // thing.
        game().drag(home, boys_face, 1);
        game().wait(0.2);
        // Goes down away from everything and moves to where the thing would be accepted. If the
        // gliding thing were caught, it would be put to use and start a loop.
        game().drag(nowhere, food == &milk ? bottle_mouth : girls_face + Point{0, -40}, 1);
        game().wait(0.3);

        EXPECT_THAT(ready(thing).at(0).centre(), IsAt(home));
        // One return only; a caught thing let go again would play the sound a second time.
        EXPECT_EQ(game().heard("tool_back_to_place.mp3"), 1);
        EXPECT_THAT(game().loops(), IsEmpty());
        EXPECT_TRUE(game().fingertip());
    }
}

TEST_F(Feeding, TwoPiecesLetGoTogetherBringBackOneHint) {
    order(cookies);
    const auto first_hint = game().watch_hint();
    const std::vector<Seen> pieces = ready("cookie_use.png");
    game().down(pieces.at(0).centre(), 0);
    game().down(pieces.at(1).centre(), 1);
    // Both pieces start home in the same moment, and each return asks for the hint again. Two
    // hints running together would not give the same end as before.
    game().lift_all_fingers();
    const auto second_hint = game().watch_hint();
    ASSERT_TRUE(first_hint && second_hint);
    EXPECT_THAT(second_hint->end, IsAt(first_hint->end));
}

TEST_F(Feeding, PiecesFedInQuickSuccessionAreEachMunchedForASecond) {
    order(fruit);
    drop("fruit_1.png", girls_face);
    game().wait(0.5);
    // The second piece is only picked up here. That must not cut short the first munch, which is
    // heard at 0.5 seconds and over at 1.1.
    game().down(game().where("fruit_2.png"));
    EXPECT_THAT(game().loops(), ElementsAre("eating.mp3"));
    game().wait(0.6);
    EXPECT_THAT(game().loops(), IsEmpty());

    game().move(girls_face);
    // The second piece gets a full second of its own from the moment it meets the mouth: still
    // heard at 0.9, silent at 1.1.
    game().wait(0.9);
    EXPECT_THAT(game().loops(), ElementsAre("eating.mp3"));
    game().wait(0.2);
    EXPECT_THAT(game().loops(), IsEmpty());
}

TEST_F(Feeding, TheKnifeCutsOnlyWhenPickedAndNoMoreAfterTheSecondCut) {
    constexpr Point apple_home{350, 283};
    constexpr Point knife_home{687.8, 253.2};
    order(apple);

    // The finger stays on the apple while the knife becomes ready again.
    game().down(knife_home);
    // 150 moves last long enough for the first cut to finish. The knife, never let go, must not
    // cut again by itself, and goes home when the finger lifts.
    game().rub(apple_home, 150);
    game().up();
    EXPECT_EQ(game().heard("tool_back_to_place.mp3"), 1);

    // So soon, this is the first cut over again.
    drop("knife_thmb.png", apple_home);
    game().wait(3);
    EXPECT_TRUE(game().sees("apple_cut_ani_2.png"));

    drop("knife_thmb.png", apple_home);
    game().wait(1.5);
    // The second cut is already made, so picking the knife up again must have no effect.
    game().drag(game().where("knife_thmb.png"), apple_home, 1);
    game().wait(5);
    // One cut from the long rub, one from the repeated first cut and one from the second; the last
    // drag adds none.
    EXPECT_EQ(game().heard("maker_knife_cut.mp3"), 3);
    // The bowl has taken the knife's place, so the food has moved on to its next step.
    EXPECT_THAT(game().where("bowl_back.png"), IsAt(knife_home));
}

TEST_F(Feeding, TheExitPopUpHoldsADrinkHalfWay) {
    order(juice);
    drop("juice_ani_1.png", girls_face);
    game().wait(1.5);
    game().back_key();
    game().wait(10);
    EXPECT_THAT(game().loops(), IsEmpty());
    EXPECT_TRUE(game().sees("juice_ani_2.png"));

    game().answer_no();
    EXPECT_THAT(game().loops(), ElementsAre("baby_suck_milk.mp3"));
    // 1.5 seconds before the pop-up and 1.45 after it come to about the three seconds of a drink.
    // The ten seconds in between are not counted.
    expect_after(1.45, "Change_Sound.mp3");
    EXPECT_THAT(game().loops(), IsEmpty());
    EXPECT_TRUE(finish_level(game(), 1));
}

} // namespace
} // namespace cuddleton::test
