#pragma once

#include "ui/panels/UIManifest.h"

namespace qv {

enum class EToggleBtnState { selected, normal, locked };

struct SuperMinerDayBtnViewManifest : UIManifest {
    Control<SceneObject> lockedState{this, "LockButton"};
    Control<SceneObject> normalState{this, "UnselectButton"};
    Control<SceneObject> selectState{this, "SelectButton"};
    Control<SceneObject> redPoint{this, "Redpoint"};
    Control<Button> btn{this, "."};
};

/// The tab of one day on the super-miner screen.
class SuperMinerDayBtnView final : public Component {
public:
    void Init(EToggleBtnState state, int nDay);
    /// Shows the look of the state; a value that is no state keeps the look as it is.
    void SetState(EToggleBtnState state);
    void SetRedPoint(bool isShown) { Manifest.redPoint->SetActive(isShown); }
    void SetDay(int nDay) { day = nDay; }
    void SetBtnClick(Delegate<void(int day)> callback) { clickBtn = std::move(callback); }

    EToggleBtnState State() const { return curState; }

    SuperMinerDayBtnViewManifest Manifest;

private:
    void OnCreate() override;
    void OnClick() { clickBtn(day); }

    EToggleBtnState curState = EToggleBtnState::locked;
    int day = 0;
    Delegate<void(int day)> clickBtn;
};

} // namespace qv
