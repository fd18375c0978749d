#pragma once

#include "engine/base/Delegate.h"
#include "platform/ads/AdSdk.h"

namespace qv {

/// The base of the wrappers that load a native ad, lay it out and take it away again. It is also the SDK's native
/// listener: on the SDK's thread it only logs and posts, and everything else happens on the main thread.
class NativeAdWrap : public IAdListener, public std::enable_shared_from_this<NativeAdWrap> {
public:
    using Poster = Delegate<void(Action)>;

    /// Makes a wrapper, and registers it with the SDK.
    template <class Wrapper>
    static std::shared_ptr<Wrapper> Create(std::string placementId, Poster poster, Action reload) {
        auto wrapper = std::make_shared<Wrapper>(std::move(placementId));
        wrapper->controllerAction = std::move(poster);
        wrapper->reloadAction = std::move(reload);
        Sdk<AdSdk>::Get().SetListener(EAdKind::Native, wrapper);
        return wrapper;
    }

    virtual void loadAd() {}
    virtual void showAd(std::string_view /*location*/) {}
    virtual void showNativeAd(int /*height*/, std::string_view /*location*/) {}
    virtual bool isAdReady() const { return false; }
    virtual void removeAd() {}

    void OnNotice(const AdNotice& notice) final;

    /// The answer to the current request, given at the impression.
    Delegate<void(bool shown)> nativeCallback;

protected:
    /// In screen pixels: the full width, and 620 parts in 1920 of the height, at the bottom.
    static AdRect PanelRect();

    std::string nativeLocation;
    bool isNativeLoading = false;

private:
    void React(const AdNotice& notice);

    /// Hands an action to the main thread.
    Poster controllerAction;
    /// Asks for another load in a while.
    Action reloadAction;
};

} // namespace qv
