// What a game gives the engine: one application object, made by the game's app-init entry.
#pragma once

#include <jni.h>

namespace engine {

class Application {
public:
    Application() { latest = this; }
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application() {
        if (latest == this) latest = nullptr;
    }

    /// The object made last, or null.
    static Application* current() { return latest; }

    virtual bool launched() = 0;
    virtual void entered_background() = 0;
    virtual void entering_foreground() = 0;
    virtual void choose_surface_attributes() = 0;

private:
    static inline Application* latest = nullptr;
};

/// Writes a line to the system's log at debug priority.
void log_debug(const char* tag, const char* text);

} // namespace engine

/// Defined by the game: creates its application object. `env` is null where no Java VM loaded the game.
void app_init(JNIEnv* env);
