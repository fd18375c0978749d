#pragma once

#include "engine/audio/Audio.h"

namespace qv {

/// The sound card, with a channel for each voice that is sounding. A call about any other voice does nothing.
class AudioDevice {
public:
    /// Raises when there is no device.
    AudioDevice();
    ~AudioDevice();

    /// With every channel busy, the voice is not heard.
    void Start(VoiceId voice, Asset<AudioClip> clip, bool loop, float volume);
    void Stop(VoiceId voice);
    void SetPaused(VoiceId voice, bool paused);
    void SetVolume(VoiceId voice, float volume);

    /// SDL keeps state for each thread that calls it, which a thread that SDL did not start must release before it
    /// ends.
    static void ReleaseThreadState();

private:
    struct Channel;

    std::optional<int> ChannelOf(VoiceId voice) const;

    std::vector<Channel> m_pChannels;
};

} // namespace qv
