/*
 * Plays sound effects on a worker thread, so that opening the device, decoding files and calling
 * the mixer do not hold up the caller. The public methods wrap their arguments in a job and put it
 * in one of two queues under a mutex; the worker takes jobs out one at a time and runs them with
 * the mutex released. Orders keep their own sequence, so a stop posted after a start finds the
 * channel that the start chose.
 */
#include "engine/platform/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {

namespace {

/// Everything but the two queues belongs to the worker thread.
class Mixer : public Speaker {
public:
    explicit Mixer(std::filesystem::path folder_) : folder(std::move(folder_)) {}

    void preload(const std::string& name) override {
        post(chores, [=, this] { sound_named(name); });
    }

    void start(EffectId id, const std::string& name, bool loop, float volume) override {
        post(orders, [=, this] {
            Mix_Chunk* sound = sound_named(name);
            if (!sound) return;
            const int channel = free_channel();
            playing[channel] = id;
            Mix_Volume(channel, loudness(volume));
            Mix_PlayChannel(channel, sound, loop ? -1 : 0);
        });
    }

    void set_paused(EffectId id, bool paused) override { on_channel(id, paused ? Mix_Pause : Mix_Resume); }
    void set_volume(EffectId id, float volume) override {
        on_channel(id, [volume](int channel) { Mix_Volume(channel, loudness(volume)); });
    }
    void stop(EffectId id) override { on_channel(id, Mix_HaltChannel); }

private:
    using Queue = std::deque<std::function<void()>>;

    // Adding a half rounds to the nearest step: MIX_MAX_VOLUME is 128, so a volume of 0.7 gives
    // 89.6 + 0.5, cut to 90.
    static int loudness(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f); }

    void post(Queue& queue, std::function<void()> job) {
        const std::scoped_lock lock(mutex);
        queue.push_back(std::move(job));
        // Still under the lock, so two callers cannot both start a worker.
        if (!worker.joinable()) worker = std::jthread([this](std::stop_token quit) { work(quit); });
        posted.notify_one();
    }

    void on_channel(EffectId id, std::function<void(int)> job) {
        // The channel is looked up when the job runs, since the start that assigns it may still be
        // queued now. An id whose channel has gone to a later sound is not found, and the job does
        // nothing.
        post(orders, [=, this] {
            const auto found = std::ranges::find(playing, id);
            if (found != playing.end()) job(static_cast<int>(found - playing.begin()));
        });
    }

    // Takes the lowest channel that has finished, or adds one: with channels 0 to 2 busy it
    // returns 3 and has 4 allocated. A paused channel still counts as playing, so it is not taken.
    int free_channel() {
        const int count = static_cast<int>(playing.size());
        for (int channel = 0; channel < count; ++channel) {
            if (!Mix_Playing(channel)) return channel;
        }
        playing.emplace_back();
        Mix_AllocateChannels(count + 1);
        return count;
    }

    Mix_Chunk* sound_named(const std::string& name) {
        if (!device_open) return nullptr;
        const auto [entry, is_new] = sounds.try_emplace(name);
        // A file that fails to load leaves a null entry behind, so it is tried only once.
        if (is_new) entry->second = Mix_LoadWAV((folder / name).c_str());
        return entry->second;
    }

    void work(std::stop_token quit) {
        device_open = Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 1, 1024, nullptr, 0) == 0;
        std::unique_lock lock(mutex);
        // The wait also returns true if a stop is requested while jobs are queued, hence the
        // second check; those jobs are dropped.
        while (posted.wait(lock, quit, [this] { return !orders.empty() || !chores.empty(); }) &&
               !quit.stop_requested()) {
            Queue& queue = orders.empty() ? chores : orders;
            const auto job = std::move(queue.front());
            queue.pop_front();
            // Decoding can be slow, and callers need the mutex to post.
            lock.unlock();
            job();
            lock.lock();
        }
        for (const auto& [name, sound] : sounds) Mix_FreeChunk(sound);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_TLSCleanup();
    }

    std::filesystem::path folder;
    bool device_open = false;
    std::map<std::string, Mix_Chunk*> sounds;
    std::vector<EffectId> playing; ///< by channel

    std::mutex mutex;
    std::condition_variable_any posted;
    Queue orders;
    Queue chores;        ///< done only while there are no orders
    // Declared last and so destroyed first: its destructor asks for the stop and joins while the
    // queues and the mutex still exist.
    std::jthread worker; ///< started by the first job, since even finding the device can take a while
};

} // namespace

std::unique_ptr<Speaker> open_speaker(const std::filesystem::path& assets_folder) {
    return std::make_unique<Mixer>(assets_folder);
}

} // namespace engine
