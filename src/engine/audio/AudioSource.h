#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

namespace qv {

/// Plays a clip, and any number of one-shots beside it. It falls silent when it is switched off or destroyed, and
/// starts nothing while it is off.
class AudioSource final : public Component {
public:
    static void Fields(auto&& field) {
        field("clip", &AudioSource::m_pClip);
        field("loop", &AudioSource::m_bLoop);
        field("volume", &AudioSource::m_fVolume);
        field("mute", &AudioSource::m_bMute);
    }

    const Asset<AudioClip>& Clip() const { return m_pClip; }
    /// Another clip stops the one that is playing; the same clip plays on.
    void SetClip(Asset<AudioClip> clip);
    bool Loop() const { return m_bLoop; }
    /// Counts from the next start.
    void SetLoop(bool loop) { m_bLoop = loop; }
    /// From 0 to 1.
    float Volume() const { return m_fVolume; }
    void SetVolume(float volume);
    bool Mute() const { return m_bMute; }
    /// A muted source keeps its place in the clip.
    void SetMute(bool mute);

    /// Goes on from where the clip was paused; otherwise starts it from the beginning.
    void Play();
    /// Plays `clip` once, over whatever else is playing, at this share of the source's volume.
    void PlayOneShot(Asset<AudioClip> clip, float share = 1);
    void Pause() { SetPaused(true); }
    void Resume() { SetPaused(false); }
    void Stop();
    /// The clip or a one-shot is under way and not paused.
    bool IsPlaying() const;

protected:
    void OnDisable() override { Stop(); }

private:
    struct Voice {
        VoiceId id{};
        float share = 1;
    };

    VoiceId Start(Asset<AudioClip> clip, bool loop, float share);
    void SetPaused(bool paused);
    void ApplyVolume() const;
    float AudibleVolume() const { return m_bMute ? 0 : m_fVolume; }

    Asset<AudioClip> m_pClip;
    bool m_bLoop = false;
    float m_fVolume = 1;
    bool m_bMute = false;
    VoiceId m_nClipVoice{};
    /// The clip's voice and the one-shots; some may have ended.
    std::vector<Voice> m_pVoices;
};

} // namespace qv
