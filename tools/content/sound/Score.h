#pragma once

#include "engine/text/Values.h"

namespace qv {

enum class EWave { Sine, Triangle, Saw, Square, Noise };

inline EnumNames<EWave> NamesOf(EWave) {
    return {{"sine", EWave::Sine},
            {"triangle", EWave::Triangle},
            {"saw", EWave::Saw},
            {"square", EWave::Square},
            {"noise", EWave::Noise}};
}

/// Hertz, written as a number or as a note: A4, F#5, Bb2.
struct Frequency {
    float hertz = 0;
};

void ReadValue(const ValueText& source, Frequency& value);

/// Points spread evenly over a note, its release included, with a steady glide from each to the next.
using Sweep = std::vector<Frequency>;

struct Note {
    float startSeconds = 0;
    /// Until the release begins.
    float holdSeconds = 0;
    Sweep pitch;
};

/// One instrument and what it plays. Times are seconds; docs/content.md says what each value does.
struct ScoreVoice {
    EWave wave = EWave::Sine;
    float gain = 1;
    float attack = 0.003f;
    std::optional<float> decay;
    float sustain = 0;
    float release = 0.02f;
    std::vector<Vec2> overtones; ///< Each a ratio to the pitch, and a gain.
    Vec2 vibrato;                ///< Hertz, semitones.
    Vec2 tremolo;                ///< Hertz, depth from 0 to 1.
    Sweep lowpass;
    Sweep highpass;
    float resonance = 0.7f;
    float drive = 0;
    std::optional<Vec2> echo; ///< Delay, and the share that returns.

    float at = 0;
    float hold = 0.2f;
    Sweep pitch = {{440}};
    float step = 0.25f;
    float gate = 0.9f;
    float swing = 0;

    std::vector<Note> notes;

    static void Fields(auto&& field) {
        field("gain", &ScoreVoice::gain);
        field("attack", &ScoreVoice::attack);
        field("decay", &ScoreVoice::decay);
        field("sustain", &ScoreVoice::sustain);
        field("release", &ScoreVoice::release);
        field("overtones", &ScoreVoice::overtones);
        field("vibrato", &ScoreVoice::vibrato);
        field("tremolo", &ScoreVoice::tremolo);
        field("lowpass", &ScoreVoice::lowpass);
        field("highpass", &ScoreVoice::highpass);
        field("resonance", &ScoreVoice::resonance);
        field("drive", &ScoreVoice::drive);
        field("echo", &ScoreVoice::echo);
        field("at", &ScoreVoice::at);
        field("hold", &ScoreVoice::hold);
        field("pitch", &ScoreVoice::pitch);
        field("step", &ScoreVoice::step);
        field("gate", &ScoreVoice::gate);
        field("swing", &ScoreVoice::swing);
    }
};

/// The description of one sound.
struct Score {
    /// The level of its loudest sample; 1 would be full scale.
    float peak = 0.5f;
    /// A loop's length in seconds. Whatever rings past its end is heard at its start.
    std::optional<float> loop;
    std::vector<ScoreVoice> voices;

    /// Raises `ContentError`.
    static Score Read(std::string_view text, std::string_view file);

    static void Fields(auto&& field) {
        field("peak", &Score::peak);
        field("loop", &Score::loop);
    }
};

} // namespace qv
