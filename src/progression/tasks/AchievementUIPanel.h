#pragma once

#include "core/pools/SceneObjectPools.h"
#include "engine/canvas/Slider.h"
#include "ui/panels/UIAnimView.h"
#include "ui/panels/UIManifest.h"
#include "ui/scroll/InfiniteScrollView.h"

#include <optional>

namespace qv {

class AchieveModel;
class AchieveModule;
class ScrollRectFixPos;
struct AchieveCompletedEvent;
struct AchieveValueChangedEvent;

struct AchieveItemViewManifest : UIManifest {
    Control<Image> imgIcon{this, "Badge/Icon"};
    Control<Text> txtName{this, "Name"};
    Control<Slider> sliderProgress{this, "Progress"};
    Control<Text> txtProgress{this, "Progress/Text"};
    Control<SceneObject> traDoing{this, "State/Doing"};
    Control<Button> btnClaim{this, "State/Claim"};
    Control<SceneObject> traClaimed{this, "State/Claimed"};
};

/// A row of the achievement list. Its data is a `Handle<AchieveModel>`.
class AchieveItemView final : public Component, public IScrollCell, public IRecyclable {
public:
    Handle<SceneObject> GetTransform() override { return &Object(); }
    void SetData(const std::any& data) override;
    std::any GetData() const override { return m_pAchieve; }
    void OnRecycle() override { m_pAchieve = nullptr; }

    AchieveItemViewManifest Manifest;
    Delegate<void(Handle<AchieveModel>)> onClaim;

private:
    void OnCreate() override;

    Handle<AchieveModel> m_pAchieve;
};

/// Lists the shown member of each family of achievements: those to claim first, then the unfinished, then the claimed.
/// Nothing in the game leads here.
class AchievementUIPanel final : public UIAnimView, public IScrollCellProvider, public ILayoutDataProvider {
public:
    static void Fields(auto&& field) {
        UIAnimView::Fields(field);
        field("scrollView", &AchievementUIPanel::scrollView);
        field("layoutGroup", &AchievementUIPanel::layoutGroup);
        field("template", &AchievementUIPanel::template_);
        field("closeButton", &AchievementUIPanel::closeButton);
    }

    /// Claims the achievement; the next of its family takes its row, which moves to where it now belongs.
    void DoPickReward(Handle<AchieveModel> model);

    ScrollCell CreateCell(int nIndex) override;
    void ReleaseCell(ScrollCell cell) override;

    int GetDataCount() const override { return static_cast<int>(m_pAchieves.size()); }
    std::any GetData(int nIndex) const override;
    Vec2 MeasureDataSize(int /*nIndex*/) const override { return layoutGroup->CellSize(); }
    void SetNotify(LayoutNotify notify) override { m_pNotify = notify; }

    /// Empty: the template names this screen's controls.
    UIManifest Manifest;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;
    void OnRegister() override;
    void OnUnRegister() override;
    void OnClose() override;
    void OnAnimalShowBegin() override;
    void OnAnimalShowEnd() override;

    void OnCloseClick() { CloseSelf(); }
    void OnAchieveProgressChanged(const AchieveValueChangedEvent& event);
    void OnAchieveCompleted(const AchieveCompletedEvent& event);
    void OnAchieveStateChanged(int nIndex);
    /// -1 when it is not listed.
    int GetAchieveIndex(int nAchieveId) const;

    Handle<InfiniteScrollView> scrollView;
    Handle<GridLayout> layoutGroup;
    Handle<SceneObject> template_;
    Handle<Button> closeButton;

    std::optional<SceneObjectPoolsEx<AchieveItemView>> m_gamePools;
    LayoutNotify m_pNotify;
    Handle<AchieveModule> m_pAchieveModule;
    /// In the order shown.
    std::vector<Handle<AchieveModel>> m_pAchieves;
    /// Holds the list still while the screen bounces in.
    Handle<ScrollRectFixPos> m_pRectFixPos;
};

} // namespace qv
