// Sound effects and music. The rules live here; a speaker only makes the noise.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Never reused, so a stale id can do no harm. 0 is no effect.
using EffectId = std::uint64_t;

/// The device's side of the audio player. This one is silent.
class Speaker {
public:
    virtual ~Speaker() = default;
    virtual void preload(const std::string& /*name*/) {}
    virtual void start(EffectId, const std::string& /*name*/, bool /*loop*/, float /*volume*/) {}
    virtual void set_paused(EffectId, bool /*paused*/) {}
    virtual void set_volume(EffectId, float /*volume*/) {}
    virtual void stop(EffectId) {}
};

class Audio {
public:
    explicit Audio(std::unique_ptr<Speaker> speaker_) : speaker(std::move(speaker_)) {}

    void preload(const std::string& name);

    EffectId play(const std::string& name) { return start_effect(name, false); }
    EffectId play_loop(const std::string& name) { return start_effect(name, true); }
    void pause(EffectId id);
    void resume(EffectId id);
    void stop(EffectId id);

    void pause_all();
    /// Wakes only what `pause_all` paused.
    void resume_all();
    void stop_all();

    /// Music always loops.
    void play_music(const std::string& name);
    void pause_music() { speaker->set_paused(music, true); }
    void resume_music() { speaker->set_paused(music, false); }
    bool music_playing() const { return music != 0; }

    /// From 0 to 1; more is full volume.
    void set_music_volume(float volume);
    void set_effects_volume(float volume);

    /// The looping effects that can be heard now.
    std::vector<std::string> audible_loops() const;

private:
    struct Effect {
        std::string name;
        bool loop = false;
        bool paused = false; ///< by its id
        bool held = false;   ///< by `pause_all`

        bool silent() const { return paused || held; }
    };

    bool playable(const std::string& name);
    EffectId start_effect(const std::string& name, bool loop);
    void set_flag(EffectId id, bool Effect::*flag, bool value);

    std::unique_ptr<Speaker> speaker;
    std::map<std::string, bool> checked_files;
    std::map<EffectId, Effect> effects;
    EffectId last_id = 0;
    EffectId music = 0;
    float music_volume = 1;
    float effects_volume = 1;
};

/// Whether `bytes` are whole MP3 frames from start to end, tags aside.
bool is_whole_mp3(std::string_view bytes);

Audio& audio();

} // namespace engine
