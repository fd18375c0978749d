#include "engine/canvas/Toggle.h"

#include "engine/scene/SceneObject.h"

namespace qv {

Handle<Toggle> ToggleGroup::Chosen() const {
    return m_pLastOn && m_pLastOn->IsOn() && m_pLastOn->Group().Get() == this ? m_pLastOn : nullptr;
}

Handle<ToggleGroup> Toggle::Group() const {
    return m_pGroup ? m_pGroup : Object().GetInParents<ToggleGroup>();
}

void Toggle::SetGroup(Handle<ToggleGroup> group) {
    m_pGroup = group;
    Settle(true);
}

void Toggle::OnEnable() {
    Settle(true);
}

void Toggle::OnClicked() {
    const Handle<ToggleGroup> group = Group();
    if (!m_bIsOn || !group || group->m_bAllowSwitchOff)
        SetIsOn(!m_bIsOn);
}

void Toggle::Switch(bool isOn, bool notify) {
    if (std::exchange(m_bIsOn, isOn) == isOn)
        return;
    Settle(notify);
    if (notify)
        onValueChanged.Emit(isOn);
}

void Toggle::Settle(bool notify) {
    if (m_pOn)
        m_pOn->SetActive(m_bIsOn);
    if (m_pOff)
        m_pOff->SetActive(!m_bIsOn);

    if (const Handle<ToggleGroup> group = m_bIsOn ? Group() : nullptr) {
        const Handle<Toggle> previous = group->Chosen();
        group->m_pLastOn = this;
        if (previous && previous.Get() != this)
            previous->Switch(false, notify);
    }
}

} // namespace qv
