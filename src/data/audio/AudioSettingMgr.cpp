#include "data/audio/AudioSettingMgr.h"

#include "data/audio/AudioManager.h"
#include "engine/prefs/Prefs.h"

namespace qv {
namespace {

struct Switch {
    std::string_view key;
    bool on = true;

    void Read() {
        if (Prefs::HasKey(key))
            on = Prefs::GetString(key) == "on";
    }

    /// False when it stood there already.
    bool Set(bool value) {
        if (std::exchange(on, value) == value)
            return false;
        Prefs::SetString(key, on ? "on" : "off");
        Prefs::Save();
        return true;
    }
};

struct Switches {
    Switch music{AudioSettingMgr::KEY_MUSIC_ENABLE};
    Switch sound{AudioSettingMgr::KEY_SOUNC_ENABLE};
    Switch shake{AudioSettingMgr::KEY_SHAKE_ENABLE};
};

} // namespace

void AudioSettingMgr::Init() {
    Switches& switches = Static<Switches>();
    for (Switch* each : {&switches.music, &switches.sound, &switches.shake})
        each->Read();
    if (MusicEanbled())
        AudioManager::Instance()->PlayMusic();
    else
        AudioManager::Instance()->StopMusic();
}

bool AudioSettingMgr::MusicEanbled() {
    return Static<Switches>().music.on;
}

void AudioSettingMgr::SetMusicEanbled(bool enabled) {
    if (!Static<Switches>().music.Set(enabled))
        return;
    if (enabled)
        AudioManager::Instance()->PlayMusic();
    else
        AudioManager::Instance()->PuaseMusic();
}

bool AudioSettingMgr::SoundEnabled() {
    return Static<Switches>().sound.on;
}

void AudioSettingMgr::SetSoundEnabled(bool enabled) {
    Static<Switches>().sound.Set(enabled);
}

bool AudioSettingMgr::ShakeEnabled() {
    return Static<Switches>().shake.on;
}

void AudioSettingMgr::SetShakeEnabled(bool enabled) {
    Static<Switches>().shake.Set(enabled);
}

} // namespace qv
