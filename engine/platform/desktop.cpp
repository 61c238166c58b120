/*
 * Supplies the window and speaker for the engine, then drives its director by the steady clock.
 * Each pass sleeps until the next frame is due, handles events, runs the frames owed and draws
 * once.
 */
#include "engine/platform/desktop.h"

#include "engine/motion/frame_pacer.h"
#include "engine/platform/mixer.h"
#include "engine/platform/window.h"

#include <chrono>
#include <thread>

namespace engine {

Platform desktop_platform(const std::filesystem::path& assets_folder, Size window_size, std::uint32_t seed) {
    return {assets_folder, seed, open_speaker(assets_folder),
            [window_size](const std::string& name, const SurfaceAttributes& attributes) {
                return std::make_unique<Window>(name, window_size, attributes);
            }};
}

void run_in_real_time() {
    using Seconds = std::chrono::duration<double>;
    const auto now = [] { return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count(); };

    Director& stage = director();
    // The cast is unchecked, so the director's view must be the window made by `desktop_platform`.
    auto& window = static_cast<Window&>(*stage.view());
    FramePacer pacer;
    while (!stage.ended()) {
        std::this_thread::sleep_for(Seconds(pacer.seconds_to_sleep(now())));
        window.handle_events(!stage.animating());
        if (!stage.animating()) continue;
        // Several overdue frames share one drawing. Any of them may end the application, so that
        // is asked again before drawing.
        for (int due = pacer.frames_due(now()); due > 0; --due) stage.run_frame();
        if (!stage.ended()) stage.draw();
    }
}

} // namespace engine
