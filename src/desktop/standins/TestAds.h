#pragma once

#include "desktop/standins/TestAdScreen.h"
#include "platform/ads/AdSdk.h"

#include <deque>

namespace qv {

/// What becomes of a full-screen ad that is asked to show.
enum class ETestAdOutcome {
    Plays,
    ClosedEarly, ///< Halfway, without the reward.
    FailsToShow  ///< It never appears.
};

/// Stands in for the ad mediation SDK with short overlays that say what they are and end by themselves. As with a real
/// one, loads take a moment and every callback comes from another thread; the frame waits for that thread, so a run
/// stays repeatable.
class TestAds final : public AdSdk {
public:
    static constexpr float kLoadSeconds = 0.1f;
    static constexpr float kVideoSeconds = 2;
    static constexpr float kImageSeconds = 1.2f;

    // For tests.

    /// The SDK's start fails, and with it every load.
    void FailInit() { m_bFailInit = true; }
    /// Drops what is loaded of that kind, and fails its next loads.
    void FailLoads(EAdKind kind, int times = std::numeric_limits<int>::max());
    /// For the next full-screen ad that has no outcome yet.
    void Script(ETestAdOutcome outcome) { m_pOutcomes.push_back(outcome); }
    void SetRevenue(double revenue) { m_dRevenue = revenue; }
    int TimesShown(EAdKind kind) const { return m_pFacilities[static_cast<size_t>(kind)].timesShown; }
    /// A full-screen ad is up.
    bool IsPlaying() const { return !m_pPlaying.empty(); }

    void Init(std::string_view appId, std::string_view appKey, std::shared_ptr<IAdListener> listener) override;
    void SetListener(EAdKind kind, std::shared_ptr<IAdListener> listener) override;
    void Load(EAdKind kind, std::string_view placementId, const AdExtras& extras) override;
    bool IsReady(EAdKind kind, std::string_view placementId) const override;
    void Show(EAdKind kind, std::string_view placementId) override;
    void ShowBanner(std::string_view placementId, const BannerPlace& place) override;
    void HideBanner(std::string_view placementId) override;
    void RemoveBanner(std::string_view placementId) override;
    void RenderNative(std::string_view placementId, const NativeAdView& view) override;
    void RemoveNative(std::string_view placementId, const NativeAdView& view) override;

private:
    struct Ad {
        EAdKind kind;
        std::string placementId;
        std::string customData;
        bool isVideo = false;
        ETestAdOutcome outcome = ETestAdOutcome::Plays;
    };

    struct Facility {
        std::shared_ptr<IAdListener> listener;
        /// By placement.
        std::map<std::string, Ad, std::less<>> loaded;
        int loadsToFail = 0;
        int timesShown = 0;
    };

    Facility& FacilityOf(EAdKind kind) { return m_pFacilities[static_cast<size_t>(kind)]; }
    /// None when nothing is loaded there.
    std::optional<Ad> Take(EAdKind kind, std::string_view placementId);
    AdImpression Impress(const Ad& ad);
    void Notify(const Ad& ad, EAdNotice what, const AdImpression& info = {});
    void NotifyFailure(const Ad& ad, EAdNotice what);

    Routine FinishLoad(Ad ad);
    /// Plays the waiting full-screen ads, one after another.
    Routine Play();

    Handle<TestAdScreen> m_pScreen = TestAdScreen::Create();
    std::array<Facility, 4> m_pFacilities;
    std::deque<Ad> m_pPlaying;
    std::deque<ETestAdOutcome> m_pOutcomes;
    BannerPlace m_pBannerPlace = EBannerPosition::Bottom;
    double m_dRevenue = 0.02;
    int m_nImpressions = 0;
    bool m_bFailInit = false;
    bool m_bStarted = false;
};

} // namespace qv
