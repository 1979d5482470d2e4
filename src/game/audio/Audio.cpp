/*
 * Passes music and effects on to the engine's audio output, as far as the two switches allow. The
 * current music is remembered by name, so that it can start again when its switch comes on.
 * Effects stay in a map by id from the moment they start until they are stopped or seen to end,
 * and a callback made every step looks for those that have ended.
 */
#include "game/audio/Audio.h"

#include "game/manager/SharedManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Scheduler.h"

#include <algorithm>

namespace quillmora {
namespace {

AudioOutput& output() {
    return *environment().audio;
}

bool isValid(const std::string& file, std::string_view operation) {
    if (file.empty())
        logInfo("Audio.{}() - invalid filename", operation);
    return !file.empty();
}

bool isValid(Audio::Handle handle, std::string_view operation) {
    if (!handle)
        logInfo("Audio.{}() - invalid handle", operation);
    return handle.has_value();
}

} // namespace

void Audio::switchMusic(bool on) {
    // Stopping does nothing once the switch is off.
    if (!on)
        stopMusic();
    // This is set before the call to playMusic, which starts nothing while the switch is off. The
    // music comes back from its beginning, and looped.
    bgm = on ? 1 : 0;
    if (on)
        playMusic(currentBGM);
    sharedManager().saveData(Config::bgm, bgm, true);
}

void Audio::switchSound(bool on) {
    // The sounds are stopped before the switch goes off, because stopAllSounds does nothing after
    // that.
    if (!on)
        stopAllSounds();
    sound = on ? 1 : 0;
    sharedManager().saveData(Config::sound, sound, true);
}

void Audio::playMusic(const std::string& file, bool loop) {
    if (bgm && !isValid(file, "playMusic"))
        return;
    // The name is kept even while the music is off, so that switchMusic knows what to start. With
    // the music on, an empty name does not get this far, and the old one stays.
    currentBGM = file;
    if (bgm)
        output().playMusic(file, loop);
}

void Audio::keepMusic(const std::string& file) {
    if (currentBGM != file)
        playMusic(file);
}

void Audio::stopMusic(bool release) {
    if (bgm)
        output().stopMusic();
    if (bgm && release)
        output().unloadMusic();
}

void Audio::pauseMusic() {
    if (bgm)
        output().setMusicPaused(true);
}

void Audio::resumeMusic() {
    if (bgm)
        output().setMusicPaused(false);
}

void Audio::rewindMusic() {
    if (bgm)
        output().rewindMusic();
}

bool Audio::willPlayMusic() const {
    return bgm && output().isAudible();
}

bool Audio::isMusicPlaying() const {
    return output().isMusicPlaying();
}

void Audio::preloadMusic(const std::string& file) {
    if (isValid(file, "preloadMusic"))
        output().preloadMusic(file);
}

void Audio::setMusicVolume(double volume) {
    musicVolume = std::clamp(volume, 0.0, 1.0);
    output().setMusicVolume(musicVolume);
}

Audio::Handle Audio::playSound(const std::string& file, bool loop) {
    return playAudio(file, loop);
}

void Audio::stopSound(Handle handle) {
    if (sound && isValid(handle, "stopSound"))
        stopEffect(*handle);
}

void Audio::pauseSound(Handle handle) {
    if (sound && isValid(handle, "pauseSound"))
        output().setEffectPaused(*handle, true);
}

void Audio::resumeSound(Handle handle) {
    if (sound && isValid(handle, "resumeSound"))
        output().setEffectPaused(*handle, false);
}

void Audio::stopAllSounds() {
    // Stopping an effect erases its entry, so the loop takes the first one anew each time instead
    // of walking the map.
    while (sound && !effects.empty())
        stopEffect(effects.begin()->first);
}

void Audio::pauseAllSounds() {
    for (const auto& [id, onFinish] : effects)
        pauseSound(id);
}

void Audio::resumeAllSounds() {
    for (const auto& [id, onFinish] : effects)
        resumeSound(id);
}

bool Audio::isSoundPlaying(Handle handle) const {
    return handle && output().isEffectPlaying(*handle);
}

void Audio::preloadSound(const std::string& file) {
    if (isValid(file, "preloadSound"))
        output().preloadEffect(file);
}

void Audio::unloadSound(const std::string& file) {
    if (isValid(file, "unloadSound"))
        output().unloadEffect(file);
}

void Audio::setSoundsVolume(double volume) {
    soundsVolume = std::clamp(volume, 0.0, 1.0);
    for (const auto& [id, onFinish] : effects)
        output().setEffectVolume(id, soundsVolume);
}

Audio::Handle Audio::playAudio(const std::string& file, bool loop, Callback onFinish) {
    if (!sound)
        return {};
    if (file.empty()) {
        logInfo("Audio.playSound() - invalid filename \"{}\"", file);
        return {};
    }
    const SoundId id = output().playEffect(file, loop);
    output().setEffectVolume(id, soundsVolume);
    effects[id] = std::move(onFinish);
    // One watch, made with the first effect, serves all later ones.
    if (!watch)
        watch = scheduler().every(0, [this] { reportEndedEffects(); });
    return id;
}

// This and the two methods below work whatever the switch says, unlike stopSound, pauseSound and
// resumeSound.
void Audio::stopAudio(Handle id) {
    if (isValid(id, "stopAudio"))
        stopEffect(*id);
}

void Audio::pauseAudio(Handle id) {
    if (isValid(id, "pauseAudio"))
        output().setEffectPaused(*id, true);
}

void Audio::resumeAudio(Handle id) {
    if (isValid(id, "resumeAudio"))
        output().setEffectPaused(*id, false);
}

void Audio::stopEffect(SoundId id) {
    output().stopEffect(id);
    // The callback goes with the entry, which is why a stopped effect does not report its end.
    effects.erase(id);
}

void Audio::reportEndedEffects() {
    // The callbacks are gathered here and called only after the ended effects are gone from the
    // map, because a callback may start or stop an effect and would then change the map while
    // erase_if walks it.
    std::vector<Callback> reports;
    std::erase_if(effects, [&](const auto& effect) {
        const bool ended = !output().isEffectPlaying(effect.first);
        if (ended && effect.second)
            reports.push_back(effect.second);
        return ended;
    });
    // Each report is guarded on its own, so that an error in one does not keep the next from being
    // called.
    for (const Callback& report : reports)
        guarded(report);
}

Audio& audio() {
    return service<Audio>();
}

} // namespace quillmora
