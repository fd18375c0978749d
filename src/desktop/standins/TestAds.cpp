/*
 * Acts out ads on a TestAdScreen and reports each step to the listener of the ad's kind. A load
 * waits in a routine, then files the ad under its kind and placement. Showing a full-screen or
 * native ad takes it out again, while showing a banner leaves it there. Full-screen ads queue up
 * in m_pPlaying, which a single routine works through.
 */
#include "desktop/standins/TestAds.h"

#include "core/records/JsonRecords.h"
#include "core/text/Format.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"

#include <thread>

namespace qv {
namespace {

using enum EAdNotice;

/// Design units. The screens leave just this much free, however tall the display is.
constexpr float kTallestPanel = 620;
constexpr float kBannerHeight = Screen::kCanvasWidth / 640 * 100;

/// In the order of `EAdKind`.
constexpr std::string_view kFormats[] = {"RewardedVideo", "Interstitial", "Banner", "Native"};

void Deliver(const std::shared_ptr<IAdListener>& listener, const AdNotice& notice) {
    // The join keeps both references valid for as long as the thread runs. It also means that a
    // listener waiting for the calling thread would block for good.
    if (listener)
        std::thread([&] { listener->OnNotice(notice); }).join();
}

/// In design units, from the lower left corner.
Rect AreaOf(const AdRect& rect) {
    const auto units = [](int pixels) { return static_cast<float>(pixels) / Screen::PixelsPerUnit(); };
    // Pixel rectangles count y downwards from the top, so the lower edge is flipped: at 2 pixels
    // per unit on a 1920 pixel screen, y 100 and height 200 give 960 - 50 - 100 = 810.
    return {units(rect.x), units(Screen::Height()) - units(rect.y) - units(rect.height), units(rect.width),
            units(rect.height)};
}

Rect BannerArea(const BannerPlace& place) {
    if (const AdRect* rect = std::get_if<AdRect>(&place))
        return AreaOf(*rect);
    // Anything but Top ends up at the bottom. ShowBanner does not store an empty place, so none
    // arrives here.
    const bool top = place == BannerPlace(EBannerPosition::Top);
    return {0, top ? Screen::CanvasRect().height - kBannerHeight : 0, Screen::kCanvasWidth, kBannerHeight};
}

} // namespace

// Loads already under way are hit too, because FinishLoad looks at the count only after its wait.
// Zero times lets loads succeed again.
void TestAds::FailLoads(EAdKind kind, int times) {
    FacilityOf(kind).loaded.clear();
    FacilityOf(kind).loadsToFail = times;
}

void TestAds::Init(std::string_view, std::string_view, std::shared_ptr<IAdListener> listener) {
    m_bStarted = !m_bFailInit;
    Deliver(listener, m_bStarted ? AdNotice{Initialized} : AdNotice{.what = InitFailed, .message = "as scripted"});
}

void TestAds::SetListener(EAdKind kind, std::shared_ptr<IAdListener> listener) {
    FacilityOf(kind).listener = std::move(listener);
}

void TestAds::Load(EAdKind kind, std::string_view placementId, const AdExtras& extras) {
    Ad ad{kind, std::string(placementId)};
    if (const auto data = extras.find(kCustomData); data != extras.end())
        ad.customData = std::get<std::string>(data->second);
    // Only a picture needs to be told its width.
    ad.isVideo = !extras.contains(kWidth);
    m_pScreen->StartRoutine(FinishLoad(std::move(ad)));
}

Routine TestAds::FinishLoad(Ad ad) {
    co_yield Wait::Seconds(kLoadSeconds);
    Facility& facility = FacilityOf(ad.kind);
    if (m_bStarted && facility.loadsToFail == 0) {
        facility.loaded.insert_or_assign(ad.placementId, ad);
        Notify(ad, Loaded);
    } else {
        // A load that fails for want of a start uses up the count as well, and the floor keeps it
        // from going below zero. With 2 to fail, two loads end here and the third is filed,
        // provided the start succeeded.
        facility.loadsToFail = std::max(facility.loadsToFail - 1, 0);
        NotifyFailure(ad, LoadFailed);
    }
}

bool TestAds::IsReady(EAdKind kind, std::string_view placementId) const {
    return m_pFacilities[static_cast<size_t>(kind)].loaded.contains(placementId);
}

std::optional<TestAds::Ad> TestAds::Take(EAdKind kind, std::string_view placementId) {
    const auto node = FacilityOf(kind).loaded.extract(std::string(placementId));
    return node ? std::optional(node.mapped()) : std::nullopt;
}

void TestAds::Show(EAdKind kind, std::string_view placementId) {
    std::optional<Ad> ad = Take(kind, placementId);
    if (!ad)
        return NotifyFailure({kind, std::string(placementId)}, ShowFailed);
    // Outcomes are used up only by ads that were loaded; a show with nothing loaded has failed
    // above and leaves the script as it is.
    if (!m_pOutcomes.empty()) {
        ad->outcome = m_pOutcomes.front();
        m_pOutcomes.pop_front();
    }
    if (ad->outcome == ETestAdOutcome::FailsToShow)
        return NotifyFailure(*ad, kind == EAdKind::Rewarded ? VideoFailed : ShowFailed);
    m_pPlaying.push_back(std::move(*ad));
    // A size of one means that the queue was empty and no routine is running. With more, the
    // running one will get to this ad, and a second would play over it.
    if (m_pPlaying.size() == 1)
        m_pScreen->StartRoutine(Play());
}

Routine TestAds::Play() {
    // The ad leaves the queue only after its Closed notice, so IsPlaying still holds during that
    // notice, and an ad shown from it joins this same loop.
    for (; !m_pPlaying.empty(); m_pPlaying.pop_front()) {
        const Ad ad = m_pPlaying.front();
        const bool rewarded = ad.kind == EAdKind::Rewarded;
        const bool whole = ad.outcome == ETestAdOutcome::Plays;
        // Called once, so that the notices of one showing share an impression id and count as one.
        const AdImpression info = Impress(ad);
        m_pScreen->ShowFullScreen(rewarded ? "激励视频" : "插屏广告", ad.isVideo ? "icons/video" : "icons/star");
        Notify(ad, Shown, info);
        if (ad.isVideo)
            Notify(ad, VideoStarted, info);

        const float length = ad.isVideo ? kVideoSeconds : kImageSeconds;
        for (float seconds = 0; seconds < (whole ? length : length / 2); seconds += Time::UnscaledDeltaTime()) {
            m_pScreen->SetProgress(seconds / length);
            co_yield Wait::Frame();
        }

        if (whole && ad.isVideo)
            Notify(ad, VideoEnded, info);
        if (whole && rewarded)
            Notify(ad, Rewarded, info);
        Deliver(FacilityOf(ad.kind).listener, {Closed, ad.placementId, info, whole && rewarded});
    }
    m_pScreen->HideFullScreen();
}

void TestAds::ShowBanner(std::string_view placementId, const BannerPlace& place) {
    if (!std::holds_alternative<std::monostate>(place))
        m_pBannerPlace = place;
    // The place is kept even when nothing is loaded, so a later call without one uses it.
    if (!IsReady(EAdKind::Banner, placementId))
        return;
    m_pScreen->ShowStrip(TestAdScreen::EStrip::Banner, BannerArea(m_pBannerPlace));
    const Ad ad{EAdKind::Banner, std::string(placementId)};
    Notify(ad, Shown, Impress(ad));
}

void TestAds::HideBanner(std::string_view) {
    m_pScreen->HideStrip(TestAdScreen::EStrip::Banner);
}

void TestAds::RemoveBanner(std::string_view placementId) {
    Take(EAdKind::Banner, placementId);
    HideBanner(placementId);
}

void TestAds::RenderNative(std::string_view placementId, const NativeAdView& view) {
    const std::optional<Ad> ad = Take(EAdKind::Native, placementId);
    if (!ad)
        return;
    const Rect allowed{0, 0, Screen::kCanvasWidth, kTallestPanel};
    // A panel reaching from 500 to 800 units is cut to 500 to 620. The ad was taken above, so
    // drawing again needs another load.
    m_pScreen->ShowStrip(TestAdScreen::EStrip::Native, AreaOf(view.parent.rect).Intersection(allowed));
    Notify(*ad, Shown, Impress(*ad));
}

void TestAds::RemoveNative(std::string_view, const NativeAdView&) {
    m_pScreen->HideStrip(TestAdScreen::EStrip::Native);
}

AdImpression TestAds::Impress(const Ad& ad) {
    ++FacilityOf(ad.kind).timesShown;
    AdImpression info{.adUnitId = ad.placementId,
                      .adFormat = std::string(kFormats[static_cast<size_t>(ad.kind)]),
                      .currency = "CNY",
                      .publisherRevenue = m_dRevenue,
                      .precision = "exact",
                      .networkPlacementId = "test",
                      .adSourceId = "test",
                      .id = Format("test-{0}", ++m_nImpressions),
                      .rewardCustomData = ad.customData};
    info.rawJson = JsonRecords::Write(std::map<std::string, std::string>{
        {"id", info.id}, {"placement", info.adUnitId}, {"format", info.adFormat}, {"revenue", ToText(m_dRevenue)}});
    return info;
}

void TestAds::Notify(const Ad& ad, EAdNotice what, const AdImpression& info) {
    Deliver(FacilityOf(ad.kind).listener, {what, ad.placementId, info});
}

void TestAds::NotifyFailure(const Ad& ad, EAdNotice what) {
    Deliver(FacilityOf(ad.kind).listener,
            {.what = what, .placementId = ad.placementId, .code = "1", .message = "no ad"});
}

} // namespace qv
