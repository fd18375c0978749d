// The kinds that the `Type` of a guide_condition row may name.

#include "core/events/Events.h"
#include "core/log/Logger.h"
#include "core/text/StringUtil.h"
#include "events/AppEvents.h"
#include "events/CashEvents.h"
#include "events/GuideEvents.h"
#include "events/LevelEvents.h"
#include "events/MachineEvents.h"
#include "progression/guide/GuideConditonNode.h"
#include "progression/guide/GuideKinds.h"
#include "ui/panels/PanelManager.h"

namespace qv {
namespace {

/// Reached by every event of one record that it accepts. Each kind names its handler of the record `kHandler`.
template <class Event, class Self>
class EventCondition : public GuideConditonNode {
public:
    // Registers without touching the latch. The delegate pairs this object with its handler, and
    // Exit unregisters an equal pair built anew.
    void Enter() override { Events<Event>::Register(Handler()); }

    // Clears the latch after unregistering, so nothing heard before Exit still counts when the
    // condition is entered again.
    void Exit() override {
        Events<Event>::Unregister(Handler());
        SetIsReached(false);
    }

protected:
    // Accepts everything unless a kind overrides it, which the kinds without an argument rely on.
    virtual bool Accepts(const Event&) const { return true; }
    // Called for each accepted event, even when the latch was already set, so an override must
    // bear repetition.
    virtual void OnReached() const {}

    /// What every kind's handler does.
    void OnEvent(const Event& event) {
        // A rejected event leaves the latch as it is: for a condition on id 7, the events 7 and
        // then 8 leave it reached.
        if (!Accepts(event))
            return;
        SetIsReached(true);
        OnReached();
    }

private:
    // The cast holds because each kind passes itself as `Self`. `kHandler` points to a member of
    // the kind, so it needs the object as that type and not as this base.
    typename Events<Event>::EventHandler Handler() { return {static_cast<Self*>(this), Self::kHandler}; }
};

// Items and maps. The argument is a bury id or a map id.

class BuriedItemBeCatchCondition final : public EventCondition<HookCatchBuryItemEvent, BuriedItemBeCatchCondition> {
public:
    // Text that cannot be read as a number raises here, so a bad row fails while the conditions
    // are being built and not when the event comes.
    explicit BuriedItemBeCatchCondition(std::string_view args) : m_targetid(StringUtil::ToInt(args)) {}
    void OnHookCatchBuryItemEvent(const HookCatchBuryItemEvent& event) { OnEvent(event); }
    static constexpr auto kHandler = &BuriedItemBeCatchCondition::OnHookCatchBuryItemEvent;

private:
    bool Accepts(const HookCatchBuryItemEvent& event) const override { return event.buryid == m_targetid; }
    void OnReached() const override { Logger::LogDebugFormat("掩埋物被抓到了:{0}", m_targetid); }

    int m_targetid;
};

class BuriedItemBlastedCondition final : public EventCondition<BuriedItemBlastedEvent, BuriedItemBlastedCondition> {
public:
    explicit BuriedItemBlastedCondition(std::string_view args) : m_burieditemId(StringUtil::ToInt(args)) {}
    void OnBuriedItemBlastedEvent(const BuriedItemBlastedEvent& event) { OnEvent(event); }
    static constexpr auto kHandler = &BuriedItemBlastedCondition::OnBuriedItemBlastedEvent;

private:
    bool Accepts(const BuriedItemBlastedEvent& event) const override { return event.burideitemid == m_burieditemId; }

    int m_burieditemId;
};

/// Only an item that a `LightBuriedItemAction` has lit can be tapped.
class BuriedItemTouchCondition final : public EventCondition<BuriedItemClickEvent, BuriedItemTouchCondition> {
public:
    explicit BuriedItemTouchCondition(std::string_view args) : m_burideitemid(StringUtil::ToInt(args)) {}
    void OnBuriedItemClickEvent(const BuriedItemClickEvent& event) { OnEvent(event); }
    static constexpr auto kHandler = &BuriedItemTouchCondition::OnBuriedItemClickEvent;

private:
    bool Accepts(const BuriedItemClickEvent& event) const override { return event.burideitemid == m_burideitemid; }
    void OnReached() const override { Logger::LogDebugFormat("掩埋物被点击:{0}", m_burideitemid); }

    int m_burideitemid;
};

// Waits for an entry that happens while it is listening. Unlike the panel kinds it does not look
// at the present state in Enter, so a map entered earlier does not count.
class EnterMapCondition final : public EventCondition<EnterSceneMapEvent, EnterMapCondition> {
public:
    explicit EnterMapCondition(std::string_view args) : m_mapid(StringUtil::ToInt(args)) {}
    void OnEnterSceneMapEvent(const EnterSceneMapEvent& event) { OnEvent(event); }
    static constexpr auto kHandler = &EnterMapCondition::OnEnterSceneMapEvent;

private:
    bool Accepts(const EnterSceneMapEvent& event) const override { return event.MapId == m_mapid; }

    int m_mapid;
};

// Buttons and screens. The argument is the name of a button's object, or of a screen's class.

class ButtonTouchCondition final : public EventCondition<GuideButtonClickEvent, ButtonTouchCondition> {
public:
    // Copies the name, since a view would be valid only as long as the text it points into.
    explicit ButtonTouchCondition(std::string_view args) : m_btnname(args) {}
    void OnGuideButtonClickEvent(const GuideButtonClickEvent& event) { OnEvent(event); }
    static constexpr auto kHandler = &ButtonTouchCondition::OnGuideButtonClickEvent;

private:
    bool Accepts(const GuideButtonClickEvent& event) const override { return event.btnname == m_btnname; }

    std::string m_btnname;
};

class PanelIsCloseCondition final : public EventCondition<CloseUIPanelEvent, PanelIsCloseCondition> {
public:
    explicit PanelIsCloseCondition(std::string_view args) : m_panlename(args) {}
    void OnCloseUIPanelEvent(const CloseUIPanelEvent& event) { OnEvent(event); }
    static constexpr auto kHandler = &PanelIsCloseCondition::OnCloseUIPanelEvent;

    void Enter() override {
        // Takes over the present state, as an event fired before the registration would not be
        // heard. Only Enter does this: after ResetReached a new event is needed.
        SetIsReached(PanelManager::IsClosingPanel(m_panlename));
        // The qualified name calls the base's Enter; a plain call would recurse into this
        // override.
        EventCondition::Enter();
    }

private:
    bool Accepts(const CloseUIPanelEvent& event) const override { return event.panelName == m_panlename; }

    std::string m_panlename;
};

// Reached by an open event for the named panel, or at Enter when it is open already. A step clears
// its conditions when it begins, so a panel that was open before then counts only once another
// open event comes.
class PanelIsOpenConditon final : public EventCondition<OpenUIPanelEvent, PanelIsOpenConditon> {
public:
    explicit PanelIsOpenConditon(std::string_view args) : m_panelname(args) {}
    void OnOpenUipanelEvent(const OpenUIPanelEvent& event) { OnEvent(event); }
    static constexpr auto kHandler = &PanelIsOpenConditon::OnOpenUipanelEvent;

    void Enter() override {
        SetIsReached(PanelManager::IsOpen(m_panelname));
        EventCondition::Enter();
    }

private:
    bool Accepts(const OpenUIPanelEvent& event) const override { return event.panelName == m_panelname; }

    std::string m_panelname;
};

// Without an argument.

class ScreenTouchCondition final : public EventCondition<GuideScreenClickEvent, ScreenTouchCondition> {
public:
    // GuideUIPanel::TouchScreenClick fires this event without data, so there is nothing to compare
    // and any one counts.
    void OnGuideClickEvent(const GuideScreenClickEvent& event) { OnEvent(event); }
    static constexpr auto kHandler = &ScreenTouchCondition::OnGuideClickEvent;
};

// Has no constructor from text, so CreateGuideKind builds it without the row's argument, and the
// inherited Accepts lets every such event through.
class NewUserRedpacketOpenCondition final : public EventCondition<NewerRedpacketEvent, NewUserRedpacketOpenCondition> {
public:
    void OnNewerRedpacketEvent(const NewerRedpacketEvent& event) { OnEvent(event); }
    static constexpr auto kHandler = &NewUserRedpacketOpenCondition::OnNewerRedpacketEvent;
};

class RayCheckCondition final : public EventCondition<GuideRaySuccessEvent, RayCheckCondition> {
public:
    void OnGuideRaySuccessEvent(const GuideRaySuccessEvent& event) { OnEvent(event); }
    static constexpr auto kHandler = &RayCheckCondition::OnGuideRaySuccessEvent;
};

class HookGrapCompleteCondition final : public EventCondition<RopeGrapCompletedEvent, HookGrapCompleteCondition> {
public:
    void OnRopeGrapCompletedEvent(const RopeGrapCompletedEvent& event) { OnEvent(event); }
    static constexpr auto kHandler = &HookGrapCompleteCondition::OnRopeGrapCompletedEvent;
};

class FlyAnimOverCondition final : public EventCondition<FlyAnimOverEvent, FlyAnimOverCondition> {
public:
    void OnFlyAnimOverEvent(const FlyAnimOverEvent& event) { OnEvent(event); }
    static constexpr auto kHandler = &FlyAnimOverCondition::OnFlyAnimOverEvent;

private:
    void OnReached() const override { Logger::LogDebug("飞行动画结束.."); }
};

} // namespace

// Tries the kinds in turn until a class name equals `type`. For "EnterMapCondition" with "7" the
// first three do not match and the fourth is built with map id 7. The names are the table's
// vocabulary, odd spellings included: renaming a class orphans the rows that use it, and a new
// kind cannot be built until it is added to this list.
std::shared_ptr<GuideConditonNode> GuideConditonNode::Create(std::string_view type, std::string_view args) {
    return CreateGuideKind<GuideConditonNode, BuriedItemBeCatchCondition, BuriedItemBlastedCondition,
                           BuriedItemTouchCondition, EnterMapCondition, ButtonTouchCondition, PanelIsCloseCondition,
                           PanelIsOpenConditon, ScreenTouchCondition, NewUserRedpacketOpenCondition, RayCheckCondition,
                           HookGrapCompleteCondition, FlyAnimOverCondition>(type, args);
}

} // namespace qv
