#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace qv {

struct Payment {
    int64_t points = 0;
    int64_t tickets = 0;
};

/// What a rewarded video pays a player who has earned at least `fromPoints` so far.
struct VideoTier {
    int64_t fromPoints = 0;
    int64_t leastPoints = 0;
    int64_t mostPoints = 0;
};

/// What the local cash server hands out, from "services/" of the built content.
struct ServiceContent {
    /// Raises, naming the file, when one is malformed or a reward id is used twice.
    static ServiceContent Load(const std::filesystem::path& contentFolder);

    /// The JSON text of each configuration key.
    std::map<std::string, std::string> config;
    /// By server reward id.
    std::map<int64_t, Payment> rewards;
    /// Rising; the first starts at 0.
    std::vector<VideoTier> videoTiers;
    /// How long a withdrawal that is not paid at once stays under review.
    int64_t reviewSeconds = 0;
};

} // namespace qv
