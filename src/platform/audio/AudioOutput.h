#pragma once

#include <string>

namespace quillmora {

/// One playing of an effect. Ids are not used again, so one that has ended names nothing.
enum class SoundId : int {};

/// One channel of music and any number of effects. Files are found through the search paths; one
/// that is missing or does not load is a logged error. Volumes run from 0 to 1.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Replaces the music that plays.
    virtual void playMusic(const std::string& file, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicPaused(bool paused) = 0;
    virtual void rewindMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    /// False without a sound device.
    virtual bool isAudible() const = 0;
    virtual void preloadMusic(const std::string& file) = 0;
    virtual void unloadMusic() = 0;
    virtual void setMusicVolume(double volume) = 0;

    virtual SoundId playEffect(const std::string& file, bool loop) = 0;
    virtual void stopEffect(SoundId id) = 0;
    virtual void setEffectPaused(SoundId id, bool paused) = 0;
    /// True from its start to its end, pauses included.
    virtual bool isEffectPlaying(SoundId id) const = 0;
    virtual void setEffectVolume(SoundId id, double volume) = 0;
    virtual void preloadEffect(const std::string& file) = 0;
    virtual void unloadEffect(const std::string& file) = 0;
};

} // namespace quillmora
