#include "progression/guide/GuideUIPanel.h"

#include "core/events/Events.h"
#include "core/time/Scheduler.h"
#include "engine/tween/Tween.h"
#include "events/GuideEvents.h"

namespace qv {

void GuideUIPanel::OnCreate() {
    UIAnimView::OnCreate();
    Manifest.Init(Object());
    if (const Handle<Button> button = Object().Get<Button>())
        button->onClick.Add(&GuideUIPanel::TouchScreenClick);
}

void GuideUIPanel::TouchScreenClick() {
    Events<GuideScreenClickEvent>::Fire();
}

void GuideUIPanel::PopUp(SceneObject& dialog) {
    dialog.SetActive(true);
    dialog.SetLocalScale(0);
    Tween::Scale(&dialog, 1.f, m_intervaltime);
}

void GuideUIPanel::ShowFixedDialog(const std::string& dialog, bool show, float interval) {
    Manifest.traSkipFixed->SetActive(false);
    Manifest.txtFixed->SetText(dialog);
    if (show)
        Scheduler::Get().AddOnceTimer(interval, {this, [this] { Manifest.traSkipFixed->SetActive(true); }});
    PopUp(Manifest.imgDialogueFixed->Object());
}

void GuideUIPanel::HideFixedDialog() {
    Manifest.imgDialogueFixed->Object().SetActive(false);
}

void GuideUIPanel::ShowLeftDialog(const std::string& dialog, Vec3 pos, bool show) {
    Manifest.txtLeft->SetText(dialog);
    Manifest.traSkipLeft->SetActive(show);
    Manifest.traDialogueLeft->SetPosition(pos);
    PopUp(*Manifest.traDialogueLeft);
}

void GuideUIPanel::HideLeftDialog() {
    Manifest.traDialogueLeft->SetActive(false);
}

void GuideUIPanel::ShowRightDialog(const std::string& dialog, Vec3 pos, bool show) {
    Manifest.txtRight->SetText(dialog);
    Manifest.traSkipRight->SetActive(show);
    Manifest.traDialogueRight->SetPosition(pos);
    PopUp(*Manifest.traDialogueRight);
}

void GuideUIPanel::HideRightDialog() {
    Manifest.traDialogueRight->SetActive(false);
}

void GuideUIPanel::ShowHind(Vec3 pos) {
    Manifest.traHand->SetActive(true);
    Manifest.traHand->SetPosition(pos);
}

void GuideUIPanel::HideHind() {
    Manifest.traHand->SetActive(false);
}

void GuideUIPanel::ShowMask() {
    Manifest.imgMask->Object().SetActive(true);
}

void GuideUIPanel::HideMask() {
    Manifest.imgMask->Object().SetActive(false);
}

} // namespace qv
