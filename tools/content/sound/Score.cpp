/*
 * Reads the text of a sound into a Score, raising an error at the line that breaks a rule.
 * Score::Read takes the head line first, because the loop's length decides how late a note may
 * start. Each line under the head then becomes a voice: its fields are read and checked before one
 * NoteWriter turns the lines below it into timed notes. The synthesiser divides by several of
 * these values, so the ranges checked here are what it relies on.
 */
#include "content/sound/Score.h"

#include <cmath>
#include <fmt/format.h>

namespace qv {
namespace {

constexpr float kLongestSeconds = 120;
constexpr float kHighestHertz = 20000;

void Require(const Outline& line, std::string_view name, float value, float least, float most) {
    // Written as a negated test so that NaN, for which both comparisons are false, is refused as
    // well.
    if (!(value >= least && value <= most))
        line.Fail(fmt::format("{} must be from {} to {}", name, least, most));
}

void CheckRanges(const Outline& line, const ScoreVoice& voice) {
    const Vec2 echo = voice.echo.value_or(Vec2{});
    // The least values above zero matter: attack, decay, release and resonance are all divided by
    // later. The echo's share must stay below 1, or the echoes would never fade out; at 0.8 a note
    // is heard 18 times. A missing decay is checked as 1, which passes.
    const std::tuple<std::string_view, float, float, float> ranges[] = {
        {"gain", voice.gain, 0, 100},
        {"attack", voice.attack, 0.0005f, 10},
        {"decay", voice.decay.value_or(1), 0.001f, 100},
        {"sustain", voice.sustain, 0, 1},
        {"release", voice.release, 0.001f, 10},
        {"vibrato's depth", voice.vibrato.y, 0, 12},
        {"resonance", voice.resonance, 0.5f, 20},
        {"echo's delay", echo.x, 0, 2},
        {"echo's share", echo.y, 0, 0.8f},
        {"at", voice.at, 0, kLongestSeconds},
        {"hold", voice.hold, 0, kLongestSeconds},
        {"step", voice.step, 0.001f, 10},
        {"gate", voice.gate, 0, 10},
        {"swing", voice.swing, 0, 0.5f},
    };
    for (const auto& [name, value, least, most] : ranges)
        Require(line, name, value, least, most);
    // An "x" and a voice without notes both copy this pitch, and HertzAt needs at least one point.
    if (voice.pitch.empty())
        line.Fail("pitch cannot be empty");
}

/// Turns the words of a voice's "notes" lines into notes, a step for each word.
class NoteWriter {
public:
    explicit NoteWriter(ScoreVoice& voice) : m_pVoice(voice) {}

    // The step count carries on from one call to the next, so the lines of a voice play one after
    // another. With repeat at 2, a line of four words takes eight steps.
    void Write(const Outline& line) {
        if (line.word != "notes")
            line.Fail("expected notes");
        Options options;
        ReadFields(line, options);
        Require(line, "repeat", static_cast<float>(options.repeat), 1, 1000);
        for (int round = 0; round < options.repeat; ++round) {
            for (const std::string& word : line.arguments)
                line.Blame([&] { WriteWord(word); });
        }
    }

private:
    struct Options {
        int repeat = 1;

        static void Fields(auto&& field) { field("repeat", &Options::repeat); }
    };

    // A "|" takes no time and may stand anywhere. Each other word takes one step: "-" holds, "x"
    // strikes the voice's own pitch, "." rests, and the rest are notes joined by "+".
    void WriteWord(std::string_view word) {
        if (word == "|")
            return;
        std::vector<Note>& notes = m_pVoice.notes;
        if (word == "-") {
            // The two are equal before the first note and also after a rest, since "." moves the
            // start of the chord to the end of the list and adds nothing.
            if (m_nChordStart == notes.size())
                throw std::runtime_error("'-' has no note to hold");
            // Every note of the chord grows by a whole step, without the gate: with step 0.25 and
            // gate 0.9, "A4 -" holds for 0.225 + 0.25 = 0.475 seconds.
            for (size_t held = m_nChordStart; held < notes.size(); ++held)
                notes[held].holdSeconds += m_pVoice.step;
        } else {
            m_nChordStart = notes.size();
            if (word == "x")
                Strike(m_pVoice.pitch);
            else if (word != ".")
                StrikeChord(word);
        }
        ++m_nStep;
    }

    void StrikeChord(std::string_view chord) {
        for (const ValueText& name : ValueText{chord}.Split('+')) {
            Sweep pitch;
            ReadValue(name, pitch);
            Strike(pitch);
        }
    }

    void Strike(const Sweep& pitch) {
        if (pitch.empty())
            throw std::runtime_error("a chord has an empty note");
        // Odd steps come late by a share of a step. With step 0.25 and swing 0.2, step 3 starts
        // 3.2 * 0.25 = 0.8 seconds after "at" instead of 0.75.
        const float steps = static_cast<float>(m_nStep) + (m_nStep % 2 == 1 ? m_pVoice.swing : 0);
        m_pVoice.notes.push_back({m_pVoice.at + steps * m_pVoice.step, m_pVoice.gate * m_pVoice.step, pitch});
    }

    ScoreVoice& m_pVoice;
    int m_nStep = 0;
    /// The first of the notes that are sounding.
    size_t m_nChordStart = 0;
};

ScoreVoice ReadVoice(const Outline& line, float endSeconds) {
    ScoreVoice voice{.wave = ReadAs<EWave>(line, line.word)};
    ReadFields(line, voice);
    CheckRanges(line, voice);
    if (line.children.empty())
        voice.notes.push_back({voice.at, voice.hold, voice.pitch});

    NoteWriter writer(voice);
    for (const Outline& notes : line.children) {
        writer.Write(notes);
        // Looking at the last note is enough: swing is at most half a step, so no note starts
        // before an earlier one. A note may still ring past the end.
        if (!voice.notes.empty() && voice.notes.back().startSeconds >= endSeconds)
            notes.Fail("these notes run past the end of the sound");
    }
    return voice;
}

} // namespace

void ReadValue(const ValueText& source, Frequency& value) {
    // A letter's place is its semitone above C.
    constexpr std::string_view kScale = "C D EF G A B";
    std::string_view text = source.text;
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'G') {
        int semitone = static_cast<int>(kScale.find(text[0]));
        text.remove_prefix(1);
        if (text.starts_with('#') || text.starts_with('b')) {
            semitone += text[0] == '#' ? 1 : -1;
            text.remove_prefix(1);
        }
        if (text.size() != 1 || text[0] < '0' || text[0] > '9')
            source.Fail("a note such as F#5");
        // F#5 gives 12 + 6 - 9 = 9 semitones above A4, about 740 hertz; Bb2 gives -24 + 10 - 9 =
        // -23, about 116.5.
        const int aboveA4 = (text[0] - '4') * 12 + semitone - 9;
        value.hertz = 440 * std::exp2(static_cast<float>(aboveA4) / 12);
    } else {
        ReadValue(source, value.hertz);
    }
    // The lower bound also keeps zero out of HertzAt, which divides by a point's frequency.
    if (!(value.hertz >= 1 && value.hertz <= kHighestHertz))
        source.Fail("a frequency that can be heard");
}

Score Score::Read(std::string_view text, std::string_view file) {
    const Outline outline = Outline::Parse(text, file);
    if (outline.children.size() != 1 || outline.children[0].word != "sound")
        throw ContentError(file, 1, "expected one line 'sound', with the voices under it");

    const Outline& head = outline.children[0];
    Score score;
    ReadFields(head, score);
    Require(head, "peak", score.peak, 0.01f, 0.95f);
    const float endSeconds = score.loop.value_or(kLongestSeconds);
    Require(head, "loop", endSeconds, 0.05f, kLongestSeconds);
    for (const Outline& line : head.children)
        score.voices.push_back(ReadVoice(line, endSeconds));
    return score;
}

} // namespace qv
