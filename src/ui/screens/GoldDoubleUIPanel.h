#pragma once

#include "cash/account/AdResultCode.h"
#include "ui/panels/UIAnimView.h"
#include "ui/panels/UIManifest.h"

namespace qv {

struct GoldDoubleUIModel : IUIModel {
    int golds = 0; ///< What the level has earned.
};

struct GoldDoubleUIPanelManifest : UIManifest {
    Control<Text> txtMainText{this, "View/Bg/MainText"};
    Control<Button> btnCancelButton{this, "View/Bg/Buttons/CancelButton"};
    Control<Button> btnDoubleButton{this, "View/Bg/Buttons/DoubleButton"};
    Control<Button> btnOkButton{this, "View/Bg/Buttons/OkButton"};
};

/// Offers to double a level's gold for a video. It stays open until the video has paid or the player declines, so
/// one that never answers locks nobody in.
class GoldDoubleUIPanel final : public UIAnimView {
public:
    void OnClickCancel() { Answer(1); }
    void OnClickDouble();
    void WatchADCallback(AdResultCode adResultCode, double revenue, double rewardMoney, double rewardTicket);

    GoldDoubleUIPanelManifest Manifest;
    /// Gets the gold to grant, once. The opener sets it after each opening.
    Delegate<void(int gold)> done;

private:
    void OnCreate() override;
    void OnStart() override;

    int Golds() const { return mModel ? mModel->golds : 0; }
    void Answer(int factor);

    std::shared_ptr<GoldDoubleUIModel> mModel;
};

} // namespace qv
