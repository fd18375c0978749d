#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qv {

struct Score;

/// The score's samples, at the rate of `AudioClip`; the same each time. Raises when it makes no sound.
std::vector<int16_t> Synthesize(const Score& score);

/// The bytes of a WAV file that `AudioClip` reads.
std::string EncodeWav(const std::vector<int16_t>& samples);

} // namespace qv
