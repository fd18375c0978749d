/*
 * Declares the withdrawal screen and the table that ties its controls to nodes of the scene. The
 * panel binds that table in `OnCreate`, fills the tabs from `OnStart` on, and listens to events
 * between `OnRegister` and `OnUnRegister`. Its items are made once per tab and kept in maps by row
 * id, so that later events refresh them in place. The red tab adds a selection, which decides what
 * the condition area shows and which row the apply button sends.
 */
#pragma once

#include "cash/withdraw/WithdrawalItems.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Toggle.h"
#include "ui/panels/UIAnimView.h"

#include <map>

namespace qv {

// Used here only through handles, references and a shared pointer, for which a declaration is
// enough. The .cpp includes the full types.
class WithDrawModule;
class WithDrawalUIModel;
struct CashPointChangedEvent;
struct DataGoldChangedEvent;
struct WithDrawalReachEvent;
struct WithDrawalStateChangeEvent;
struct WithDrawalSucceedEvent;

// Each path leads from the object passed to `Init` down to a node, so a node that is renamed or
// moved in the scene needs its path changed here as well. The controls are not to be used before
// `Init`.
struct WithDrawalUIPanelManifest : UIManifest {
    Control<Button> btnCloseButton{this, "WithdrawalView/Bg/CloseButton"};
    Control<Toggle> tglGoldButton{this, "WithdrawalView/Bg/Buttons/GoldButton"};
    Control<Text> txtGoldtext{this, "WithdrawalView/Bg/Buttons/GoldButton/goldtext"};
    Control<Toggle> tglRedButton{this, "WithdrawalView/Bg/Buttons/RedButton"};
    Control<Text> txtRedtext{this, "WithdrawalView/Bg/Buttons/RedButton/redtext"};
    Control<SceneObject> traGolden{this, "WithdrawalView/Bg/Golden"};
    Control<Text> txtGoldvalue{this, "WithdrawalView/Bg/Golden/TitleImage/Goldvalue"};
    Control<GridLayout> gridGoldenItems{this, "WithdrawalView/Bg/Golden/Scroll View/Viewport/GoldenItems"};
    // The pattern for the gold items, itself a child of the grid that receives the clones.
    Control<SceneObject> traWithdrawalGoldItem{
        this, "WithdrawalView/Bg/Golden/Scroll View/Viewport/GoldenItems/WithdrawalGoldItem"};
    Control<SceneObject> traRedBag{this, "WithdrawalView/Bg/RedBag"};
    Control<Text> txtRedvalue{this, "WithdrawalView/Bg/RedBag/TitleImage/Redvalue"};
    Control<Text> txtConditionText{this, "WithdrawalView/Bg/RedBag/Condition/ConditionText"};
    Control<SceneObject> traConditionProgress{this, "WithdrawalView/Bg/RedBag/Condition/ConditionProgress"};
    Control<Slider> sliderTypeCondProgress{this,
                                           "WithdrawalView/Bg/RedBag/Condition/ConditionProgress/TypeCondProgress"};
    Control<Text> txtTypeCondProgressText{this,
                                          "WithdrawalView/Bg/RedBag/Condition/ConditionProgress/TypeCondProgressText"};
    Control<Image> imgRedDone{this, "WithdrawalView/Bg/RedBag/Condition/Buttons/RedDone"};
    Control<Button> btnRedWithdraw{this, "WithdrawalView/Bg/RedBag/Condition/Buttons/RedWithdraw"};
    Control<Button> btnRedGoto{this, "WithdrawalView/Bg/RedBag/Condition/Buttons/RedGoto"};
    Control<GridLayout> gridRedItems{this, "WithdrawalView/Bg/RedBag/Scroll View/Viewport/RedItems"};
    // The pattern for the red items, kept in their grid in the same way.
    Control<SceneObject> traWithdrawalRedItem{
        this, "WithdrawalView/Bg/RedBag/Scroll View/Viewport/RedItems/WithdrawalRedItem"};
    Control<Button> btnRecordButton{this, "WithdrawalView/Bg/RecordButton"};
};

/// Shows the gold and the cash points with their worth in yuan, each on a tab with the withdrawals that it can pay
/// for. It holds no rule: applications go to `WithDrawModule`. It opens with a `WithDrawalUIModel`, or on the gold tab.
class WithDrawalUIPanel final : public UIAnimView {
public:
    WithDrawalUIPanelManifest Manifest;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnRegister() override;
    void OnUnRegister() override;
    void OnClose() override;
    /// Counts an opening or a closing. From the `first`th of the run on, those that the player chose show an ad.
    void CountForInterstitial(int& count, int first, std::string_view adLocation) const;

    void OnSelectGoldBtn(bool isOn);
    void OnSelectRedBtn(bool isOn);
    void OnActivateTab(bool bIsRedTab);
    void SetGoldConversionText();
    void SetCashPointConversionText();
    /// Both make their items the first time.
    void RefreshGoldItems();
    void RefreshRedItems();
    // Accepts null, which stands for no selection.
    void OnSelectWithDraw(Handle<TypeWithDrawalModel> model);

    void OnClickCloseBtn() { CloseSelf(); }
    void OnClickRecord();
    void OnClickTypeWithDraw();
    /// `type` is an `EWithdrawKind`.
    void OnWithDraw(int id, int type);

    void OnDataGoldChanged(const DataGoldChangedEvent&) { SetGoldConversionText(); }
    void OnDataCashPointChanged(const CashPointChangedEvent&) { SetCashPointConversionText(); }
    void OnWithDrawReach(const WithDrawalReachEvent& event);
    void OnWithDrawSucceed(const WithDrawalSucceedEvent& event);
    void OnWithDrawStateChange(const WithDrawalStateChangeEvent&);

    /// By their rows' ids.
    std::map<int, Handle<WithdrawalGoldItemSubPanel>> m_pGoldItems;
    // Stays empty until the red tab first comes up with rows to show.
    std::map<int, Handle<WithdrawalRedItemSubPanel>> m_pRedItems;
    // The first item in the module's order. It has a field of its own because the map sorts by id,
    // so its first entry may be another row. Null while there are no red items.
    Handle<WithdrawalRedItemSubPanel> m_pFirstRedItem;
    // Set in `OnStart`. Filling a tab and applying use it without a check, so neither may happen
    // earlier.
    Handle<WithDrawModule> m_pWithDrawModule;
    // The row that the condition area describes. Null until the red tab is first filled, and until
    // then a redraw caused by an event ends early.
    Handle<TypeWithDrawalModel> m_pSelectedRedModel;
    // Null when the screen was opened without a model; no interstitial is shown then.
    std::shared_ptr<WithDrawalUIModel> pModel;
};

} // namespace qv
