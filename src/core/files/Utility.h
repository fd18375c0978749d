#pragma once

#include <string>
#include <string_view>

namespace qv {

enum class EPlatform;

/// Where things lie on the device. A downloaded bundle, in the data folder, wins over the one that shipped.
class Utility {
public:
    static constexpr std::string_view AssetBundlesOutputPath = "AssetBundles";

    static std::string GetAssetBundleDiskPath(std::string_view assetBundleName) {
        return GetAssetBundleLPDiskPath(assetBundleName, true);
    }
    /// Unless `sync`, a downloaded bundle is named as a "file://" address.
    static std::string GetAssetBundleLPDiskPath(std::string_view assetBundleName, bool sync);
    /// Whether there is a downloaded copy.
    static bool ExistsAssetBundle(std::string_view assetBundleName);
    /// The folder of this platform's bundles; empty for a platform that has none of its own.
    static std::string_view PlatformName();

    /// These two end in "/".
    static std::string persistentDataPath();
    static std::string streamingAsset();
    /// These two are made whenever they are missing.
    static std::string downloadDir();
    static std::string activityDir();

    /// Empties the folder, which itself stays.
    static void DeleteDir(std::string_view dir);

private:
    static std::string_view GetPlatformForAssetBundles(EPlatform platform);
};

} // namespace qv
