#include "progression/dispatch/HookLevelUpUIPanel.h"

#include "core/host/GameApp.h"
#include "core/text/Format.h"
#include "core/text/GameEnv.h"
#include "data/resources/IconManager.h"
#include "data/tables/GameKeys.h"
#include "platform/ads/Advertisement.h"

namespace qv {

void HooklevelupItem::OnCreate() {
    Manifest.Init(Object());
    m_pHookModule = GameApp::GetModule<HookModule>();
}

void HooklevelupItem::SetLevelUpInfo(const HookLevelUpInfo& info) {
    const auto showReward = [this](const HookConfig& row, Handle<Image> icon, Handle<Text> amount) {
        IconManager::Instance()->LoadIcon(icon, m_pHookModule->GetRewardIcon(row.hook_reward));
        amount->SetText(std::to_string(row.hook_rewardnumber));
    };
    if (const CfgPtr<HookConfig> row = m_pHookModule->GetLevelConfig(info.area, info.origionlevel)) {
        Manifest.txtOldlevel->SetText(row->hook_name);
        Manifest.txtOldreward->SetText(Format(GameEnv::GetValue(GameKeys::KEY_HOOK_ITEM_TIME_1), row->hook_time));
        showReward(*row, Manifest.imgOldrewardimage, Manifest.txtOldrewardtext);
    }
    if (const CfgPtr<HookConfig> row = m_pHookModule->GetLevelConfig(info.area, info.newlevel)) {
        Manifest.txtNewlevel->SetText(Format("LV.{0}", row->hook_level));
        showReward(*row, Manifest.imgNewrewardimage, Manifest.txtNewrewardtext);
    }
}

void HookLevelUpUIPanel::OnCreate() {
    UIAnimView::OnCreate();
    Manifest.Init(Object());
    Manifest.btnClosebutton->onClick.Add({this, &UIBase::CloseSelf});
    Manifest.btnOkbutton->onClick.Add({this, &UIBase::CloseSelf});
}

void HookLevelUpUIPanel::SetInfos(const std::vector<HookLevelUpInfo>& infos) {
    // The rows that an earlier notice hid count too.
    const auto rows = Manifest.gridContent->Object().GetAllInChildren<HooklevelupItem>(true);
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i]->Object().SetActive(i < infos.size());
        if (i < infos.size())
            rows[i]->SetLevelUpInfo(infos[i]);
    }
}

void HookLevelUpUIPanel::OnAnimalShowEnd() {
    Advertisement::Instance()->ShowNativeAd("派遣升级界面");
}

void HookLevelUpUIPanel::OnAnimalHideBegin() {
    Advertisement::Instance()->cleanNativeView();
}

} // namespace qv
