#pragma once

#include <filesystem>

namespace qv {

class DesktopPlugin;
class FileAttributionSdk;
class TestAds;

/// What a development build has in place of the phone's plugin, the ad SDK and the two analytics SDKs. The game first
/// uses them in its first frame, so a test can script them at any time before that, and afterwards too.
class StandIns {
public:
    /// Into the running engine, before the first scene. Without a data folder the analytics are not kept.
    static void Install(const std::filesystem::path& dataFolder);

    /// These raise before `Install`.
    static DesktopPlugin& Plugin();
    static TestAds& Ads();
    static FileAttributionSdk& Attribution();
};

} // namespace qv
