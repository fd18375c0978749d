#include "engine/audio/AudioSource.h"

#include "engine/base/Files.h"
#include "engine/base/Time.h"
#include "support/EngineTest.h"

#include <thread>

namespace qv {
namespace {

class AudioSourceTest : public EngineTest {
protected:
    ~AudioSourceTest() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    static Asset<AudioClip> OneSecondAt(int16_t level) {
        return std::make_shared<AudioClip>(AudioClip{"tone", std::vector<int16_t>(AudioClip::kSampleRate, level)});
    }

    static Handle<AudioSource> MakeSource(const std::string& values = "") {
        Handle<AudioSource> source = Spawn("node Sound\n    AudioSource " + values)->Get<AudioSource>();
        source->SetClip(OneSecondAt(1000));
        return source;
    }

    void BootWithDriver(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        EngineOptions options = DefaultOptions();
        options.audible = true;
        Boot(options);
    }
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthWhateverTheTimeScale) {
    const Handle<AudioSource> once = MakeSource(), loop = MakeSource("loop=true");
    Time::SetTimeScale(0);
    once->Play();
    loop->Play();
    Step(50);
    once->Play();
    Step(58);
    EXPECT_TRUE(once->IsPlaying()) << "a second Play starts it again";
    Step(4);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_EQ(Audio::TimesPlayed("tone"), 3);
}

TEST_F(AudioSourceTest, PlayGoesOnFromAPauseThatOutlastsTheApplicationsOwn) {
    const Handle<AudioSource> paused = MakeSource(), playing = MakeSource();
    paused->Play();
    Step(40);
    paused->Pause();
    playing->Play();
    m_pEngine->SetPaused(true);
    Step(100);
    m_pEngine->SetPaused(false);
    EXPECT_FALSE(paused->IsPlaying());
    EXPECT_TRUE(playing->IsPlaying());

    Step(100);
    paused->Play();
    Step(18);
    EXPECT_TRUE(paused->IsPlaying());
    Step(4);
    EXPECT_FALSE(paused->IsPlaying());
}

TEST_F(AudioSourceTest, FallsSilentForAnotherClipOrWhenSwitchedOff) {
    const Handle<AudioSource> source = MakeSource("loop=true");
    source->Play();
    source->SetClip(source->Clip());
    EXPECT_TRUE(source->IsPlaying());
    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());

    source->PlayOneShot(OneSecondAt(1));
    EXPECT_TRUE(source->IsPlaying());
    source->Object().SetActive(false);
    source->PlayOneShot(OneSecondAt(1));
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, AMissingDeviceIsNoError) {
    BootWithDriver("no-such-driver");
    const Handle<AudioSource> source = MakeSource();
    source->Play();
    Audio::WaitForDevice();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NE(m_pLog.Everything().find("without sound"), std::string::npos);
}

TEST_F(AudioSourceTest, TheDeviceHearsTheMixOfWhatIsPlaying) {
    const std::filesystem::path recording = m_pFolder.Path() / "heard.raw";
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    BootWithDriver("disk");
    const auto comesToLevel = [&](int16_t level) {
        const std::string sample(reinterpret_cast<const char*>(&level), sizeof level);
        for (int tries = 0; tries < 2000 && !ReadFile(recording).value_or("").ends_with(sample); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return ReadFile(recording).value_or("").ends_with(sample);
    };

    const Handle<AudioSource> full = MakeSource("loop=true"), half = MakeSource("loop=true volume=0.5");
    // Begun while the device is still opening, so the loops are taken up with their volumes once it is open.
    full->Play();
    half->Play();
    Audio::WaitForDevice();
    EXPECT_TRUE(comesToLevel(1500));
    full->SetMute(true);
    EXPECT_TRUE(comesToLevel(500));
    full->SetMute(false);
    half->Pause();
    m_pEngine->SetPaused(true);
    EXPECT_TRUE(comesToLevel(0));
    m_pEngine->SetPaused(false);
    EXPECT_TRUE(comesToLevel(1000));
    full->Object().DestroyImmediate();
    EXPECT_TRUE(comesToLevel(0));
}

TEST_F(AudioSourceTest, AMalformedClipIsAnErrorThatNamesItsFile) {
    WriteContent("sounds/broken.wav", "RIFF....WAVEfmt ");
    EXPECT_EQ(Resources::Load<AudioClip>("broken"), nullptr);
    EXPECT_TRUE(m_pLog.TakeProblem("sounds/broken.wav"));
}

} // namespace
} // namespace qv
