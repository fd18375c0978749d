#include "progression/guide/GuideUIPanel.h"

#include "core/events/Events.h"
#include "core/time/Scheduler.h"
#include "engine/base/Time.h"
#include "engine/tween/Tween.h"
#include "events/GuideEvents.h"
#include "ui/hints/CommonHintRoot.h"
#include "ui/panels/PanelManager.h"

#include <algorithm>
#include <utility>

namespace qv {

namespace {

/// How far to move a span from `low` to `high` so that it lies between `from` and `to`: the least way, or onto the
/// middle when it is the longer.
float ShiftInside(float low, float high, float from, float to) {
    if (high - low > to - from)
        return (from + to - low - high) / 2;
    return std::max(from - low, 0.f) + std::min(to - high, 0.f);
}

/// Whether any child of `root` is in the scene: a dialog shown, or a coin on its way to the HUD.
bool AnyActive(const Handle<SceneObject>& root) {
    return root && std::ranges::any_of(root->Children(), [](const auto& child) { return child->ActiveSelf(); });
}

} // namespace

void GuideUIPanel::OnCreate() {
    UIAnimView::OnCreate();
    // The showing's group is the first on the object, and this one comes after it.
    Object().GetOrAdd<CanvasGroup>();
    m_pCover = Object().Add<CanvasGroup>();
    Manifest.Init(Object());
    if (const Handle<Button> button = Object().Get<Button>())
        button->onClick.Add(&GuideUIPanel::TouchScreenClick);
}

bool GuideUIPanel::IsCovered() const {
    return PanelManager::IsCovered(*this) || AnyActive(CommonHintRoot::CommonHintDialogTra());
}

void GuideUIPanel::OnLateUpdate() {
    UIAnimView::OnLateUpdate();
    const double now = Time::Now();
    bool hidden = IsCovered();
    if (hidden) {
        m_dLatestReturn = now + kLandingSeconds;
        m_dCountedAt = 0;
    } else if (m_bHidden && now < m_dLatestReturn && AnyActive(CommonHintRoot::CommonHintAnimationsTra())) {
        hidden = true;
        m_dCountedAt = now + kCountingSeconds;
    } else {
        hidden = m_bHidden && now < m_dCountedAt;
    }
    if (hidden == std::exchange(m_bHidden, hidden))
        return;
    // A player who has just tapped a screen away taps again: while it is only partly back, the guide takes no tap.
    m_pCover->SetInteractable(false);
    m_pCoverFade.Kill();
    m_pCoverFade = Tween::Fade(m_pCover, hidden ? 0.f : 1.f, kCoverFadeSeconds);
    if (!hidden)
        m_pCoverFade.OnComplete({this, [this] { m_pCover->SetInteractable(true); }});
}

void GuideUIPanel::TouchScreenClick() {
    Events<GuideScreenClickEvent>::Fire();
}

void GuideUIPanel::KeepOnScreen(SceneObject& dialog, const Handle<Image>& speaker) {
    const Handle<SceneObject> screen = dialog.Parent();
    if (!screen)
        return;
    // In the screen's space, which is the canvas's: the dialog's own scale may be anywhere in its growth, but an
    // upright dialog at its full size has the extent of its own rectangle.
    Rect extent = dialog.LocalRect();
    if (speaker)
        extent = extent.Union(speaker->Object().LocalToParent().Bounds(speaker->Object().LocalRect()));
    const Vec3 place = dialog.LocalPosition();
    const Rect area = screen->LocalRect();
    const Vec2 low = place.XY() + extent.Min();
    const Vec2 high = place.XY() + extent.Max();
    const Vec2 shift{ShiftInside(low.x, high.x, area.x + kScreenMargin, area.Max().x - kScreenMargin),
                     ShiftInside(low.y, high.y, area.y + kScreenMargin, area.Max().y - kScreenMargin)};
    if (shift != Vec2{})
        dialog.SetLocalPosition({place.x + shift.x, place.y + shift.y, place.z});
}

void GuideUIPanel::GrowIn(SceneObject& dialog) {
    dialog.SetLocalScale(0);
    Tween::Scale(&dialog, 1.f, m_intervaltime);
}

void GuideUIPanel::ShowFixedDialog(const std::string& dialog, bool show, float interval) {
    SceneObject& box = Manifest.imgDialogueFixed->Object();
    Manifest.traSkipFixed->SetActive(false);
    box.SetActive(true);
    Manifest.txtFixed->SetText(dialog);
    KeepOnScreen(box, Manifest.imgMiner);
    if (show)
        Scheduler::Get().AddOnceTimer(interval, {this, [this] { Manifest.traSkipFixed->SetActive(true); }});
    GrowIn(box);
}

void GuideUIPanel::HideFixedDialog() {
    Manifest.imgDialogueFixed->Object().SetActive(false);
}

void GuideUIPanel::ShowLeftDialog(const std::string& dialog, Vec3 pos, bool show) {
    SceneObject& bubble = *Manifest.traDialogueLeft;
    bubble.SetActive(true);
    Manifest.txtLeft->SetText(dialog);
    bubble.SetPosition(pos);
    KeepOnScreen(bubble, Manifest.imgIconLeft);
    Manifest.traSkipLeft->SetActive(show);
    GrowIn(bubble);
}

void GuideUIPanel::HideLeftDialog() {
    Manifest.traDialogueLeft->SetActive(false);
}

void GuideUIPanel::ShowRightDialog(const std::string& dialog, Vec3 pos, bool show) {
    SceneObject& bubble = *Manifest.traDialogueRight;
    bubble.SetActive(true);
    Manifest.txtRight->SetText(dialog);
    bubble.SetPosition(pos);
    KeepOnScreen(bubble, Manifest.imgIconRight);
    Manifest.traSkipRight->SetActive(show);
    GrowIn(bubble);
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
