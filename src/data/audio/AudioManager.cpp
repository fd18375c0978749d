/*
 * Builds a map from child names to audio sources when the instance is created, and loads the music
 * and click clips on the first frame. Keyed calls go through `Find`, and an unknown key does
 * nothing. Starting a sound or the music depends on the player's switches, while pausing and
 * stopping do not.
 */
#include "data/audio/AudioManager.h"

#include "data/audio/AudioSettingMgr.h"
#include "data/resources/ResHelper.h"
#include "engine/canvas/Button.h"

namespace qv {
namespace {

bool PlaySound(AudioSource* source, bool force) {
    // Without `force`, a sound that still plays is left to finish and the call reports false.
    if (!source || !AudioSettingMgr::SoundEnabled() || (source->IsPlaying() && !force))
        return false;
    source->Play();
    return true;
}

void LoadClip(const Handle<AudioSource>& source, std::string_view path) {
    // A missing source skips the load, and a clip that cannot be had leaves the source's present
    // one in place.
    if (Asset<AudioClip> clip = source ? ResHelper::LoadAsset<AudioClip>(path) : nullptr)
        source->SetClip(std::move(clip));
}

} // namespace

bool AudioManager::Play(std::string_view key, bool force) {
    return PlaySound(Find(key), force);
}

void AudioManager::Pause(std::string_view key) {
    if (AudioSource* source = Find(key))
        source->Pause();
}

void AudioManager::Stop(std::string_view key) {
    if (AudioSource* source = Find(key))
        source->Stop();
}

bool AudioManager::isPlaying(std::string_view key) const {
    const AudioSource* source = Find(key);
    return source && source->IsPlaying();
}

void AudioManager::PlayClick() {
    PlaySound(clickSound.Get(), false);
}

void AudioManager::PlayMusic() {
    if (bgMusic && AudioSettingMgr::MusicEanbled())
        bgMusic->Play();
}

void AudioManager::PuaseMusic() {
    // Does not ask for the music switch, because `AudioSettingMgr` has already turned it off when
    // it calls this.
    if (bgMusic)
        bgMusic->Pause();
}

void AudioManager::StopMusic() {
    if (bgMusic)
        bgMusic->Stop();
}

void AudioManager::OnCreateInstance() {
    // `emplace` keeps the first of several children with the same name.
    for (const auto& child : Object().Children())
        soundList.emplace(child->Name(), child->Get<AudioSource>());
}

void AudioManager::OnFirstFrame() {
    LoadClip(bgMusic, "bg");
    LoadClip(clickSound, "click");
}

AudioSource* AudioManager::Find(std::string_view key) const {
    const auto found = soundList.find(key);
    return found == soundList.end() ? nullptr : found->second.Get();
}

void UIPlayAudio::PlayAudio() {
    AudioManager::Instance()->PlayClick();
}

void UIPlayAudio::OnCreate() {
    button = Object().Peek<Button>();
    // On an object without a button the component stays idle, and `PlayAudio` can still be called
    // directly.
    if (button)
        button->onClick.Add({this, &UIPlayAudio::PlayAudio});
}

} // namespace qv
