/*
 * Keeps the book on effects and music and tells the speaker what to do. A name is checked as a
 * playable MP3 before it reaches the speaker; a started effect then lives in a map under its id
 * until `stop` erases it. Effects and music draw their ids from one counter, so the speaker can
 * tell them apart.
 */
#include "engine/audio/audio.h"

#include "engine/assets.h"

#include <algorithm>

namespace engine {

namespace {

/// Beyond this many one-shot effects the oldest makes way. Loops never do.
constexpr int most_one_shots = 24;

} // namespace

bool Audio::playable(const std::string& name) {
    const auto [entry, is_new] = checked_files.try_emplace(name);
    // The file is read and judged on first use only; the verdict, good or bad, is kept for later
    // calls.
    if (is_new) entry->second = is_whole_mp3(assets().read(name));
    if (!entry->second) assets().report_missing(name);
    return entry->second;
}

void Audio::preload(const std::string& name) {
    if (playable(name)) speaker->preload(name);
}

EffectId Audio::start_effect(const std::string& name, bool loop) {
    if (!playable(name)) return 0;
    const auto one_shot = [](const auto& entry) { return !entry.second.loop; };
    // Ids rise and the map is sorted by them, so the first one-shot found is the oldest. With 24
    // in the map, a new effect of either kind first stops that one.
    if (std::ranges::count_if(effects, one_shot) >= most_one_shots)
        stop(std::ranges::find_if(effects, one_shot)->first);
    effects[++last_id] = {name, loop};
    speaker->start(last_id, name, loop, effects_volume);
    return last_id;
}

void Audio::set_flag(EffectId id, bool Effect::*flag, bool value) {
    const auto found = effects.find(id);
    if (found == effects.end()) return;
    Effect& effect = found->second;
    const bool was_silent = effect.silent();
    effect.*flag = value;
    // Two flags can silence an effect, and the speaker hears only of a change in their sum. An
    // effect paused by its id and then held stays silent after `resume_all`.
    if (effect.silent() != was_silent) speaker->set_paused(id, effect.silent());
}

void Audio::pause(EffectId id) {
    set_flag(id, &Effect::paused, true);
}

void Audio::resume(EffectId id) {
    set_flag(id, &Effect::paused, false);
}

void Audio::stop(EffectId id) {
    if (effects.erase(id) > 0) speaker->stop(id);
}

void Audio::pause_all() {
    for (const auto& [id, effect] : effects) set_flag(id, &Effect::held, true);
}

void Audio::resume_all() {
    for (const auto& [id, effect] : effects) set_flag(id, &Effect::held, false);
}

void Audio::stop_all() {
    while (!effects.empty()) stop(effects.begin()->first);
}

void Audio::play_music(const std::string& name) {
    speaker->stop(music);
    // A name that cannot be played leaves 0 here, so the old music ends and none follows.
    music = playable(name) ? ++last_id : 0;
    if (music) speaker->start(music, name, true, music_volume);
}

void Audio::set_music_volume(float volume) {
    music_volume = std::clamp(volume, 0.0f, 1.0f);
    speaker->set_volume(music, music_volume);
}

void Audio::set_effects_volume(float volume) {
    effects_volume = std::clamp(volume, 0.0f, 1.0f);
    for (const auto& [id, effect] : effects) speaker->set_volume(id, effects_volume);
}

std::vector<std::string> Audio::audible_loops() const {
    std::vector<std::string> names;
    for (const auto& [id, effect] : effects) {
        if (effect.loop && !effect.silent()) names.push_back(effect.name);
    }
    return names;
}

} // namespace engine
