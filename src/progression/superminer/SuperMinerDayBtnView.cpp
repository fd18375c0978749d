/*
 * Drives one day tab: of three look objects, the one that matches the state is active, and a click
 * passes the stored day to the delegate set by the owner.
 */
#include "progression/superminer/SuperMinerDayBtnView.h"

namespace qv {

void SuperMinerDayBtnView::OnCreate() {
    // Has to run before the controls are used.
    Manifest.Init(Object());
    Manifest.btn->onClick.Add({this, &SuperMinerDayBtnView::OnClick});
}

void SuperMinerDayBtnView::Init(EToggleBtnState state, int nDay) {
    SetState(state);
    SetDay(nDay);
}

void SuperMinerDayBtnView::SetState(EToggleBtnState state) {
    curState = state;
    if (state != EToggleBtnState::selected && state != EToggleBtnState::normal && state != EToggleBtnState::locked)
        return;
    Manifest.selectState->SetActive(state == EToggleBtnState::selected);
    Manifest.normalState->SetActive(state == EToggleBtnState::normal);
    Manifest.lockedState->SetActive(state == EToggleBtnState::locked);
}

} // namespace qv
