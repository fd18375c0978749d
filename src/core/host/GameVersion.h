#pragma once

#include <string_view>

namespace qv {

/// The identity of this build, as the cash server and the risk service are told it.
struct GameVersion {
    static constexpr std::string_view PackageName = "com.quorvane";
    static constexpr std::string_view VersionName = "1.0.0";
    static constexpr std::string_view VersionCode = "101";
    static constexpr std::string_view TargetSdKVersion = "AndroidApiLevel29";
};

} // namespace qv
