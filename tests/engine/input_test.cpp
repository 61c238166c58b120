/*
 * Sends fingers and keys to the engine's Input and checks what a scene hears of them. A Listener
 * layer claims the touches it is offered by returning true and logs them with the keys; Touches
 * adds one to the scene that Stage has already started. The tests send events, run frames so that
 * they are delivered, and compare the whole log, order included.
 */
#include "tests/engine/stage.h"

namespace engine::test {
namespace {

struct Listener : Layer {
    explicit Listener(std::vector<std::string>& log_) : log(log_) {}

    static std::string x_of(Point point) { return std::to_string(static_cast<int>(point.x)); }

    bool touch_began(const Touch& touch) override { return log.push_back("down " + x_of(touch.location)), true; }
    void touch_moved(const Touch& touch) override {
        log.push_back("move " + x_of(touch.previous_location) + ">" + x_of(touch.location));
    }
    void touch_ended(const Touch& touch) override { log.push_back("up " + x_of(touch.location)); }
    void key_released() override {
        log.push_back("key");
        if (on_key) on_key();
    }

    std::vector<std::string>& log;
    std::function<void()> on_key;
};

struct Touches : Stage {
    Listener* listener = scene().add(std::make_unique<Listener>(log));
    Input& input = director().input();
};

TEST_F(Touches, EachFingerMovesAtMostOnceAFrameEvenWhilePaused) {
    director().pause();
    input.finger_down(1, {0, 0});
    input.finger_down(2, {100, 0});
    // Sixteen moves come out as one, from the place last reported to the newest: 0>16, then 16>20
    // a frame later. Finger 3 never went down, so it leaves no entry.
    for (int x = 1; x <= 16; ++x) {
        input.finger_moved(1, {x, 0});
        input.finger_moved(2, {100 + x, 0});
        input.finger_moved(3, {x, 0});
    }
    input.finger_up(2, {116, 0});
    run_frames(1);
    input.finger_moved(1, {20, 0});
    input.key_released();
    run_frames(1);
    EXPECT_THAT(log, ElementsAre("down 0", "down 100", "move 0>16", "move 100>116", "up 116", "move 16>20", "key"));
}

TEST_F(Touches, TheTopmostListenerSwallowsTheWholeTouch) {
    std::vector<TouchEventType> events;
    Button* button =
        listener->add(std::make_unique<Button>("red.png", "blue.png", [&](auto type) { events.push_back(type); }));
    input.finger_down(1, {2, 0});
    run_frames(1);
    EXPECT_EQ(button->picture(), "blue.png");
    input.finger_moved(1, {90, 0});
    input.finger_up(1, {90, 0});
    // The 40-point picture is centred on 0 and ends at 20, so 21 misses the button and reaches the
    // listener behind it.
    input.finger_down(1, {21, 0});
    run_frames(1);
    button->set_visible(false);
    input.finger_down(2, {3, 0});
    run_frames(1);
    EXPECT_THAT(events, ElementsAre(TouchEventType::began, TouchEventType::moved, TouchEventType::cancelled));
    EXPECT_THAT(log, ElementsAre("down 21", "down 3"));
}

TEST_F(Touches, NothingArrivesFromAReplacementUntilItsTransitionIsOver) {
    listener->on_key = [this] {
        auto next = std::make_unique<Scene>();
        next->add(std::make_unique<Listener>(log));
        director().replace(std::move(next), Transition::fade(0.5));
    };
    input.finger_down(1, {1, 0});
    input.key_released();
    // The first key has asked for the replacement, so this key and finger 2 are dropped, as are
    // the key and finger 3 sent 20 frames into the 30 of the fade.
    input.key_released();
    input.finger_down(2, {2, 0});
    run_frames(20);
    input.key_released();
    input.finger_down(3, {3, 0});
    run_frames(20);
    input.finger_moved(1, {9, 0});
    input.lift_all_fingers();
    input.finger_down(1, {4, 0});
    run_frames(1);
    EXPECT_THAT(log, ElementsAre("down 1", "key", "down 4"));
}

} // namespace
} // namespace engine::test
