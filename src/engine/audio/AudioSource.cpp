/*
 * Hands a clip and its one-shots to Audio as voices, and keeps each voice's id with its share of
 * the volume. The clip's voice is also remembered by itself, for Play and SetClip, while pausing,
 * stopping and volume changes go through the whole list.
 */
#include "engine/audio/AudioSource.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace qv {

void AudioSource::SetClip(Asset<AudioClip> clip) {
    if (clip != m_pClip)
        Audio::Stop(m_nClipVoice);
    m_pClip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    m_fVolume = volume;
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    m_bMute = mute;
    ApplyVolume();
}

void AudioSource::Play() {
    if (Audio::IsPaused(m_nClipVoice)) {
        // This resumes paused one-shots too, not just the clip.
        Resume();
        return;
    }
    Audio::Stop(m_nClipVoice);
    m_nClipVoice = Start(m_pClip, m_bLoop, 1);
}

void AudioSource::PlayOneShot(Asset<AudioClip> clip, float share) {
    Start(std::move(clip), false, share);
}

void AudioSource::Stop() {
    for (const Voice& voice : m_pVoices)
        Audio::Stop(voice.id);
    m_pVoices.clear();
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(m_pVoices, Audio::IsPlaying, &Voice::id);
}

VoiceId AudioSource::Start(Asset<AudioClip> clip, bool loop, float share) {
    // Not IsActiveAndEnabled: a parent's OnCreate may play this source before its own steps have run.
    if (!Enabled() || !Object().ActiveInHierarchy())
        return {};
    // A paused voice does not count as playing, so both are asked; otherwise a paused clip would
    // be dropped from the list when a one-shot starts, and Resume would miss it.
    std::erase_if(m_pVoices, [](Voice voice) { return !Audio::IsPlaying(voice.id) && !Audio::IsPaused(voice.id); });
    m_pVoices.push_back({Audio::Start(std::move(clip), loop, AudibleVolume() * share), share});
    return m_pVoices.back().id;
}

void AudioSource::SetPaused(bool paused) {
    for (const Voice& voice : m_pVoices)
        Audio::SetPaused(voice.id, paused);
}

void AudioSource::ApplyVolume() const {
    for (const Voice& voice : m_pVoices)
        Audio::SetVolume(voice.id, AudibleVolume() * voice.share);
}

} // namespace qv
