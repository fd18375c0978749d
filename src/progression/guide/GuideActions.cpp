// The kinds that the `Type` of a guide_action row may name. Each comment opens with the kind's `Args`. With another
// number of parts a kind keeps its defaults; a number that cannot be read raises.

#include "core/events/Events.h"
#include "core/host/GameApp.h"
#include "core/host/Singleton.h"
#include "core/log/Logger.h"
#include "core/text/StringUtil.h"
#include "core/time/Scheduler.h"
#include "data/state/GameState.h"
#include "data/tables/GameConfiguration.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "events/GuideEvents.h"
#include "events/LevelEvents.h"
#include "events/MachineEvents.h"
#include "gameplay/actors/ActorComponents.h"
#include "gameplay/actors/BuriedItem.h"
#include "gameplay/machine/HookRayController.h"
#include "gameplay/machine/MachineController.h"
#include "gameplay/machine/RopeController.h"
#include "progression/guide/GuideActionNode.h"
#include "progression/guide/GuideKinds.h"
#include "progression/guide/GuideModule.h"
#include "progression/guide/GuideUIPanel.h"
#include "progression/guide/GuideUtil.h"
#include "ui/panels/PanelManager.h"

#include <functional>

namespace qv {
namespace {

constexpr float kRayCheckSeconds = 0.01f;

/// "x,y"; zero unless it is exactly two numbers.
Vec3 ReadOffset(std::string_view text) {
    const auto parts = StringUtil::Split(text, ',');
    return parts.size() == 2 ? Vec3{StringUtil::ToFloat(parts[0]), StringUtil::ToFloat(parts[1]), 0} : Vec3{};
}

/// The parts of an argument, kept.
std::vector<std::string> SplitArgs(std::string_view args) {
    std::vector<std::string> parts;
    for (const std::string_view part : StringUtil::Split(args, ';'))
        parts.emplace_back(part);
    return parts;
}

Handle<RopeController> CurrentRope() {
    const Handle<MachineController> machine = Global<MachineController>::Value();
    return machine ? machine->Rope() : nullptr;
}

/// One that leaves nothing to undo.
class OneWayAction : public GuideActionNode {
public:
    void Exit() final {}
};

// Screens

/// "screen,layer": the layer is a `UILAYER`.
class OpenPanelAction final : public OneWayAction {
public:
    explicit OpenPanelAction(std::string_view args) {
        if (const auto parts = StringUtil::Split(args, ','); parts.size() == 2) {
            m_panelname = parts[0];
            m_uilayertype = StringUtil::ToInt(parts[1]);
        }
    }

    void Enter() override { PanelManager::OpenPanel(m_panelname, nullptr, static_cast<UILAYER>(m_uilayertype)); }

private:
    std::string m_panelname;
    int m_uilayertype = 0;
};

/// "screen".
class ClosePanelAction final : public OneWayAction {
public:
    explicit ClosePanelAction(std::string_view args) : m_panelname(args) {}

    void Enter() override { PanelManager::ClosePanel(m_panelname); }

private:
    std::string m_panelname;
};

class StopGuideAction final : public OneWayAction {
public:
    void Enter() override {
        if (const Handle<GuideModule> guide = GameApp::GetModule<GuideModule>())
            guide->StopGuide();
    }
};

// The guide screen

/// Shows one part of the guide screen, if that is open, until `Hide` takes it away.
template <void (GuideUIPanel::*Hide)()>
class ShowAction : public GuideActionNode {
public:
    void Enter() final {
        m_guideUIPanel = PanelManager::GetPanel<GuideUIPanel>();
        if (m_guideUIPanel)
            Show(*m_guideUIPanel);
    }

    void Exit() final {
        if (m_guideUIPanel)
            std::invoke(Hide, *m_guideUIPanel);
    }

private:
    virtual void Show(GuideUIPanel& screen) const = 0;

    Handle<GuideUIPanel> m_guideUIPanel;
};

class ShowGuideMaskAction final : public ShowAction<&GuideUIPanel::HideMask> {
    void Show(GuideUIPanel& screen) const override { screen.ShowMask(); }
};

/// "text;show" or "text;show;seconds": with show 1, the skip mark comes after those seconds.
class ShowFixedDialogAction final : public ShowAction<&GuideUIPanel::HideFixedDialog> {
public:
    explicit ShowFixedDialogAction(std::string_view args) {
        if (const auto parts = StringUtil::Split(args, ';'); parts.size() == 2 || parts.size() == 3) {
            dialogmsg = parts[0];
            show = StringUtil::ToInt(parts[1]) == 1;
            m_time = parts.size() == 3 ? StringUtil::ToFloat(parts[2]) : 0;
        }
    }

private:
    void Show(GuideUIPanel& screen) const override { screen.ShowFixedDialog(dialogmsg, show, m_time); }

    std::string dialogmsg;
    bool show = false;
    float m_time = 0;
};

/// "target;x,y": the hand, that far from a bury id or an object.
class ShowGuideHindAction final : public ShowAction<&GuideUIPanel::HideHind> {
public:
    explicit ShowGuideHindAction(std::string_view args) : m_args(SplitArgs(args)) {
        if (m_args.size() == 2)
            m_vOffset = ReadOffset(m_args[1]);
    }

private:
    void Show(GuideUIPanel& screen) const override {
        screen.ShowHind(GuideUtil::GetGuidePos(m_args.size() == 2 ? m_args[0] : "") + m_vOffset);
    }

    std::vector<std::string> m_args;
    Vec3 m_vOffset;
};

/// "text;target;x,y;show": a bubble placed like the hand; with show 1 it has the skip mark.
template <void (GuideUIPanel::*ShowBubble)(const std::string&, Vec3, bool), void (GuideUIPanel::*Hide)()>
class ShowBubbleAction : public ShowAction<Hide> {
public:
    explicit ShowBubbleAction(std::string_view args) : m_args(SplitArgs(args)) {
        if (m_args.size() == 4) {
            dialogmsg = m_args[0];
            m_vOffset = ReadOffset(m_args[2]);
            m_show = StringUtil::ToInt(m_args[3]) == 1;
        }
    }

private:
    void Show(GuideUIPanel& screen) const override {
        const Vec3 position = GuideUtil::GetGuidePos(m_args.size() == 4 ? m_args[1] : "") + m_vOffset;
        std::invoke(ShowBubble, screen, dialogmsg, Vec3{position.x, position.y, 0}, m_show);
    }

    std::vector<std::string> m_args;
    std::string dialogmsg;
    Vec3 m_vOffset;
    bool m_show = false;
};

class ShowLeftDialogAction final
    : public ShowBubbleAction<&GuideUIPanel::ShowLeftDialog, &GuideUIPanel::HideLeftDialog> {
    using ShowBubbleAction::ShowBubbleAction;
};

class ShowRightDialogAction final
    : public ShowBubbleAction<&GuideUIPanel::ShowRightDialog, &GuideUIPanel::HideRightDialog> {
    using ShowBubbleAction::ShowBubbleAction;
};

// What the player may tap

/// "bury id,order": lifts the item to that sorting order, above the mask, and reports the taps on it.
class LightBuriedItemAction final : public GuideActionNode {
public:
    explicit LightBuriedItemAction(std::string_view args) {
        if (const auto parts = StringUtil::Split(args, ','); parts.size() == 2) {
            m_buryid = StringUtil::ToInt(parts[0]);
            m_setlayer = StringUtil::ToInt(parts[1]);
        }
    }

    void Enter() override {
        if (const Handle<BuriedItem> item = GuideUtil::FindBuried(m_buryid)) {
            m_spriteRender = item->Object().Get<SpriteRenderer>();
            m_lastlayer = m_spriteRender ? m_spriteRender->OwnSortingOrder() : std::nullopt;
        }
        if (!m_spriteRender)
            return;
        m_spriteRender->SetSortingOrder(m_setlayer);

        m_btn = m_spriteRender->Object().GetOrAdd<Button>();
        m_btn->SetGreys(false);
        SetTappable(true);
        m_btn->onClick.Add([id = m_buryid] { Events<BuriedItemClickEvent>::Fire({id}); });
    }

    void Exit() override {
        if (!m_spriteRender || !m_btn)
            return;
        m_spriteRender->SetSortingOrder(m_lastlayer);
        SetTappable(false);
    }

private:
    void SetTappable(bool tappable) {
        m_btn->onClick.Clear();
        m_btn->SetInteractable(tappable);
        // The button stays on the item, where it must not keep taps from the machine.
        m_spriteRender->SetRaycastTarget(tappable);
    }

    int m_buryid = 0;
    int m_setlayer = 0;
    std::optional<int> m_lastlayer;
    Handle<SpriteRenderer> m_spriteRender;
    Handle<Button> m_btn;
};

/// "object,order": lifts the object and all under it to that sorting order. It ends without a canvas, even if it had
/// one before.
class LightButtonAction final : public GuideActionNode {
public:
    explicit LightButtonAction(std::string_view args) {
        if (const auto parts = StringUtil::Split(args, ','); parts.size() == 2) {
            btnpath = parts[0];
            m_layer = StringUtil::ToInt(parts[1]);
        }
    }

    void Enter() override {
        m_btn = Scene::Find(btnpath);
        m_canvas = nullptr;
        if (!m_btn)
            return;
        m_oldlayer = m_btn->Layer();
        m_canvas = m_btn->GetOrAdd<Canvas>();
        m_canvas->SetOverrideSorting(true);
        m_canvas->SetSortingOrder(m_layer);
    }

    void Exit() override {
        // At once: the next step may light the same object in this frame.
        if (m_canvas)
            m_canvas->DestroyImmediate();
    }

private:
    std::string btnpath;
    int m_layer = 0;
    Handle<SceneObject> m_btn;
    /// The object's engine layer when it was lit; lighting leaves it as it is.
    int m_oldlayer = 0;
    Handle<Canvas> m_canvas;
};

/// "object;seconds": makes its button interactable after that long, even if the step has ended by then.
class DelayOpenBtnInteractableAction final : public GuideActionNode {
public:
    explicit DelayOpenBtnInteractableAction(std::string_view args) {
        if (const auto parts = StringUtil::Split(args, ';'); parts.size() == 2) {
            m_btnname = parts[0];
            m_delaytime = StringUtil::ToFloat(parts[1]);
        }
    }

    void Enter() override {
        const Handle<SceneObject> object = Scene::Find(m_btnname);
        m_btn = object ? object->Get<Button>() : nullptr;
        if (!m_btn)
            return;
        const Action open{m_btn.Get(), [button = m_btn] { button->SetInteractable(true); }};
        if (m_delaytime > 0)
            Scheduler::Get().AddOnceTimer(m_delaytime, open);
        else
            open();
    }

    void Exit() override {
        if (m_btn)
            m_btn->SetInteractable(false);
    }

private:
    std::string m_btnname;
    float m_delaytime = 0;
    Handle<Button> m_btn;
};

// The props

/// "missiles,potions,aims": gives each to a player who has none of it.
class InitSceneItemAction final : public OneWayAction {
public:
    explicit InitSceneItemAction(std::string_view args) {
        if (const auto parts = StringUtil::Split(args, ','); parts.size() == 3) {
            m_huojian = StringUtil::ToInt(parts[0]);
            m_yaoshui = StringUtil::ToInt(parts[1]);
            m_zhinadana = StringUtil::ToInt(parts[2]);
        }
    }

    void Enter() override {
        GameState& state = GameState::Instance();
        if (state.DetonatorNum() == 0)
            state.SetDetonatorNum(m_huojian);
        if (state.MedicineNum() == 0)
            state.SetMedicineNum(m_yaoshui);
        if (state.LockPosPropNum() == 0)
            state.SetLockPosPropNum(m_zhinadana);
    }

private:
    int m_huojian = 0;
    int m_yaoshui = 0;
    int m_zhinadana = 0;
};

/// "item id": holds that prop's count-down.
class ItemCDCoolTimePauseAction final : public GuideActionNode {
public:
    explicit ItemCDCoolTimePauseAction(std::string_view args) : m_itemid(StringUtil::ToInt(args)) {}

    void Enter() override { Events<ItemCDCoolTimeChangeEvent>::Fire({m_itemid, true}); }
    void Exit() override { Events<ItemCDCoolTimeChangeEvent>::Fire({m_itemid, false}); }

private:
    int m_itemid;
};

// The machine

class DoCatchAction final : public OneWayAction {
public:
    void Enter() override {
        if (const Handle<MachineController> machine = Global<MachineController>::Value())
            machine->DoCatch();
    }
};

/// "bury id": hangs the rope towards that item.
class HookLookAtAction final : public OneWayAction {
public:
    explicit HookLookAtAction(std::string_view args) : m_targetid(StringUtil::ToInt(args)) {}

    void Enter() override {
        const Handle<BuriedItem> item = GuideUtil::FindBuried(m_targetid);
        if (const Handle<RopeController> rope = CurrentRope(); rope && item)
            rope->Object().SetUp((rope->Object().Position() - item->Object().Position()).XY());
    }

private:
    int m_targetid;
};

/// The machine takes the swing up again by itself, after its next throw.
class MachineStopRotateAction final : public OneWayAction {
public:
    void Enter() override {
        if (const Handle<RopeController> rope = CurrentRope())
            rope->StopSwing();
    }
};

/// Holds the throw or the pull under way.
class MachineStopStretchAction final : public GuideActionNode {
public:
    void Enter() override {
        if (const Handle<RopeController> rope = CurrentRope())
            rope->StopMove();
    }

    void Exit() override {
        if (const Handle<RopeController> rope = CurrentRope())
            rope->ResumeMove();
    }
};

/// "bury id": fires `GuideRaySuccessEvent` for as long as the hook points at such an item.
class OpenRaycastAction final : public GuideActionNode {
public:
    explicit OpenRaycastAction(std::string_view args) : m_targetId(StringUtil::ToInt(args)) {}

    void Enter() override {
        // A step that was dropped has left its timer running.
        Exit();
        const Handle<MachineController> machine = Global<MachineController>::Value();
        m_hookController = machine ? machine->Hook() : nullptr;
        m_timer = Scheduler::Get().AddRepeatTimer(kRayCheckSeconds, {this, &OpenRaycastAction::OpenRaycast});
        Logger::LogDebugFormat("开启射线检测:{0}", m_targetId);
    }

    void Exit() override { Scheduler::Get().RemoveTimer(m_timer); }

private:
    void OpenRaycast() {
        if (!m_hookController)
            return;
        const float reach = GameConfiguration::MetreToUnit(GameState::Instance().MachineStretchLength());
        float distance = 0;
        const Handle<BuriedItem> item = m_hookController->RaycastForwardBuriedItem(reach, distance);
        const auto buried = item ? item->OwnerComponent<ActorBuriedComponent>() : nullptr;
        if (buried && buried->GetBuryId() == m_targetId)
            Events<GuideRaySuccessEvent>::Fire();
    }

    int m_targetId;
    Handle<HookRayController> m_hookController;
    TimerHandle m_timer;
};

} // namespace

std::shared_ptr<GuideActionNode> GuideActionNode::Create(std::string_view type, std::string_view args) {
    return CreateGuideKind<GuideActionNode, OpenPanelAction, ClosePanelAction, StopGuideAction, ShowGuideMaskAction,
                           ShowFixedDialogAction, ShowGuideHindAction, ShowLeftDialogAction, ShowRightDialogAction,
                           LightBuriedItemAction, LightButtonAction, DelayOpenBtnInteractableAction,
                           InitSceneItemAction, ItemCDCoolTimePauseAction, DoCatchAction, HookLookAtAction,
                           MachineStopRotateAction, MachineStopStretchAction, OpenRaycastAction>(type, args);
}

} // namespace qv
