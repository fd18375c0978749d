#include "core/files/Utility.h"

#include "core/files/FileUility.h"
#include "engine/base/Statics.h"
#include "engine/system/Application.h"

namespace qv {
namespace {

std::string BundlePath(const std::filesystem::path& base, std::string_view name) {
    return Format("{0}/{1}/{2}", base.native(), Utility::PlatformName(), name);
}

/// Worked out at their first use.
struct WorkingFolders {
    std::string m_downloadDir;
    std::string m_activityDir;
};

/// Made again whenever it is missing.
std::string WorkingFolder(std::string& folder, std::string_view name) {
    if (folder.empty())
        folder = Application::DataFolder() / name;
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace

std::string Utility::GetAssetBundleLPDiskPath(std::string_view assetBundleName, bool sync) {
    if (!ExistsAssetBundle(assetBundleName))
        return BundlePath(Application::StreamingFolder(), assetBundleName);
    return (sync ? "" : "file://") + BundlePath(Application::DataFolder(), assetBundleName);
}

bool Utility::ExistsAssetBundle(std::string_view assetBundleName) {
    std::error_code unreadable;
    return std::filesystem::is_regular_file(BundlePath(Application::DataFolder(), assetBundleName), unreadable);
}

std::string_view Utility::PlatformName() {
    return GetPlatformForAssetBundles(Application::Platform());
}

std::string_view Utility::GetPlatformForAssetBundles(EPlatform platform) {
    switch (platform) {
    case EPlatform::Android: return "Android";
    case EPlatform::IPhone: return "iOS";
    case EPlatform::Windows: return "Windows";
    case EPlatform::MacOs: return "OSX";
    case EPlatform::WebGl: return "WebGL";
    default: return {};
    }
}

std::string Utility::persistentDataPath() {
    return Application::DataFolder().string() + '/';
}
std::string Utility::streamingAsset() {
    return Application::StreamingFolder().string() + '/';
}
std::string Utility::downloadDir() {
    return WorkingFolder(Static<WorkingFolders>().m_downloadDir, "webDownLoad");
}
std::string Utility::activityDir() {
    return WorkingFolder(Static<WorkingFolders>().m_activityDir, "Activity");
}

void Utility::DeleteDir(std::string_view dir) {
    FileUility::DeleteFolder(dir);
}

} // namespace qv
