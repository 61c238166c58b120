// A tool's working sound: readied when the tool is picked up, heard while it works, stopped when it is done.
#pragma once

#include "app/globals.h"
#include "engine/audio/audio.h"
#include "engine/motion/action.h"

namespace cuddleton {

class ToolLoop {
public:
    /// Starts the loop and pauses it at once. One that was still there is stopped, or nothing could ever stop it.
    void start(const std::string& sound) {
        stop();
        id = audio().play_loop(sound);
        pause();
    }
    void resume() const { audio().resume(id); }
    void pause() const { audio().pause(id); }
    void stop() const { audio().stop(id); }
    Action stopping() const {
        return [this] { stop(); };
    }

private:
    EffectId id = 0;
};

} // namespace cuddleton
