/*
 * Answers the SDK's native-ad notices and works out the bottom panel that both layouts fill. A
 * notice is logged where it arrives and then posted, so `React` changes the loading flag and calls
 * the callback on the main thread.
 */
#include "platform/ads/NativeAdWrap.h"

#include "core/events/Events.h"
#include "core/log/Logger.h"
#include "engine/base/Screen.h"
#include "events/AdEvents.h"

namespace qv {

AdRect NativeAdWrap::PanelRect() {
    const auto screenWidth = static_cast<float>(Screen::Width());
    const auto screenHeight = static_cast<float>(Screen::Height());
    const float width = screenWidth / 1080 * 1080;
    // On a screen of 1080 by 2400 this gives 2400 / 1920 * 620 = 775, so the panel's top lies at
    // 1625.
    const float height = screenHeight / 1920 * 620;
    return {SaturateCast(screenWidth - width) / 2, SaturateCast(screenHeight - height), SaturateCast(width),
            SaturateCast(height)};
}

void NativeAdWrap::OnNotice(const AdNotice& notice) {
    Logger::LogDebugFormat("{0}", notice);
    // The captured pointer keeps the wrapper alive until the posted action has run.
    controllerAction([self = shared_from_this(), notice] { self->React(notice); });
}

void NativeAdWrap::React(const AdNotice& notice) {
    switch (notice.what) {
    case EAdNotice::Loaded: isNativeLoading = false; break;
    case EAdNotice::LoadFailed:
        isNativeLoading = false;
        reloadAction();
        break;
    case EAdNotice::Shown:
        nativeCallback.Take()(true);
        Events<ToponIlrdEvent>::Fire({notice.info, "NativeAd", nativeLocation});
        // The next ad is requested as soon as this one is seen.
        loadAd();
        break;
    case EAdNotice::CloseButtonTapped: removeAd(); break;
    default: break;
    }
}

} // namespace qv
