#pragma once

#include <string_view>

namespace qv {

/// The player's three switches, kept in the preferences as "on" or "off". All are on in a fresh install.
class AudioSettingMgr {
public:
    static constexpr std::string_view KEY_MUSIC_ENABLE = "KEY_MUSIC_ENABLE";
    static constexpr std::string_view KEY_SOUNC_ENABLE = "KEY_SOUNC_ENABLE";
    static constexpr std::string_view KEY_SHAKE_ENABLE = "KEY_SHAKE_ENABLE";

    /// Reads the switches, and starts or stops the music.
    static void Init();

    static bool MusicEanbled();
    /// Resumes or pauses the music.
    static void SetMusicEanbled(bool enabled);
    static bool SoundEnabled();
    /// Sounds that are playing go on.
    static void SetSoundEnabled(bool enabled);
    /// Whoever asks for a vibration checks this first.
    static bool ShakeEnabled();
    static void SetShakeEnabled(bool enabled);
};

} // namespace qv
