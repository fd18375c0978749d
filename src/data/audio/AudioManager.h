#pragma once

#include "core/host/ComponentSingleton.h"
#include "engine/audio/AudioSource.h"

#include <map>

namespace qv {

class Button;

/// Plays sound by key: each child of its object is one sound, named by its key. It belongs in the first scene, since
/// one made on demand has no children and stays silent. A button clicks through it when it carries `UIPlayAudio`.
class AudioManager final : public ComponentSingleton<AudioManager> {
public:
    static void Fields(auto&& field) {
        field("bgMusic", &AudioManager::bgMusic);
        field("clickSound", &AudioManager::clickSound);
    }

    /// True when the sound started. It does not while sound is off, nor, without `force`, while it still plays.
    bool Play(std::string_view key, bool force = false);
    void Pause(std::string_view key);
    void Stop(std::string_view key);
    bool isPlaying(std::string_view key) const;

    void PlayClick();
    /// Goes on from where it was paused.
    void PlayMusic();
    void PuaseMusic();
    void StopMusic();

private:
    void OnCreateInstance() override;
    void OnFirstFrame() override;
    AudioSource* Find(std::string_view key) const;

    Handle<AudioSource> bgMusic;
    Handle<AudioSource> clickSound;
    std::map<std::string, Handle<AudioSource>, std::less<>> soundList;
};

/// Makes the button of its object click when it is clicked. A click that still sounds is not started again.
class UIPlayAudio final : public Component {
public:
    void PlayAudio();

private:
    void OnCreate() override;

    Handle<Button> button;
};

} // namespace qv
