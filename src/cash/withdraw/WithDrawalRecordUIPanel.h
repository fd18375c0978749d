#pragma once

#include "cash/net/CashRecords.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/panels/UIAnimView.h"
#include "ui/panels/UIManifest.h"

#include <optional>

namespace qv {

struct WithdrawalRecordItemManifest : UIManifest {
    Control<Text> txtNumber{this, "Number"};
    Control<Text> txtTime{this, "Time"};
    Control<SceneObject> traExamine{this, "Buttons/Examine"};
    Control<SceneObject> traReceived{this, "Buttons/Received"};
};

/// One withdrawal: its amount, when it was applied for, and whether it was paid. Any that was not, even a refused one,
/// shows as under review.
class WithdrawalRecordItemSubPanel final : public Component {
public:
    void SetData(const GameCashUserWithdraw& data);
    void Refresh();
    /// Epoch seconds as the device's date and time, written the Chinese way like all of the game's text.
    static std::string GetDateString(int time);

    WithdrawalRecordItemManifest Manifest;

private:
    void OnCreate() override { Manifest.Init(Object()); }

    std::optional<GameCashUserWithdraw> m_pWithDrawData;
};

struct WithDrawalRecordUIPanelManifest : UIManifest {
    Control<Button> btnCloseButton{this, "WithDrawalRecordView/Bg/CloseButton"};
    Control<Image> imgWithdrawalRecordItem{this,
                                           "WithDrawalRecordView/Bg/Scroll View/Viewport/Content/WithdrawalRecordItem"};
    Control<SceneObject> traEmpty{this, "WithDrawalRecordView/Bg/Empty"};
};

/// Lists the account's withdrawals, in the order in which it keeps them.
class WithDrawalRecordUIPanel final : public UIAnimView {
public:
    WithDrawalRecordUIPanelManifest Manifest;

private:
    void OnCreate() override;
    void OnStart() override;

    Handle<SceneObject> m_template;
    std::vector<Handle<WithdrawalRecordItemSubPanel>> m_pItems;
};

} // namespace qv
