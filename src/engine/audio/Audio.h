#pragma once

#include "engine/audio/AudioClip.h"

namespace qv {

/// Names one playing of a clip. The default names none, and so does one that has ended.
enum class VoiceId : uint64_t {};

/// Everything that is sounding. What counts as playing follows the frames' unscaled time and never the sound card, so
/// the game's logic is the same with a device and without. The game plays through `AudioSource`.
class Audio {
public:
    /// Makes what follows audible from the first `Advance` after the device has opened, which happens on a thread of
    /// its own. Without a sound device it logs one line, and all goes on in silence.
    static void OpenDevice();
    /// Returns once the device is open, and what is sounding is heard, or once it is known to be missing.
    static void WaitForDevice();
    static void Advance(float seconds);
    static void SetApplicationPaused(bool paused);

    /// `volume` runs from 0 to 1.
    static VoiceId Start(Asset<AudioClip> clip, bool loop, float volume);
    static void Stop(VoiceId voice);
    static void SetPaused(VoiceId voice, bool paused);
    static void SetVolume(VoiceId voice, float volume);
    /// False while it is paused, but not for the application's pause.
    static bool IsPlaying(VoiceId voice);
    static bool IsPaused(VoiceId voice);

    /// How often the clip of that path has been started.
    static int TimesPlayed(std::string_view path);
};

} // namespace qv
