// The real application on a virtual clock, with no display or sound device and a Java side that only records.
// build/puppet and the tests both drive the game through it. There is one at a time.
#pragma once

#include "app/design_space.h"
#include "engine/runtime.h"
#include "tools/puppet/recording_vm.h"

namespace cuddleton {

struct PuppetOptions {
    std::uint32_t seed = 1;
    Size frame = design_size;
    int banner = 0; ///< its height in pixels
    bool icon_ad = false;
    std::filesystem::path assets_folder = assets_beside_program();
    /// For the benchmark: may put a real window and speaker in place of the headless ones.
    std::function<void(Platform&)> adapt_platform{};
    /// For the benchmark: runs each frame in the director's place.
    std::function<void()> frame_runner{};
};

/// A sound that was started, or a Java method that was called.
struct Event {
    enum class Kind { sound, java };

    double time = 0;
    Kind kind = Kind::sound;
    std::string name;
    bool loop = false;
    RecordingVm::Arguments arguments{};
};

/// A drawable node that is visible, though perhaps off screen or at scale 0.
struct Seen {
    std::string kind;
    std::string name;
    Rect box;
    int opacity = 255;
    Transform from_centre; ///< from points measured from the middle of the picture

    Point centre() const { return box.centre(); }
};

class Puppet {
public:
    /// Launches the game; it stands on the title screen.
    explicit Puppet(PuppetOptions options_ = {});

    /// May be changed while the game runs, as a banner may come late.
    PuppetOptions options;
    /// Everything so far, in order.
    std::vector<Event> events;

    /// Takes touches and keys, in window points, for the next frame.
    Input& input() { return runtime.director.input(); }
    void run_frame();

    double time() const { return static_cast<double>(frames) / 60; }
    /// The class of the running scene's layer; empty once the application has ended.
    std::string scene() const;
    /// In drawing order, in window points.
    std::vector<Seen> nodes();
    std::vector<std::string> loops() const { return runtime.audio.audible_loops(); }
    const std::set<std::string>& missing() const { return runtime.assets.missing(); }

    const Bitmap& draw();
    bool shot(const std::string& file);

private:
    Platform headless_platform();
    std::string answer_java(const std::string& method, RecordingVm::Arguments arguments);

    long frames = 0;
    RecordingVm vm;
    Runtime runtime;
};

} // namespace cuddleton
