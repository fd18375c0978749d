#include "ui/panels/UIAnimView.h"

#include "core/log/Logger.h"
#include "engine/canvas/CanvasGroup.h"
#include "ui/panels/PanelManager.h"
#include "ui/panels/UIAnimation.h"

namespace qv {

void UIAnimView::OnCreate() {
    UIBase::OnCreate();
    m_pAnimations = Object().GetAllInChildren<UIAnimation>();
    m_nAnimCount = static_cast<int>(m_pAnimations.size());
}

void UIAnimView::Shown() {
    InterruptAll();
    UIBase::Shown();
    // A screen that pops up under a finger, while it is still faint or small, must not take the tap that was meant
    // for what the player sees.
    SetDeliversTaps(false);
    Logger::Guard([this] { OnAnimalShowBegin(); });
    const auto shownInFull = [this] {
        SetDeliversTaps(true);
        OnAnimalShowEnd();
    };
    PlayAll(&UIAnimation::PlayShow, {this, shownInFull});
}

void UIAnimView::Hidden() {
    InterruptAll();
    SetDeliversTaps(false);
    Logger::Guard([this] { OnAnimalHideBegin(); });
    if (!m_pAnimations.empty())
        PanelManager::ShowOpenOrCloseEffects(effectGos, false);
    const auto release = [this] {
        Logger::Guard([this] { OnAnimalHideEnd(); });
        UIBase::Hidden();
    };
    PlayAll(&UIAnimation::PlayHide, {this, release});
}

void UIAnimView::PlayAll(void (UIAnimation::*play)(Action), const Action& done) {
    // One that went with its object would never call back.
    std::erase(m_pAnimations, nullptr);
    m_nAnimCount = static_cast<int>(m_pAnimations.size());
    if (m_nAnimCount == 0)
        return done();

    const Action countDown = [left = m_nAnimCount, done]() mutable {
        if (--left == 0)
            done();
    };
    for (const Handle<UIAnimation>& animation : std::vector(m_pAnimations))
        ((*animation).*play)(countDown);
}

void UIAnimView::InterruptAll() {
    for (const Handle<UIAnimation>& animation : std::vector(m_pAnimations)) {
        if (animation)
            animation->Interrupt();
    }
}

void UIAnimView::SetDeliversTaps(bool delivers) {
    Object().GetOrAdd<CanvasGroup>()->SetInteractable(delivers);
}

} // namespace qv
