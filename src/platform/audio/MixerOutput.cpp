#include "platform/audio/MixerOutput.h"

#include "platform/storage/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace quillmora {
namespace {

constexpr int sampleRate = 44100;
/// About 12 ms, so that a sound follows the finger.
constexpr int bufferFrames = 512;
/// With all of them busy, a new effect takes the place of the oldest.
constexpr int channelCount = 48;

int mixerVolume(double volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

/// Mix_LoadWAV would leave a file open whose format it does not know.
Mix_Chunk* loadChunk(const char* path) {
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> file(SDL_RWFromFile(path, "rb"), SDL_RWclose);
    return file ? Mix_LoadWAV_RW(file.get(), 0) : nullptr;
}

/// Decoded or opened files by name. One that failed stays as null, so that it is reported once.
template <class Sound, Sound* (*load)(const char*), void (*release)(Sound*)>
class SoundCache {
public:
    Sound* get(const std::string& file) {
        const auto [entry, isNew] = sounds.try_emplace(file, nullptr, release);
        if (isNew)
            guarded([&, &sound = entry->second] { sound.reset(files().load(file, loadOrThrow)); });
        return entry->second.get();
    }
    void drop(const std::string& file) { sounds.erase(file); }
    void clear() { sounds.clear(); }

private:
    static Sound* loadOrThrow(const std::string& path) {
        if (Sound* sound = load(path.c_str()))
            return sound;
        throw Error("cannot load {}: {}", path, Mix_GetError());
    }

    std::map<std::string, std::unique_ptr<Sound, void (*)(Sound*)>> sounds;
};

class MixerOutput final : public AudioOutput {
public:
    MixerOutput() {
        audible = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                  Mix_OpenAudio(sampleRate, AUDIO_S16SYS, 2, bufferFrames) == 0;
        if (audible)
            Mix_AllocateChannels(channelCount);
        else
            logInfo("There is no sound device, so the game is silent ({})", SDL_GetError());
    }

    ~MixerOutput() override {
        tracks.clear();
        chunks.clear();
        if (audible)
            Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playMusic(const std::string& file, bool loop) override {
        stopMusic();
        if (Mix_Music* track = audible ? tracks.get(file) : nullptr)
            Mix_PlayMusic(track, loop ? -1 : 1);
    }
    void stopMusic() override { Mix_HaltMusic(); }
    void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    void rewindMusic() override { Mix_RewindMusic(); }
    bool isMusicPlaying() const override { return Mix_PlayingMusic() && !Mix_PausedMusic(); }
    bool isAudible() const override { return audible; }
    void preloadMusic(const std::string& file) override {
        if (audible)
            tracks.get(file);
    }
    void unloadMusic() override { tracks.clear(); }
    void setMusicVolume(double volume) override { Mix_VolumeMusic(mixerVolume(volume)); }

    SoundId playEffect(const std::string& file, bool loop) override {
        const SoundId id{++lastId};
        if (Mix_Chunk* chunk = audible ? chunks.get(file) : nullptr) {
            const int idle = Mix_GroupAvailable(-1);
            const int channel = idle >= 0 ? idle : Mix_GroupOldest(-1);
            if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) >= 0)
                owners.at(channel) = id;
        }
        return id;
    }
    void stopEffect(SoundId id) override {
        if (const auto channel = channelOf(id))
            Mix_HaltChannel(*channel);
    }
    void setEffectPaused(SoundId id, bool paused) override {
        if (const auto channel = channelOf(id))
            paused ? Mix_Pause(*channel) : Mix_Resume(*channel);
    }
    bool isEffectPlaying(SoundId id) const override { return channelOf(id).has_value(); }
    void setEffectVolume(SoundId id, double volume) override {
        if (const auto channel = channelOf(id))
            Mix_Volume(*channel, mixerVolume(volume));
    }
    void preloadEffect(const std::string& file) override {
        if (audible)
            chunks.get(file);
    }
    void unloadEffect(const std::string& file) override { chunks.drop(file); }

private:
    std::optional<int> channelOf(SoundId id) const {
        const auto channel = static_cast<int>(std::ranges::find(owners, id) - owners.begin());
        return channel < channelCount && Mix_Playing(channel) ? std::optional(channel) : std::nullopt;
    }

    bool audible = false;
    SoundCache<Mix_Music, Mix_LoadMUS, Mix_FreeMusic> tracks;
    SoundCache<Mix_Chunk, loadChunk, Mix_FreeChunk> chunks;
    /// The effect last started on each channel.
    std::array<SoundId, channelCount> owners{};
    int lastId = 0;
};

} // namespace

std::unique_ptr<AudioOutput> openMixerOutput() {
    return std::make_unique<MixerOutput>();
}

} // namespace quillmora
