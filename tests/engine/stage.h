// A bare engine for tests: one empty scene on a canvas, over an assets folder of the test's own.
#pragma once

#include "engine/engine.h"
#include "engine/platform/canvas.h"
#include "engine/platform/media.h"
#include "engine/runtime.h"

#include <fstream>
#include <gmock/gmock.h>
#include <unistd.h>

namespace engine::test {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Colour red{255, 0, 0}, blue{0, 0, 255}, black{0, 0, 0};

// Compares the two corners, each to within a hundredth of a point, since turned and scaled boxes
// carry rounding errors. On failure the actual box is printed in the order of the arguments.
MATCHER_P4(IsBox, left, bottom, right, top, "") {
    *result_listener << arg.left << ' ' << arg.bottom << ' ' << arg.right << ' ' << arg.top;
    return distance({arg.left, arg.bottom}, {left, bottom}) < 0.01f &&
           distance({arg.right, arg.top}, {right, top}) < 0.01f;
}

class Stage : public testing::Test {
protected:
    Stage() {
        std::filesystem::create_directories(folder / "2x");
        save_png(Bitmap(40, 20, red), folder / "red.png");
        save_png(Bitmap(10, 10, blue), folder / "blue.png");
        restart({200, 100});
    }

    ~Stage() override { std::filesystem::remove_all(folder); }

    /// The window is 200 by 100 points whatever the frame.
    void restart(Size frame, std::unique_ptr<Speaker> speaker = std::make_unique<Speaker>()) {
        // The old runtime must be gone before the new one is built. Nodes obtained earlier belong
        // to the old scene and must not be used afterwards; the folder and its files stay.
        runtime.reset();
        runtime.emplace(Platform{folder, 1, std::move(speaker),
                                 [frame](const auto&, const auto&) { return std::make_unique<Canvas>(frame); }});
        director().open_view("test");
        director().view()->set_design_resolution({200, 100});
        director().run(std::make_unique<Scene>());
    }

    static Scene& scene() { return *director().running_scene(); }

    // The scene owns the sprite; the pointer holds until the sprite is removed or its scene goes.
    static Sprite* add(const std::string& picture, Point at = {}, int z_order = 0) {
        Sprite* sprite = scene().add(std::make_unique<Sprite>(picture), z_order);
        sprite->set_position(at);
        return sprite;
    }

    static void run_frames(int count) {
        while (count-- > 0) director().run_frame();
    }

    /// A call-back that writes its word and the number of the frame into `log`.
    auto note(const std::string& word) {
        // Paused frames do not advance now(), so they are not counted. The call-back keeps a
        // pointer to this Stage, and the word by value.
        return [this, word] { log.push_back(word + "@" + std::to_string(scheduler().now() / ticks_per_frame)); };
    }

    // Draws anew on each call, so changes show without running a frame. The cast relies on
    // restart() having opened a Canvas.
    static const Bitmap& screen() {
        director().draw();
        return static_cast<Canvas*>(director().view())->pixels();
    }

    // Takes window points with y up, x from 0 to 199 and y from 0 to 99. In a 400 by 200 frame
    // {60, 70} is column 120 and row 29 * 2 = 58.
    static Colour colour_at(Point point) {
        const Bitmap& pixels = screen();
        return pixels.at(static_cast<int>(point.x) * pixels.width / 200,
                         static_cast<int>(99 - point.y) * pixels.height / 100);
    }

    void write(const std::string& name, const std::string& bytes) const {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anything loads it.
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }

    // The process number keeps test programs that run side by side out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("cuddleton-stage-" + std::to_string(getpid()));
    std::vector<std::string> log;
    // Declared last and so destroyed first, while the log that call-backs write to still exists.
    std::optional<Runtime> runtime;
};

} // namespace engine::test
