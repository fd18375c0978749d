#pragma once

#include "platform/ads/TopOnController.h"

namespace qv {

/// The base of the controller's four listeners. On the SDK's thread it only logs and posts; `React` runs on the main
/// thread, if the controller is still there.
class TopOnController::Listener : public IAdListener, public std::enable_shared_from_this<Listener> {
public:
    explicit Listener(TopOnController& controller) : m_pController(&controller), m_pPost(controller.Poster()) {}

    void OnNotice(const AdNotice& notice) final;

private:
    virtual void React(TopOnController& controller, const AdNotice& notice) const = 0;

    const Handle<TopOnController> m_pController;
    const Delegate<void(Action)> m_pPost;
};

/// Starts the first loads. A failed start is not tried again.
class TopOnController::InitListener final : public Listener {
    using Listener::Listener;
    void React(TopOnController& controller, const AdNotice& notice) const override;
};

/// Hears the rewarded video.
class TopOnController::ATCallbackListener final : public Listener {
    using Listener::Listener;
    void React(TopOnController& controller, const AdNotice& notice) const override;
};

/// Hears both interstitials.
class TopOnController::InterstitalCallback final : public Listener {
    using Listener::Listener;
    void React(TopOnController& controller, const AdNotice& notice) const override;
};

/// Hears the banner.
class TopOnController::BannerCallback final : public Listener {
    using Listener::Listener;
    void React(TopOnController& controller, const AdNotice& notice) const override;
};

} // namespace qv
