/*
 * Shows a level's gold and reports back how much of it to grant. Declining answers with factor 1
 * and a video that succeeds with factor 2; another result shows a hint and leaves the panel open.
 */
#include "ui/screens/GoldDoubleUIPanel.h"

#include "core/text/Format.h"
#include "core/text/GameEnv.h"
#include "data/tables/GameKeys.h"
#include "platform/ads/Advertisement.h"
#include "ui/hints/CommonHintUtil.h"

namespace qv {

void GoldDoubleUIPanel::OnCreate() {
    UIAnimView::OnCreate();
    Manifest.Init(Object());
    Manifest.btnCancelButton->onClick.Add({this, &GoldDoubleUIPanel::OnClickCancel});
    Manifest.btnDoubleButton->onClick.Add({this, &GoldDoubleUIPanel::OnClickDouble});
}

void GoldDoubleUIPanel::OnStart() {
    UIAnimView::OnStart();
    mModel = GetModel<GoldDoubleUIModel>();
    done = nullptr;
    Manifest.txtMainText->SetText(Format(GameEnv::GetString(GameKeys::KEY_DOUBLE_GOLD_TEXT), Golds()));
}

void GoldDoubleUIPanel::OnClickDouble() {
    Advertisement::Instance()->ShowRewardAd({this, &GoldDoubleUIPanel::WatchADCallback}, true, true, 1, "双倍金币界面");
}

void GoldDoubleUIPanel::WatchADCallback(AdResultCode adResultCode, double, double, double) {
    if (adResultCode == AdResultCode::AD_RESULT_SUCCEED)
        Answer(2);
    else
        CommonHintUtil::ShowNoRVLoaded();
}

void GoldDoubleUIPanel::Answer(int factor) {
    // Taken out before the panel closes and called last, so the opener's code runs after
    // `CloseSelf`.
    const auto answer = done.Take();
    // Multiplied as a double, because 1,500,000,000 times 2 is more than an int holds.
    const int gold = SaturateCast(static_cast<double>(Golds()) * factor);
    CloseSelf();
    answer(gold);
}

} // namespace qv
