#include "desktop/standins/StandIns.h"

#include "core/host/Singleton.h"
#include "desktop/standins/DesktopPlugin.h"
#include "desktop/standins/FileAnalytics.h"
#include "desktop/standins/TestAds.h"

namespace qv {
namespace {

// Installing again replaces the kept value, so references from the accessors should not be held
// across an `Install`.
template <class T>
std::shared_ptr<T> Keep(auto&&... arguments) {
    Global<T>::SetValue(std::make_shared<T>(arguments...));
    return Global<T>::Value();
}

template <class T>
T& Kept() {
    if (!Global<T>::Value())
        throw std::logic_error("the stand-ins are not installed");
    return *Global<T>::Value();
}

} // namespace

void StandIns::Install(const std::filesystem::path& dataFolder) {
    Java::SetBridge(Keep<DesktopPlugin>());
    Sdk<AdSdk>::Install(Keep<TestAds>());
    // One file for both SDKs, so their lines share a single stream in call order.
    const auto file = std::make_shared<AnalyticsFile>(dataFolder);
    Sdk<AttributionSdk>::Install(Keep<FileAttributionSdk>(file));
    Sdk<ProductAnalyticsSdk>::Install(std::make_shared<FileProductAnalyticsSdk>(file));
}

DesktopPlugin& StandIns::Plugin() {
    return Kept<DesktopPlugin>();
}

TestAds& StandIns::Ads() {
    return Kept<TestAds>();
}

FileAttributionSdk& StandIns::Attribution() {
    return Kept<FileAttributionSdk>();
}

} // namespace qv
