/*
 * Renders a Score into 16-bit samples and wraps samples as a WAV file. Mix gives each voice an
 * Instrument, which plays every note into a buffer of its own; AddTo then lays that buffer into
 * the common mix, once for the note and once for each echo. Synthesize scales the finished mix to
 * the score's peak, so the gains of voices count only in relation to one another. Noise is seeded
 * by the voice's place in the score, so reordering voices changes how noise comes out.
 */
#include "content/sound/Synthesizer.h"

#include "content/sound/Score.h"
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace qv {
namespace {

using Samples = std::vector<double>;

constexpr double kRate = AudioClip::kSampleRate;
constexpr double kTurn = 2 * std::numbers::pi;
/// Echoes quieter than this share of their note are left out.
constexpr double kFaintestEcho = 0.02;

size_t SampleCount(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kRate));
}

/// `progress` runs from 0 to 1.
double HertzAt(const Sweep& sweep, double progress) {
    // Needed apart from being quicker: with one point, size() - 2 below would wrap round to a huge
    // index.
    if (sweep.size() == 1)
        return sweep[0].hertz;
    const double place = progress * static_cast<double>(sweep.size() - 1);
    // Capped so that a progress of 1 stays in the last stretch. With three points, 0.75 gives
    // place 1.5: index 1, halfway from the second point to the third.
    const size_t index = std::min(static_cast<size_t>(place), sweep.size() - 2);
    const double from = sweep[index].hertz;
    // Glides by equal ratios, not equal hertz: halfway from 220 to 880 is 440.
    return from * std::pow(sweep[index + 1].hertz / from, place - static_cast<double>(index));
}

/// Rounds off a wave's jump at phase 0 over the two nearest samples; a bare jump would alias.
double JumpCorrection(double phase, double phaseStep) {
    // At phase 0 this gives -1, which lifts the saw's -1 to 0, the middle of its jump from 1 to
    // -1.
    if (phase < phaseStep)
        return -std::pow(1 - phase / phaseStep, 2);
    if (phase > 1 - phaseStep)
        return std::pow(1 + (phase - 1) / phaseStep, 2);
    return 0;
}

double Saw(double turns, double phaseStep) {
    const double phase = turns - std::floor(turns);
    return 2 * phase - 1 - JumpCorrection(phase, phaseStep);
}

/// A two-pole filter that stays stable while its cut-off moves.
class Filter {
public:
    struct Bands {
        double low;
        double high;
    };

    // Solves for the high band from the input and the two stored states, then derives band and low
    // from it. The states are replaced last, because both outputs need the old ones. Call it once
    // per sample, in order, with a cut-off below half the sample rate, where the tangent runs off
    // to infinity.
    Bands Run(double input, double hertz, double resonance) {
        const double g = std::tan(std::numbers::pi * hertz / kRate);
        const double damping = 1 / resonance;
        const double high = (input - (damping + g) * m_dBand - m_dLow) / (1 + g * (damping + g));
        const double band = g * high + m_dBand;
        const double low = g * band + m_dLow;
        m_dBand = g * high + band;
        m_dLow = g * band + low;
        return {low, high};
    }

private:
    double m_dBand = 0;
    double m_dLow = 0;
};

/// Sounds the notes of one voice: oscillator, filters, envelope, drive.
class Instrument {
public:
    Instrument(const ScoreVoice& voice, unsigned seed) : m_pVoice(voice), m_pNoise(seed) {}

    Samples Play(const Note& note) {
        const ScoreVoice& voice = m_pVoice;
        const double length = note.holdSeconds + voice.release;
        Samples samples(SampleCount(length));
        Filter lowpass, highpass;
        // The phase is summed sample by sample instead of being worked out from time times pitch,
        // so that a glide or vibrato bends the wave without breaks.
        double turns = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            const double time = static_cast<double>(i) / kRate;
            const double progress = time / length;
            // The depth is in semitones: at 12, the crest of the sine doubles the frequency.
            const double bend = std::exp2(voice.vibrato.y / 12 * std::sin(kTurn * voice.vibrato.x * time));
            const double phaseStep = HertzAt(note.pitch, progress) * bend / kRate;
            const double ring = voice.decay ? std::exp(-time / *voice.decay) : 1;

            double value = Oscillate(turns, phaseStep) + Overtones(turns, phaseStep, ring);
            turns += phaseStep;
            if (!voice.lowpass.empty())
                value = lowpass.Run(value, HertzAt(voice.lowpass, progress), voice.resonance).low;
            if (!voice.highpass.empty())
                value = highpass.Run(value, HertzAt(voice.highpass, progress), voice.resonance).high;
            value *= Envelope(time, length, ring);
            // Drive comes after the envelope, so a note's loud part is distorted more than its
            // tail. The voice's gain is applied later, in AddTo, and does not change the
            // distortion.
            samples[i] = voice.drive > 0 ? std::tanh(value * voice.drive) : value;
        }
        return samples;
    }

private:
    double Oscillate(double turns, double phaseStep) {
        switch (m_pVoice.wave) {
        case EWave::Sine: return std::sin(kTurn * turns);
        // The quarter turn makes the wave start at 0 and rise to 1 at a quarter of a turn, like
        // the sine.
        case EWave::Triangle: return 4 * std::abs(turns + 0.25 - std::round(turns + 0.25)) - 1;
        case EWave::Saw: return Saw(turns, phaseStep);
        // Two saws half a turn apart: their slopes cancel and leave -1 for the first half and 1
        // for the second, with both jumps smoothed by Saw.
        case EWave::Square: return Saw(turns, phaseStep) - Saw(turns + 0.5, phaseStep);
        case EWave::Noise: break;
        }
        return 2.0 * static_cast<double>(m_pNoise()) / std::mt19937::max() - 1;
    }

    /// They die away twice as fast as the note, as those of anything struck do.
    double Overtones(double turns, double phaseStep, double ring) const {
        double sum = 0;
        for (const auto [ratio, gain] : m_pVoice.overtones) {
            // An overtone at or above half the sample rate would fold back as a false lower tone.
            if (ratio * phaseStep < 0.5)
                sum += gain * std::sin(kTurn * turns * ratio);
        }
        return sum * ring;
    }

    // The attack and release fades multiply, so a note held for less than its attack never reaches
    // full level. Without a decay, ring stays 1 and sustain has no effect. With sustain 0.4, the
    // level after one decay time is 0.4 + 0.6 * 0.368, about 0.62.
    double Envelope(double time, double length, double ring) const {
        const ScoreVoice& voice = m_pVoice;
        const double fades = std::min(1.0, time / voice.attack) * std::min(1.0, (length - time) / voice.release);
        const double tremolo = 1 - voice.tremolo.y * (1 - std::cos(kTurn * voice.tremolo.x * time)) / 2;
        return fades * tremolo * std::lerp(voice.sustain, 1.0, ring);
    }

    const ScoreVoice& m_pVoice;
    // Runs on from note to note, so repeated noise notes are not copies of each other.
    std::mt19937 m_pNoise;
};

/// A loop's mix wraps round; any other grows.
void AddTo(Samples& mix, bool loop, const Samples& note, double startSeconds, double gain) {
    const size_t start = SampleCount(startSeconds);
    if (!loop)
        mix.resize(std::max(mix.size(), start + note.size()));
    // In a loop the remainder may wrap more than once, for a note longer than the loop. Otherwise
    // the mix has just grown to fit, and the remainder changes nothing.
    for (size_t i = 0; i < note.size(); ++i)
        mix[(start + i) % mix.size()] += note[i] * gain;
}

Samples Mix(const Score& score) {
    Samples mix(SampleCount(score.loop.value_or(0)));
    unsigned seed = 0;
    for (const ScoreVoice& voice : score.voices) {
        Instrument instrument(voice, ++seed);
        const auto [delay, returning] = voice.echo.value_or(Vec2{});
        for (const Note& note : voice.notes) {
            const Samples samples = instrument.Play(note);
            double start = note.startSeconds;
            // With a returning share of 0.5 the note sounds at 1, 0.5, 0.25 and so on down to
            // 0.03125, six times in all. A share of 0 ends this after the note itself.
            for (double share = 1; share >= kFaintestEcho; share *= returning, start += delay)
                AddTo(mix, score.loop.has_value(), samples, start, voice.gain * share);
        }
    }
    return mix;
}

void AppendLittleEndian(std::string& bytes, size_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>(value >> (8 * i));
}

} // namespace

std::vector<int16_t> Synthesize(const Score& score) {
    const Samples mix = Mix(score);
    double loudest = 0;
    for (const double value : mix)
        loudest = std::max(loudest, std::abs(value));
    // Also catches an empty mix, and keeps the division below away from zero.
    if (loudest < 1e-6)
        throw std::runtime_error("the sound is silent");

    // A peak of 0.5 puts the loudest sample at about 16384. Score::Read allows at most 0.95, so
    // the rounded values fit in 16 bits.
    const double scale = score.peak * std::numeric_limits<int16_t>::max() / loudest;
    std::vector<int16_t> samples(mix.size());
    std::ranges::transform(mix, samples.begin(), [&](double value) { return std::lround(value * scale); });
    return samples;
}

std::string EncodeWav(const std::vector<int16_t>& samples) {
    constexpr size_t kSampleBytes = sizeof(int16_t);
    const size_t dataBytes = samples.size() * kSampleBytes;
    std::string wav = "RIFF";
    // Counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk and 8 for the
    // data chunk's head, then the samples.
    AppendLittleEndian(wav, 36 + dataBytes, 4);
    wav += "WAVEfmt ";
    AppendLittleEndian(wav, 16, 4); // The size of this chunk.
    AppendLittleEndian(wav, 1, 2);  // Plain samples.
    AppendLittleEndian(wav, 1, 2);  // One channel.
    AppendLittleEndian(wav, AudioClip::kSampleRate, 4);
    // Bytes per second; the next two are bytes per sample and bits per sample.
    AppendLittleEndian(wav, AudioClip::kSampleRate * kSampleBytes, 4);
    AppendLittleEndian(wav, kSampleBytes, 2);
    AppendLittleEndian(wav, 8 * kSampleBytes, 2);
    wav += "data";
    AppendLittleEndian(wav, dataBytes, 4);
    for (const int16_t sample : samples)
        AppendLittleEndian(wav, static_cast<uint16_t>(sample), kSampleBytes);
    return wav;
}

} // namespace qv
