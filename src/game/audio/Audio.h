#pragma once

#include "platform/audio/AudioOutput.h"
#include "platform/core/Subscription.h"

#include <map>
#include <optional>

namespace quillmora {

/// The game's only way to music and effects, behind the player's two switches. An empty file name,
/// which is what the sound table gives for a name it lacks, is noted in the log and plays nothing.
class Audio {
public:
    /// Empty for an effect that was not played.
    using Handle = std::optional<SoundId>;

    /// The switches: 1 is on, 0 off. The player changes them through `switchMusic` and `switchSound`.
    int bgm = 1;
    int sound = 1;
    /// The music last asked for, whether or not it was played.
    std::string currentBGM;

    /// Each silences or restarts what the switch governs, and saves it.
    void switchMusic(bool on);
    void switchSound(bool on);

    /// Always starts from the beginning.
    void playMusic(const std::string& file, bool loop = true);
    /// Lets the music run on when it is the current one already, as between scenes that share it.
    void keepMusic(const std::string& file);
    void stopMusic(bool release = false);
    void pauseMusic();
    void resumeMusic();
    void rewindMusic();
    bool willPlayMusic() const;
    bool isMusicPlaying() const;
    void preloadMusic(const std::string& file);
    double getMusicVolume() const { return musicVolume; }
    void setMusicVolume(double volume);

    Handle playSound(const std::string& file, bool loop = false);
    void stopSound(Handle handle);
    void pauseSound(Handle handle);
    void resumeSound(Handle handle);
    void stopAllSounds();
    void pauseAllSounds();
    void resumeAllSounds();
    bool isSoundPlaying(Handle handle) const;
    void preloadSound(const std::string& file);
    void unloadSound(const std::string& file);
    double getSoundsVolume() const { return soundsVolume; }
    void setSoundsVolume(double volume);

    /// An effect that reports its end, unless it is stopped.
    Handle playAudio(const std::string& file, bool loop = false, Callback onFinish = {});
    void stopAudio(Handle id);
    void pauseAudio(Handle id);
    void resumeAudio(Handle id);

private:
    void stopEffect(SoundId id);
    void reportEndedEffects();

    double musicVolume = 1;
    double soundsVolume = 1;
    /// The effects that have not been seen to end, each with its end callback if it has one.
    std::map<SoundId, Callback> effects;
    Subscription watch;
};

Audio& audio();

} // namespace quillmora
