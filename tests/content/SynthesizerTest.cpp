/*
 * Checks that scores turn into sound at the right pitch, time and level, that bad scores are
 * refused with their line, and that the game's own sounds do not click. The first two tests feed
 * text to Score::Read, and the first passes the result on to Synthesize. The last boots the built
 * content and examines the samples of the finished clips.
 */
#include "content/sound/Synthesizer.h"

#include "content/sound/Score.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

#include <span>

namespace qv {
namespace {

using SynthesizerTest = EngineTest;
using Samples = std::span<const int16_t>;

// A plain tone rises through zero once per cycle, so the count over one second of samples is its
// frequency in hertz. Silence gives 0.
int RisingCrossings(Samples samples) {
    int count = 0;
    for (size_t i = 1; i < samples.size(); ++i)
        count += samples[i - 1] <= 0 && samples[i] > 0;
    return count;
}

// The samples are promoted to int before the subtraction, so a jump from -32768 to 32767 does not
// overflow.
int LargestJump(Samples samples) {
    int largest = 0;
    for (size_t i = 1; i < samples.size(); ++i)
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

TEST_F(SynthesizerTest, NotesSoundAtTheirPitchAndTime) {
    // With a step of one second, the six entries A4, -, ., F#3, Bb5 and x fill the six seconds of
    // the loop, and the bar sign takes no time. The - holds A4 for a second more, the . is a rest,
    // and x sounds at the 50 hertz given by pitch.
    const std::vector<int16_t> samples = Synthesize(Score::Read("sound peak=0.5 loop=6\n"
                                                                "    sine step=1 gate=1 release=0.001 pitch=50\n"
                                                                "        notes A4 - | . F#3 Bb5 x",
                                                                "test"));
    ASSERT_EQ(samples.size(), 6u * AudioClip::kSampleRate);
    // Half of the 16-bit full scale is about 16384, with 1 allowed for rounding.
    EXPECT_NEAR(std::ranges::max(samples), 16384, 1);
    Samples rest = samples;
    for (const int hertz : {440, 440, 0, 185, 932, 50}) {
        EXPECT_NEAR(RisingCrossings(rest.first(AudioClip::kSampleRate)), hertz, 2);
        rest = rest.subspan(AudioClip::kSampleRate);
    }
}

TEST_F(SynthesizerTest, AFaultyScoreFailsWithItsFileAndLine) {
    const std::pair<std::string, int> cases[] = {
        {"sound peak=1.5\n sine", 1},     {"sound\n kazoo", 2},
        {"sound\n sine loudness=3", 2},   {"sound\n sine echo=0.1,1", 2},
        {"sound\n sine lowpass=0", 2},    {"sound\n sine\n  notes C4\n  notes C#", 4},
        {"sound\n sine\n  notes . -", 3}, {"sound loop=1\n sine\n  notes C4 repeat=5", 3},
    };
    for (const auto& [text, line] : cases) {
        try {
            Score::Read(text, "bad.sound");
            // Reached only if the faulty score was accepted.
            ADD_FAILURE() << text;
        } catch (const ContentError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(fmt::format("bad.sound:{}:", line))) << error.what();
        }
    }
}

TEST_F(SynthesizerTest, TheGamesSoundsStartEndAndLoopWithoutAClick) {
    BootWithBuiltContent();
    const auto sources = Resources::Require<Template>("parts/sounds")->Root()->GetAllInChildren<AudioSource>();
    ASSERT_FALSE(sources.empty());
    for (const Handle<AudioSource>& source : sources) {
        SCOPED_TRACE(source->Clip()->path);
        const Samples samples = source->Clip()->samples;
        if (source->Loop()) {
            // In a loop the last sample is followed by the first, so that step may be no larger
            // than the jumps the wave makes near its two ends anyway.
            const int usual = std::max(LargestJump(samples.first(50)), LargestJump(samples.last(50)));
            EXPECT_LE(std::abs(samples.front() - samples.back()), usual);
        } else {
            // A sound that plays once meets silence on both sides, so both its ends must be close
            // to zero.
            EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 50);
        }
    }
}

} // namespace
} // namespace qv
