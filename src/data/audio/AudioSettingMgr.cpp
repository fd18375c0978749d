/*
 * Holds the music, sound and shake switches in one static object and writes each change to the
 * preferences at once. `Init` overlays the defaults with what was saved and brings the music in
 * line. Later changes go through `Set`, which also tells whether anything changed.
 */
#include "data/audio/AudioSettingMgr.h"

#include "data/audio/AudioManager.h"
#include "engine/prefs/Prefs.h"

namespace qv {
namespace {

struct Switches {
    bool ms_bMusicEnabled = true;
    bool ms_bSoundEnabled = true;
    bool ms_bShakeEnabled = true;
};

void Read(std::string_view key, bool& on) {
    // A key that was never saved keeps the default. A saved value other than "on" counts as off.
    if (Prefs::HasKey(key))
        on = Prefs::GetString(key) == "on";
}

/// False when it stood there already.
bool Set(std::string_view key, bool& on, bool value) {
    // `exchange` stores the new value and returns the old one. Going from on to on ends here
    // without a write; from on to off saves "off".
    if (std::exchange(on, value) == value)
        return false;
    Prefs::SetString(key, on ? "on" : "off");
    Prefs::Save();
    return true;
}

} // namespace

void AudioSettingMgr::Init() {
    Switches& switches = Static<Switches>();
    Read(KEY_MUSIC_ENABLE, switches.ms_bMusicEnabled);
    Read(KEY_SOUNC_ENABLE, switches.ms_bSoundEnabled);
    Read(KEY_SHAKE_ENABLE, switches.ms_bShakeEnabled);
    if (MusicEanbled())
        AudioManager::Instance()->PlayMusic();
    else
        AudioManager::Instance()->StopMusic();
}

bool AudioSettingMgr::MusicEanbled() {
    return Static<Switches>().ms_bMusicEnabled;
}

void AudioSettingMgr::SetMusicEanbled(bool enabled) {
    // Asking for the present state leaves the music alone, so it is not started a second time.
    if (!Set(KEY_MUSIC_ENABLE, Static<Switches>().ms_bMusicEnabled, enabled))
        return;
    // The switch is already stored at this point, which `PlayMusic` needs, as it checks the switch
    // itself.
    if (enabled)
        AudioManager::Instance()->PlayMusic();
    else
        AudioManager::Instance()->PuaseMusic();
}

bool AudioSettingMgr::SoundEnabled() {
    return Static<Switches>().ms_bSoundEnabled;
}

void AudioSettingMgr::SetSoundEnabled(bool enabled) {
    // Nothing to tell `AudioManager`: it asks for this switch whenever a sound is to start.
    Set(KEY_SOUNC_ENABLE, Static<Switches>().ms_bSoundEnabled, enabled);
}

bool AudioSettingMgr::ShakeEnabled() {
    return Static<Switches>().ms_bShakeEnabled;
}

void AudioSettingMgr::SetShakeEnabled(bool enabled) {
    Set(KEY_SHAKE_ENABLE, Static<Switches>().ms_bShakeEnabled, enabled);
}

} // namespace qv
