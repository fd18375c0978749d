#include "engine/audio/Audio.h"

#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"

#include <fmt/format.h>
#include <future>
#include <limits>
#include <map>

namespace qv {
namespace {

struct Voice {
    /// Infinite for a loop.
    double secondsLeft = 0;
    bool paused = false;
    /// Kept for a loop only, so that it can be taken up by a device that opens after it began.
    Asset<AudioClip> loopClip;
    float volume = 1;
};

struct Mixing {
    std::map<VoiceId, Voice> voices;
    uint64_t lastId = 0;
    bool applicationPaused = false;
    std::map<std::string, int, std::less<>> timesPlayed;
    std::unique_ptr<AudioDevice> device;
    /// A device still being opened; it is declared after `device` so that it is waited for before that is closed.
    std::future<std::unique_ptr<AudioDevice>> opening;

    Voice* Find(VoiceId id) {
        const auto found = voices.find(id);
        return found == voices.end() ? nullptr : &found->second;
    }

    void ApplyPause(VoiceId id) {
        if (device)
            device->SetPaused(id, applicationPaused || voices.at(id).paused);
    }

    /// A sound that ended before the device opened is not heard; a loop still sounding starts from its beginning.
    void TakeOpenedDevice() {
        if (!opening.valid() || opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        device = opening.get();
        if (!device)
            return;
        for (const auto& [id, voice] : voices) {
            if (voice.loopClip) {
                device->Start(id, voice.loopClip, true, voice.volume);
                ApplyPause(id);
            }
        }
    }
};

Mixing& State() {
    return Static<Mixing>();
}

} // namespace

void Audio::OpenDevice() {
    // A missing sound card can take a tenth of a second to say so, which the first frame does not wait for.
    State().opening = std::async(std::launch::async, []() -> std::unique_ptr<AudioDevice> {
        std::unique_ptr<AudioDevice> device;
        try {
            device = std::make_unique<AudioDevice>();
        } catch (const std::runtime_error& error) {
            Log::Info(fmt::format("Playing without sound: {}", error.what()));
        }
        AudioDevice::ReleaseThreadState();
        return device;
    });
}

void Audio::WaitForDevice() {
    Mixing& state = State();
    if (state.opening.valid())
        state.opening.wait();
    state.TakeOpenedDevice();
}

void Audio::Advance(float seconds) {
    Mixing& state = State();
    state.TakeOpenedDevice();
    if (state.applicationPaused)
        return;
    for (auto& [id, voice] : state.voices)
        voice.secondsLeft -= voice.paused ? 0 : seconds;
    // The device runs a little behind, and is left to play the last samples out.
    std::erase_if(state.voices, [](const auto& entry) { return entry.second.secondsLeft <= 0; });
}

void Audio::SetApplicationPaused(bool paused) {
    Mixing& state = State();
    state.applicationPaused = paused;
    for (const auto& [id, voice] : state.voices)
        state.ApplyPause(id);
}

VoiceId Audio::Start(Asset<AudioClip> clip, bool loop, float volume) {
    if (!clip)
        return {};
    Mixing& state = State();
    const VoiceId id{++state.lastId};
    Voice& voice = state.voices[id];
    voice.secondsLeft = loop ? std::numeric_limits<double>::infinity() : clip->Seconds();
    voice.volume = volume;
    if (loop)
        voice.loopClip = clip;
    ++state.timesPlayed[clip->path];
    if (state.device)
        state.device->Start(id, std::move(clip), loop, volume);
    state.ApplyPause(id);
    return id;
}

void Audio::Stop(VoiceId voice) {
    if (Mixing& state = State(); state.voices.erase(voice) > 0 && state.device)
        state.device->Stop(voice);
}

void Audio::SetPaused(VoiceId voice, bool paused) {
    if (Voice* found = State().Find(voice)) {
        found->paused = paused;
        State().ApplyPause(voice);
    }
}

void Audio::SetVolume(VoiceId voice, float volume) {
    Mixing& state = State();
    Voice* found = state.Find(voice);
    if (!found)
        return;
    found->volume = volume;
    if (state.device)
        state.device->SetVolume(voice, volume);
}

bool Audio::IsPlaying(VoiceId voice) {
    const Voice* found = State().Find(voice);
    return found && !found->paused;
}

bool Audio::IsPaused(VoiceId voice) {
    const Voice* found = State().Find(voice);
    return found && found->paused;
}

int Audio::TimesPlayed(std::string_view path) {
    const auto& counts = State().timesPlayed;
    const auto found = counts.find(path);
    return found == counts.end() ? 0 : found->second;
}

} // namespace qv
