/*
 * Tests the engine's audio with a speaker that makes no sound and only records what it is told.
 * Each order to the speaker changes a map of voices that belongs to the fixture, and the tests
 * compare that map with what they asked of audio().
 */
#include "tests/engine/stage.h"

namespace engine::test {
namespace {

struct Voice {
    std::string name;
    float volume = 1;
    bool paused = false;
};

struct ListeningSpeaker : Speaker {
    explicit ListeningSpeaker(std::map<EffectId, Voice>& voices_) : voices(voices_) {}

    void start(EffectId id, const std::string& name, bool, float volume) override { voices[id] = {name, volume}; }
    // at throws for an unknown id, so an order to a voice that never started or has been stopped
    // can't pass unnoticed.
    void set_paused(EffectId id, bool paused) override { voices.at(id).paused = paused; }
    void set_volume(EffectId id, float volume) override { voices.at(id).volume = volume; }
    void stop(EffectId id) override { voices.erase(id); }

    std::map<EffectId, Voice>& voices;
};

struct Sounds : Stage {
    Sounds() {
        // Three names for the same real sound, written before the restart that brings in the
        // recording speaker.
        for (const char* name : {"a.mp3", "b.mp3", "music.mp3"}) write(name, mp3);
        restart({200, 100}, std::make_unique<ListeningSpeaker>(voices));
    }

    std::vector<std::string> audible() const {
        std::vector<std::string> names;
        for (const auto& [id, voice] : voices) {
            if (!voice.paused) names.push_back(voice.name);
        }
        return names;
    }

    const std::string mp3 = read_file(assets_beside_program() / "button.mp3");
    std::map<EffectId, Voice> voices;
};

TEST_F(Sounds, ResumeAllWakesOnlyWhatPauseAllPaused) {
    const EffectId waiting = audio().play_loop("a.mp3");
    audio().pause(waiting);
    audio().play_loop("b.mp3");
    audio().play_music("music.mp3");
    audio().pause_all();
    EXPECT_THAT(audible(), ElementsAre("music.mp3"));
    audio().resume_all();
    EXPECT_THAT(audible(), ElementsAre("b.mp3", "music.mp3"));

    audio().pause_all();
    // Resuming one loop while everything is paused must not make it heard yet; it only joins those
    // that resume_all wakes.
    audio().resume(waiting);
    EXPECT_THAT(audio().audible_loops(), IsEmpty());
    audio().resume_all();
    EXPECT_THAT(audio().audible_loops(), ElementsAre("a.mp3", "b.mp3"));
    audio().stop_all();
    EXPECT_THAT(audible(), ElementsAre("music.mp3"));
}

TEST_F(Sounds, NeitherAFloodNorAStaleIdCutsOffALoop) {
    const EffectId stale = audio().play_loop("a.mp3");
    audio().stop(stale);
    const EffectId loop = audio().play_loop("b.mp3");
    for (int i = 0; i < 1000; ++i) audio().play("a.mp3");
    // The old id must not have passed to the newer loop, or this would stop it.
    audio().stop(stale);
    EXPECT_TRUE(voices.contains(loop));
    EXPECT_LT(voices.size(), 32u);
}

TEST_F(Sounds, MusicAndEffectsHaveVolumesOfTheirOwnUpToFull) {
    audio().play_music("music.mp3");
    audio().set_music_volume(0.2f);
    audio().set_effects_volume(1.2f);
    EXPECT_EQ(voices.at(audio().play("a.mp3")).volume, 1);
    // The music started first, so it is expected under the lowest id, at the front of the map.
    EXPECT_EQ(voices.begin()->second.volume, 0.2f);
}

TEST_F(Sounds, ADamagedFilePlaysNothing) {
    write("empty.mp3", "");
    // Real sound data with the last seven bytes cut off.
    write("short.mp3", mp3.substr(0, mp3.size() - 7));
    write("text.mp3", "ID3 is how this begins, but it is no sound");
    for (const char* name : {"absent.mp3", "empty.mp3", "short.mp3", "text.mp3"}) {
        // Resuming what failed to start must do nothing: an order that reached the speaker would
        // throw, as no voice is there.
        audio().resume(audio().play_loop(name));
        audio().play_music(name);
        EXPECT_TRUE(assets().missing().contains(name));
    }
    EXPECT_THAT(voices, IsEmpty());
    EXPECT_FALSE(audio().music_playing());
}

} // namespace
} // namespace engine::test
