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

/// Reached by every event of one record that it accepts.
template <class Event>
class EventCondition : public GuideConditonNode {
public:
    void Enter() override { Events<Event>::Register({this, &EventCondition::OnEvent}); }

    void Exit() override {
        Events<Event>::Unregister({this, &EventCondition::OnEvent});
        SetIsReached(false);
    }

protected:
    virtual bool Accepts(const Event&) const { return true; }
    virtual void OnReached() const {}

private:
    void OnEvent(const Event& event) {
        if (!Accepts(event))
            return;
        SetIsReached(true);
        OnReached();
    }
};

// Items and maps. The argument is a bury id or a map id.

class BuriedItemBeCatchCondition final : public EventCondition<HookCatchBuryItemEvent> {
public:
    explicit BuriedItemBeCatchCondition(std::string_view args) : m_targetid(StringUtil::ToInt(args)) {}

private:
    bool Accepts(const HookCatchBuryItemEvent& event) const override { return event.buryid == m_targetid; }
    void OnReached() const override { Logger::LogDebugFormat("掩埋物被抓到了:{0}", m_targetid); }

    int m_targetid;
};

class BuriedItemBlastedCondition final : public EventCondition<BuriedItemBlastedEvent> {
public:
    explicit BuriedItemBlastedCondition(std::string_view args) : m_burieditemId(StringUtil::ToInt(args)) {}

private:
    bool Accepts(const BuriedItemBlastedEvent& event) const override { return event.burideitemid == m_burieditemId; }

    int m_burieditemId;
};

/// Only an item that a `LightBuriedItemAction` has lit can be tapped.
class BuriedItemTouchCondition final : public EventCondition<BuriedItemClickEvent> {
public:
    explicit BuriedItemTouchCondition(std::string_view args) : m_burideitemid(StringUtil::ToInt(args)) {}

private:
    bool Accepts(const BuriedItemClickEvent& event) const override { return event.burideitemid == m_burideitemid; }
    void OnReached() const override { Logger::LogDebugFormat("掩埋物被点击:{0}", m_burideitemid); }

    int m_burideitemid;
};

class EnterMapCondition final : public EventCondition<EnterSceneMapEvent> {
public:
    explicit EnterMapCondition(std::string_view args) : m_mapid(StringUtil::ToInt(args)) {}

private:
    bool Accepts(const EnterSceneMapEvent& event) const override { return event.MapId == m_mapid; }

    int m_mapid;
};

// Buttons and screens. The argument is the name of a button's object, or of a screen's class.

class ButtonTouchCondition final : public EventCondition<GuideButtonClickEvent> {
public:
    explicit ButtonTouchCondition(std::string_view args) : m_btnname(args) {}

private:
    bool Accepts(const GuideButtonClickEvent& event) const override { return event.btnname == m_btnname; }

    std::string m_btnname;
};

class PanelIsCloseCondition final : public EventCondition<CloseUIPanelEvent> {
public:
    explicit PanelIsCloseCondition(std::string_view args) : m_panlename(args) {}

    void Enter() override {
        SetIsReached(PanelManager::IsClosingPanel(m_panlename));
        EventCondition::Enter();
    }

private:
    bool Accepts(const CloseUIPanelEvent& event) const override { return event.panelName == m_panlename; }

    std::string m_panlename;
};

class PanelIsOpenConditon final : public EventCondition<OpenUIPanelEvent> {
public:
    explicit PanelIsOpenConditon(std::string_view args) : m_panelname(args) {}

    void Enter() override {
        SetIsReached(PanelManager::IsOpen(m_panelname));
        EventCondition::Enter();
    }

private:
    bool Accepts(const OpenUIPanelEvent& event) const override { return event.panelName == m_panelname; }

    std::string m_panelname;
};

// Without an argument.

class ScreenTouchCondition final : public EventCondition<GuideScreenClickEvent> {};
class NewUserRedpacketOpenCondition final : public EventCondition<NewerRedpacketEvent> {};
class RayCheckCondition final : public EventCondition<GuideRaySuccessEvent> {};
class HookGrapCompleteCondition final : public EventCondition<RopeGrapCompletedEvent> {};

class FlyAnimOverCondition final : public EventCondition<FlyAnimOverEvent> {
    void OnReached() const override { Logger::LogDebug("飞行动画结束.."); }
};

} // namespace

std::shared_ptr<GuideConditonNode> GuideConditonNode::Create(std::string_view type, std::string_view args) {
    return CreateGuideKind<GuideConditonNode, BuriedItemBeCatchCondition, BuriedItemBlastedCondition,
                           BuriedItemTouchCondition, EnterMapCondition, ButtonTouchCondition, PanelIsCloseCondition,
                           PanelIsOpenConditon, ScreenTouchCondition, NewUserRedpacketOpenCondition, RayCheckCondition,
                           HookGrapCompleteCondition, FlyAnimOverCondition>(type, args);
}

} // namespace qv
