/*
 * Plays sounds through an AudioManager spawned from a description and checks when a sound may
 * start, how the switches act and persist, which buttons click, and what stops the idle ditty.
 * StartSound() spawns the manager, initialises the settings and steps once, after which the music
 * is playing if it is switched on. Audio counts the starts of a sound, which tells resumed music
 * from music begun again.
 */
#include "data/audio/AudioManager.h"

#include "core/events/Events.h"
#include "data/audio/AudioModule.h"
#include "data/audio/AudioSettingMgr.h"
#include "engine/prefs/Prefs.h"
#include "events/AppEvents.h"
#include "events/MachineEvents.h"
#include "support/game/ScreenTest.h"

namespace qv {
namespace {

class AudioManagerTest : public ScreenTest {
protected:
    AudioManagerTest() { StartSound(); }

    // Also called after BootGame(), where it replaces m_pAudio with the manager of the new launch.
    void StartSound() {
        m_pAudio = Spawn("node AudioManager from=parts/sounds\n    AudioManager bgMusic=bg clickSound=click")
                       ->Get<AudioManager>();
        AudioSettingMgr::Init();
        Step();
    }

    Handle<AudioManager> m_pAudio;
};

TEST_F(AudioManagerTest, ASoundStartsOnlyWhenItIsKnownSilentAndSwitchedOn) {
    EXPECT_FALSE(m_pAudio->Play("whistle"));
    EXPECT_TRUE(m_pAudio->Play("coin"));
    EXPECT_FALSE(m_pAudio->Play("coin"));
    // The flag lets a sound start although it is already playing, but it does not override the
    // switch below.
    EXPECT_TRUE(m_pAudio->Play("coin", true));

    AudioSettingMgr::SetSoundEnabled(false);
    EXPECT_FALSE(m_pAudio->Play("hook", true));
    // Switching sounds off blocks new ones and leaves alone what is already playing.
    EXPECT_TRUE(m_pAudio->isPlaying("coin"));
    EXPECT_TRUE(m_pAudio->isPlaying("bg"));
}

TEST_F(AudioManagerTest, TheMusicResumesWhereItWasAndTheSwitchesLastToTheNextLaunch) {
    AudioSettingMgr::SetMusicEanbled(true);
    // Setting a switch to the value it already has stores nothing.
    EXPECT_FALSE(Prefs::HasKey("KEY_MUSIC_ENABLE"));
    AudioSettingMgr::SetMusicEanbled(false);
    EXPECT_FALSE(m_pAudio->isPlaying("bg"));
    AudioSettingMgr::SetMusicEanbled(true);
    EXPECT_TRUE(m_pAudio->isPlaying("bg"));
    // Still one start after off and on, so the music was paused and resumed.
    EXPECT_EQ(Audio::TimesPlayed("bg"), 1);

    AudioSettingMgr::SetMusicEanbled(false);
    // A stored text other than what the settings recognise reads as off, while the shake switch,
    // with nothing stored, is on.
    Prefs::SetString("KEY_SOUNC_ENABLE", "ON");
    BootGame();
    StartSound();
    EXPECT_EQ(Audio::TimesPlayed("bg"), 0);
    EXPECT_FALSE(AudioSettingMgr::SoundEnabled());
    EXPECT_TRUE(AudioSettingMgr::ShakeEnabled());
}

TEST_F(AudioManagerTest, OnlyAButtonThatCarriesTheClickClicks) {
    Spawn("node Plain size=200,200 pos=0,300\n    Image\n    Button");
    Spawn("node Marked size=200,200\n    Image\n    Button\n    UIPlayAudio");
    Step();
    TapAt("Plain");
    // Gives a late click time to show up before the count is read.
    RunFor(1);
    EXPECT_EQ(Audio::TimesPlayed("click"), 0);
    TapAt("Marked");
    EXPECT_EQ(Audio::TimesPlayed("click"), 1);

    // The shared button part carries it.
    Spawn("node Part from=parts/button pos=0,-300");
    Step();
    RunFor(1);
    TapAt("Part");
    EXPECT_EQ(Audio::TimesPlayed("click"), 2);
}

TEST_F(AudioManagerTest, TheDittyGivesWayToScreensPropsAndInjuries) {
    AudioModule module;
    module.OnEnterGame();
    // Starts the ditty, fires the event under its own type and tells whether the ditty stopped.
    // Play() may be refused when the ditty still runs from the case before, which does no harm.
    const auto silences = [this](auto event) {
        m_pAudio->Play("ditty_idle");
        Events<decltype(event)>::Fire(event);
        return !m_pAudio->isPlaying("ditty_idle");
    };
    EXPECT_FALSE(silences(OpenUIPanelEvent{"MainUIPanel"}));
    EXPECT_FALSE(silences(UseItemEvent{EEffectType::SUPERSTRIKE}));
    EXPECT_TRUE(silences(UseItemEvent{EEffectType::ROCKETMISSILE}));
    EXPECT_TRUE(silences(RoleInjuredEvent{}));
    EXPECT_TRUE(silences(OpenUIPanelEvent{"WaitingUIPanel"}));
    // The waiting panel also holds the count, and closing it lets the count go on.
    EXPECT_FALSE(module.startCount);
    EXPECT_FALSE(silences(CloseUIPanelEvent{"WaitingUIPanel"}));
    EXPECT_TRUE(module.startCount);

    module.OnExitGame();
    // After OnExitGame() the module no longer reacts to events, so the ditty plays on.
    EXPECT_FALSE(silences(RoleInjuredEvent{}));
}

} // namespace
} // namespace qv
