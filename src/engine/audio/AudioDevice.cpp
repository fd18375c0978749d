#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <dlfcn.h>

namespace qv {
namespace {

constexpr int kChannelCount = 32;
/// 23 ms: short enough for a click to answer its tap.
constexpr int kBufferSamples = 1024;

// ALSA's own error callback: `fmt` and the arguments after it are printf's.
extern "C" void DiscardSoundLibraryMessage(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                                           const char* /*fmt*/, ...) {}

/// ALSA writes a paragraph to standard error when there is no sound card, and SDL's reason for the failure already
/// says what matters; so its messages are dropped. SDL loads the library at run time, and so does this: the game
/// needs it neither to build nor to run, and a system without it (a phone) is left alone. The library is loaded once
/// and kept, since SDL opens the same instance after it.
void SilenceSoundLibrary() {
    static const bool silenced = [] {
        void* const library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return false;
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        using SetHandler = int (*)(Handler);
        const auto set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"));
        return set && set(&DiscardSoundLibraryMessage) == 0;
    }();
    static_cast<void>(silenced);
}

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

} // namespace

struct AudioDevice::Channel {
    VoiceId voice{};
    /// Holds the samples that the mixer's thread reads through `chunk`.
    Asset<AudioClip> clip;
    Mix_Chunk chunk{};
};

AudioDevice::AudioDevice() : m_pChannels(kChannelCount) {
    SilenceSoundLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw std::runtime_error(SDL_GetError());
    // No change of format is allowed, so SDL converts the mix and clips play as they are.
    if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) != 0) {
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(reason);
    }
    Mix_AllocateChannels(kChannelCount);
}

AudioDevice::~AudioDevice() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Start(VoiceId voice, Asset<AudioClip> clip, bool loop, float volume) {
    const int index = Mix_GroupAvailable(-1);
    if (index < 0)
        return;
    Channel& channel = m_pChannels[static_cast<size_t>(index)];
    channel = {voice, std::move(clip)};
    const std::vector<int16_t>& samples = channel.clip->samples;
    channel.chunk = {.abuf = reinterpret_cast<Uint8*>(const_cast<int16_t*>(samples.data())),
                     .alen = static_cast<Uint32>(samples.size() * sizeof(int16_t)),
                     .volume = MIX_MAX_VOLUME};
    Mix_Volume(index, MixerVolume(volume));
    Mix_PlayChannel(index, &channel.chunk, loop ? -1 : 0);
}

void AudioDevice::Stop(VoiceId voice) {
    if (const std::optional<int> channel = ChannelOf(voice))
        Mix_HaltChannel(*channel);
}

void AudioDevice::SetPaused(VoiceId voice, bool paused) {
    if (const std::optional<int> channel = ChannelOf(voice))
        (paused ? Mix_Pause : Mix_Resume)(*channel);
}

void AudioDevice::SetVolume(VoiceId voice, float volume) {
    if (const std::optional<int> channel = ChannelOf(voice))
        Mix_Volume(*channel, MixerVolume(volume));
}

void AudioDevice::ReleaseThreadState() {
    SDL_TLSCleanup();
}

std::optional<int> AudioDevice::ChannelOf(VoiceId voice) const {
    const auto found = std::ranges::find(m_pChannels, voice, &Channel::voice);
    return found == m_pChannels.end() ? std::nullopt : std::optional(static_cast<int>(found - m_pChannels.begin()));
}

} // namespace qv
