#pragma once

#include "engine/canvas/Pressable.h"

namespace qv {

class Toggle;

/// Lets at most one of its toggles be on.
class ToggleGroup : public Component {
public:
    static void Fields(auto&& field) { field("allowSwitchOff", &ToggleGroup::m_bAllowSwitchOff); }

    /// The toggle that is on, if any.
    Handle<Toggle> Chosen() const;

private:
    friend class Toggle;

    /// Whether a click may switch the chosen toggle off.
    bool m_bAllowSwitchOff = false;
    Handle<Toggle> m_pLastOn;
};

/// A switch, check box or tab. It shows its `on` object while it is on, and its `off` object otherwise.
class Toggle : public Pressable {
public:
    static void Fields(auto&& field) {
        Pressable::Fields(field);
        field("isOn", &Toggle::m_bIsOn);
        field("on", &Toggle::m_pOn);
        field("off", &Toggle::m_pOff);
        field("group", &Toggle::m_pGroup);
    }

    bool IsOn() const { return m_bIsOn; }
    /// In a group, the toggle that goes off tells its listeners before the one that comes on.
    void SetIsOn(bool isOn) { Switch(isOn, true); }
    void SetIsOnWithoutNotify(bool isOn) { Switch(isOn, false); }

    /// The group that was set or else the nearest among its ancestors, if any.
    Handle<ToggleGroup> Group() const;
    void SetGroup(Handle<ToggleGroup> group);

    Signal<bool> onValueChanged;

protected:
    void OnEnable() override;
    void OnClicked() override;

private:
    void Switch(bool isOn, bool notify);
    void Settle(bool notify);

    bool m_bIsOn = false;
    Handle<SceneObject> m_pOn;
    Handle<SceneObject> m_pOff;
    Handle<ToggleGroup> m_pGroup;
};

} // namespace qv
