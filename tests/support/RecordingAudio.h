#pragma once

#include "platform/audio/AudioOutput.h"

#include <map>
#include <set>
#include <vector>

namespace quillmora {

/// An audio output that notes what is played. Every effect lasts one second of game time.
class RecordingAudio final : public AudioOutput {
public:
    /// The files of the effects started since the last time, in order.
    std::vector<std::string> takeEffects();
    /// How often the effect was started since the last `takeEffects`.
    int timesPlayed(const std::string& file) const;
    /// The file of the music that plays; empty in silence.
    const std::string& music() const { return musicFile; }
    int musicStarts() const { return starts; }

    void playMusic(const std::string& file, bool loop) override;
    void stopMusic() override { musicFile.clear(); }
    void setMusicPaused(bool) override {}
    void rewindMusic() override { ++starts; }
    bool isMusicPlaying() const override { return !musicFile.empty(); }
    bool isAudible() const override { return true; }
    void preloadMusic(const std::string& file) override { expectFile(file); }
    void unloadMusic() override {}
    void setMusicVolume(double) override {}

    SoundId playEffect(const std::string& file, bool loop) override;
    void stopEffect(SoundId id) override { endTimes.erase(id); }
    void setEffectPaused(SoundId, bool) override {}
    bool isEffectPlaying(SoundId id) const override;
    void setEffectVolume(SoundId, double) override {}
    void preloadEffect(const std::string& file) override { expectFile(file); }
    void unloadEffect(const std::string&) override {}

private:
    void expectFile(const std::string& file);

    std::string musicFile;
    int starts = 0;
    std::vector<std::string> effects;
    std::map<SoundId, double> endTimes;
    int lastId = 0;
    std::set<std::string> checkedFiles;
};

} // namespace quillmora
