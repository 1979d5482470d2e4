#include "platform/audio/MixerOutput.h"

#include "platform/audio/Samples.h"
#include "platform/core/Workers.h"
#include "platform/render/Sdl.h"
#include "platform/storage/Files.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace quillmora {
namespace {

/// About 12 ms, so that a sound follows the finger.
constexpr int bufferFrames = 512;
/// With all of them busy, a new effect takes the place of the oldest.
constexpr int channelCount = 48;

int mixerVolume(double volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

/// What was made of each file. One that failed stays as null, so that it is reported once.
template <class Sound>
class SoundCache {
public:
    template <class Loader>
    Sound* get(const std::string& file, Loader load) {
        const auto [entry, isNew] = sounds.try_emplace(file);
        if (isNew)
            guarded([&, &sound = entry->second] { sound = files().load(file, load); });
        return entry->second.get();
    }
    bool contains(const std::string& file) const { return sounds.contains(file); }
    void drop(const std::string& file) { sounds.erase(file); }
    void clear() { sounds.clear(); }

private:
    std::map<std::string, std::shared_ptr<Sound>> sounds;
};

std::shared_ptr<Mix_Music> openTrack(const std::string& path) {
    return ownOrFail(Mix_LoadMUS(path.c_str()), Mix_FreeMusic, "load " + path);
}

class MixerOutput final : public AudioOutput {
public:
    MixerOutput() {
        audible = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                  Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, bufferFrames, nullptr, 0) == 0;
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
        if (Mix_Music* track = audible ? tracks.get(file, openTrack) : nullptr)
            Mix_PlayMusic(track, loop ? -1 : 1);
    }
    void stopMusic() override { Mix_HaltMusic(); }
    void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    void rewindMusic() override { Mix_RewindMusic(); }
    bool isMusicPlaying() const override { return Mix_PlayingMusic() && !Mix_PausedMusic(); }
    bool isAudible() const override { return audible; }
    void preloadMusic(const std::string& file) override {
        if (audible)
            tracks.get(file, openTrack);
    }
    void unloadMusic() override { tracks.clear(); }
    void setMusicVolume(double volume) override { Mix_VolumeMusic(mixerVolume(volume)); }

    SoundId playEffect(const std::string& file, bool loop) override {
        const SoundId id{++lastId};
        if (Mix_Chunk* chunk = audible ? chunkOf(file) : nullptr) {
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
        if (!audible || chunks.contains(file))
            return;
        if (const std::vector<std::string> copies = files().findAll(file); !copies.empty())
            samplesOf(copies.front());
    }
    void unloadEffect(const std::string& file) override {
        chunks.drop(file);
        for (const std::string& path : files().findAll(file))
            decoded.erase(path);
    }

private:
    Pending<Samples> samplesOf(const std::string& path) {
        Pending<Samples>& samples = decoded[path];
        if (!samples)
            samples = decoder.begin([path] { return decodeMp3(path); });
        return samples;
    }

    Mix_Chunk* chunkOf(const std::string& file) {
        return chunks.get(file, [this](const std::string& path) {
            const Pending<Samples> samples = samplesOf(path);
            // The mixer only reads them.
            auto* bytes = const_cast<std::uint8_t*>(samples->get().data());
            return ownOrFail(
                Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(samples->get().size())),
                [samples](Mix_Chunk* ended) { Mix_FreeChunk(ended); }, "load " + path);
        });
    }

    std::optional<int> channelOf(SoundId id) const {
        const auto channel = static_cast<int>(std::ranges::find(owners, id) - owners.begin());
        return channel < channelCount && Mix_Playing(channel) ? std::optional(channel) : std::nullopt;
    }

    bool audible = false;
    // SDL frees the error message that a failed decoding leaves only on threads of its own.
    Workers decoder{1, SDL_TLSCleanup};
    /// By whole path.
    std::map<std::string, Pending<Samples>> decoded;
    SoundCache<Mix_Music> tracks;
    SoundCache<Mix_Chunk> chunks;
    /// The effect last started on each channel.
    std::array<SoundId, channelCount> owners{};
    int lastId = 0;
};

} // namespace

std::unique_ptr<AudioOutput> openMixerOutput() {
    return std::make_unique<MixerOutput>();
}

} // namespace quillmora
