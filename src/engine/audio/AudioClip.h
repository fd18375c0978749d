#pragma once

#include "engine/resources/Resources.h"

#include <cstdint>
#include <vector>

namespace qv {

/// A sound read whole from "sounds/<path>.wav". All sound is mono, 16 bits, at one rate.
struct AudioClip {
    static constexpr int kSampleRate = 44100;

    std::string path;
    std::vector<int16_t> samples;

    static Asset<AudioClip> Load(const ContentSource& source, std::string_view path);

    double Seconds() const { return static_cast<double>(samples.size()) / kSampleRate; }
};

} // namespace qv
