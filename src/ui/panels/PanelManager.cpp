/*
 * Opens, closes, caches and numbers screens. An opening first tries Reuse, which answers with a
 * screen that is open, still closing or cached; failing that, a template is loaded and OnNewPanel
 * clones it under the canvas. Closing moves a screen from m_panels to m_closingPanels and calls
 * its Hidden; ReleasePanel then reopens it for a pending request or puts it into m_residentPanels.
 * The order of m_panels, bottom to top, drives RefreshSortingOrders and tells whether the main
 * panel is covered. Initialize comes first in a scene, since it finds the parent for new screens.
 */
#include "ui/panels/PanelManager.h"

#include "core/events/Events.h"
#include "core/log/Logger.h"
#include "data/resources/AssetLoadManager.h"
#include "data/resources/ResHelper.h"
#include "engine/base/Ascii.h"
#include "engine/base/Screen.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "events/AppEvents.h"

#include <fmt/format.h>

namespace qv {
namespace {

/// The one screen with a notch at its side, and the units that keep clear of it.
constexpr int kNotchedWidth = 2436;
constexpr int kNotchedHeight = 1125;
constexpr float kNotchInset = 109;

// Sets one bit per layer id, so layers 0 and 5 give 1 | 32 = 33. Ids must lie in 0 to 31, as a
// shift outside the width of the mask is undefined.
uint32_t MaskOf(std::initializer_list<int> layers) {
    uint32_t mask = 0;
    for (const int layer : layers)
        mask |= 1u << layer;
    return mask;
}

std::string BundleOf(std::string_view uiName) {
    return PanelManager::TemplatePath(uiName) + ".bundle";
}

/// The object's component of the class of that name, added when missing; a plain screen when there is no such class.
Handle<UIBase> ScreenOn(SceneObject& object, std::string_view uiName) {
    const ComponentType* type = ComponentType::Find(uiName);
    // The search also returns screens on child objects, which are screens of their own and must
    // not be taken for this one. With a known class the type must match exactly; without one,
    // whatever screen sits on the object itself will do.
    for (const Handle<UIBase>& screen : object.GetAllInChildren<UIBase>()) {
        if (&screen->Object() == &object && (!type || &screen->Type() == type))
            return screen;
    }
    // The class found by name need not be a screen. The cast then yields none, and the plain
    // screen below is added instead.
    const Handle<UIBase> added = type ? object.Add(*type).As<UIBase>() : nullptr;
    return added ? added : object.Add<UIBase>();
}

void DestroyUI(const Handle<UIBase>& ui) {
    if (!ui)
        return;
    // Worked out before the destruction, because it reads the name from the screen itself.
    const std::string bundle = fmt::format("ui/{}.bundle", AsciiLower(ui->uiName));
    ui->UIDestroy();
    ui->Object().Destroy();
    AssetLoadManager::UnLoadAssetBundle(bundle);
}

template <class Panels>
Handle<UIBase> FindNamed(const Panels& panels, std::string_view uiName) {
    // Empty handles are skipped, so a list may be searched before it has been tidied. The first
    // match counts, which in m_panels is the lowest.
    const auto found = std::ranges::find_if(panels, [&](const auto& ui) { return ui && ui->uiName == uiName; });
    return found == panels.end() ? nullptr : *found;
}

} // namespace

void PanelManager::Initialize() {
    PanelManager& self = *Instance();
    self.m_cachePanelMgrTransform = &self.Object();
    self.m_pParent = Scene::FindWithTag(TAG_UICANGAS);
    const Handle<SceneObject> camera = Scene::FindWithTag(TAG_UICAMERA);
    // A scene without a tagged camera falls back on its main one, whereas a missing canvas object
    // leaves the parent and the canvas empty.
    self.m_uicamera = camera ? camera->Get<Camera>() : Camera::Main();
    self.m_uicanvas = self.m_pParent ? self.m_pParent->Get<Canvas>() : nullptr;
    if (!self.m_pParent)
        Logger::LogErrorFormat("The scene has no object tagged {0}", std::string_view(TAG_UICANGAS));
    self.ReadLayers();
}

// The layer ids are read here as well as in Initialize, so that the camera steps have them even if
// the manager is created by another call first.
void PanelManager::OnCreateInstance() {
    m_cachePanelMgrTransform = &Object();
    ReadLayers();
}

void PanelManager::ReadLayers() {
    DefaultLayer = Scene::LayerId("Default");
    TerrainLayer = Scene::LayerId("Terrain");
    PlayerLayer = Scene::LayerId("Player");
    UILayer = Scene::LayerId("UI");
    HideLayer = Scene::LayerId("HideLayer");
}

void PanelManager::NarrowCameraFor(const UIBase& ui) const {
    // Replaces the whole mask: while a full screen is up, the main camera draws these three layers
    // and leaves out the rest. Screens that are not full leave the mask alone.
    if (ui.IsFullPanel() && Camera::Main())
        Camera::Main()->SetCullingMask(MaskOf({DefaultLayer, TerrainLayer, PlayerLayer}));
}

void PanelManager::WidenCameraFor(const UIBase& ui) const {
    // Does not restore an earlier mask but sets a fixed one, every layer except these two. A mask
    // that other code had set on the main camera is lost.
    if (ui.IsFullPanel() && Camera::Main())
        Camera::Main()->SetCullingMask(~MaskOf({UILayer, HideLayer}));
}

void PanelManager::Clear() {
    const Handle<PanelManager> self = Existing();
    if (!self)
        return;
    // OnLoaded looks for its load in this table, so emptying it makes a template that arrives
    // later go unused.
    self->m_loadingPanels.clear();
    // The list is taken out before the first screen is destroyed, so code that runs during the
    // destruction finds no open screens and cannot disturb the loop.
    std::ranges::for_each(std::exchange(self->m_panels, {}), DestroyUI);
    std::ranges::for_each(std::exchange(self->m_residentPanels, {}), DestroyUI);
}

void PanelManager::OnDestroy() {
    // Clear works on the current instance, not on this object. Without the test, a surplus manager
    // being destroyed would take down the screens of the real one.
    if (IsInstance())
        Clear();
    ComponentSingleton::OnDestroy();
}

// Opening.

Handle<UIBase> PanelManager::OpenPanel(std::string_view uiName, Model model, UILAYER layer, bool isAsset,
                                       bool reorder) {
    PanelManager& self = *Instance();
    const PanelInfo request{std::string(uiName), layer, std::move(model)};
    Handle<UIBase> ui = self.Reuse(request, reorder);
    if (!ui) {
        const Handle<SceneObject> prefab =
            isAsset ? AssetLoadManager::LoadAsset<SceneObject>(BundleOf(uiName), request.name)
                    : ResHelper::LoadAsset<SceneObject>(TemplatePath(uiName));
        ui = prefab ? self.OnNewPanel(*prefab, request) : nullptr;
    }
    // Reuse may have returned a screen that is still closing, and a new one may have closed itself
    // in its hooks. Neither is open, so the camera stays as it is; the test also covers a missing
    // template, where ui is empty.
    if (IsOpen(uiName))
        self.NarrowCameraFor(*ui);
    return ui;
}

void PanelManager::OpenPanelAsync(std::string_view uiName, PanelCompleteHandler<> done, Model model, UILAYER layer,
                                  bool isAsset, bool reorder) {
    PanelManager& self = *Instance();
    const PanelInfo request{std::string(uiName), layer, std::move(model), std::move(done)};
    // For an open or a cached screen the handler has already run when this returns. For a closing
    // one it is kept until ReleasePanel.
    if (self.Reuse(request, reorder))
        return;
    // A second request for a template under way joins its list rather than loading it again. Its
    // own isAsset and reorder then have no effect.
    if (const auto load = self.m_loadingPanels.find(uiName); load != self.m_loadingPanels.end())
        load->second->push_back(request);
    else
        self.StartLoad(request, isAsset);
}

Handle<UIBase> PanelManager::Reuse(const PanelInfo& request, bool reorder) {
    if (Handle<UIBase> open = GetPanel(request.name)) {
        NarrowCameraFor(*open);
        if (reorder) {
            // The variable is a copy of the handle, not a reference into the list, so it survives
            // the erasure. Reordering A in A, B, C gives B, C, A.
            std::erase(m_panels, open);
            m_panels.push_back(open);
            RefreshSortingOrders();
        }
        Reopen(*open, request);
        return open;
    }
    if (Handle<UIBase> closing = GetClosingPanel(request.name)) {
        // Overwrites a request already pending for this name, whose handler is then never called.
        // The caller gets the closing screen, which opens again in ReleasePanel.
        m_waitReopenPanels[request.name] = request;
        return closing;
    }
    Handle<UIBase> cached = FindNamed(m_residentPanels, request.name);
    if (cached) {
        // Leaves the cache before it is shown again, so that a screen is never both cached and
        // open.
        std::erase(m_residentPanels, cached);
        OnAddPanel(*cached);
        Reopen(*cached, request);
        RefreshSortingOrders();
    }
    return cached;
}

void PanelManager::Reopen(UIBase& ui, const PanelInfo& request) {
    ui.uiLayer = request.layer;
    ui.Shown();
    // An exception in the refresh is held back here, so that the requester still gets its answer.
    Logger::Guard([&] { ui.Refresh(request.model); });
    request.done(&ui);
}

void PanelManager::StartLoad(const PanelInfo& request, bool isAsset) {
    // The list is shared by the table and the callback. OnLoaded compares the two pointers to tell
    // its own load from a later one of the same name. It is entered before the load starts, so
    // even an immediate answer would find it.
    const Load load = m_loadingPanels[request.name] = std::make_shared<std::vector<PanelInfo>>(1, request);
    const ResHelper::ObjectLoaded loaded{this, [this, load](Handle<SceneObject> prefab) { OnLoaded(load, prefab); }};
    if (isAsset)
        ResHelper::Instance()->LoadAssetAsync<SceneObject>(BundleOf(request.name), request.name, loaded);
    else
        ResHelper::Instance()->LoadResourceAsync(TemplatePath(request.name), loaded);
}

void PanelManager::OnLoaded(const Load& load, Handle<SceneObject> prefab) {
    // Holds the list itself, so the requests outlive their table entry. Each handler is guarded
    // separately, and one that throws does not keep the others from their answer.
    const auto answer = [load](Handle<UIBase> ui) {
        for (const PanelInfo& request : *load)
            Logger::Guard([&] { request.done(ui); });
    };
    // This must be a copy. Its handler is replaced by answer below, and if that changed the entry
    // in the list, answer would call itself without end.
    PanelInfo first = load->front();
    // Leaving a scene empties the table, and the next scene may have started a load of its own.
    const auto entry = m_loadingPanels.find(first.name);
    if (entry == m_loadingPanels.end() || entry->second != load)
        return answer(nullptr);
    // Removed before any handler runs, so that a handler asking for the same screen does not join
    // a list that is already being answered.
    m_loadingPanels.erase(entry);

    // Meanwhile a synchronous opening may have made the screen, and it may even have been closed again.
    if (const Handle<UIBase> open = GetPanel(first.name))
        return answer(open);
    // Whichever way Reuse serves the first request, all the waiting ones are now answered with it:
    // at once from the cache, or later when a closing screen has been released.
    first.done = answer;
    if (Reuse(first, false))
        return;

    // Stays empty when the template is missing, and the requesters are then answered with none.
    Handle<UIBase> ui;
    if (prefab)
        Logger::Guard([&] { ui = OnNewPanel(*prefab, first); });
    answer(ui);
}

Handle<UIBase> PanelManager::OnNewPanel(const SceneObject& prefab, const PanelInfo& request) {
    const Handle<SceneObject> object = prefab.Clone(m_pParent);
    object->SetName(request.name);
    object->SetLayer(Scene::LayerId("UI"));
    object->SetActive(true);
    if (IsIphoneX())
        object->SetInsets({kNotchInset, 0, kNotchInset, 0});
    object->SetLocalScale(1);
    const Handle<Canvas> canvas = object->GetOrAdd<Canvas>();
    // Lets the canvas be sorted by its own order, the one RefreshSortingOrders gives it, rather
    // than by that of the canvas above it.
    canvas->SetOverrideSorting(true);

    Handle<UIBase> ui = ScreenOn(*object, request.name);
    ui->uiName = request.name;
    ui->uiLayer = request.layer;
    ui->cacheCanvas = canvas; // A listener of the cover event may already have the screens ordered.
    // Listed before its hooks run, so that they find it open and may even close it.
    OnAddPanel(*ui);
    // A screen whose hooks fail is shown all the same, so that the player can close it.
    Logger::Guard([&] { ui->Initialization(request.model); });
    RefreshSortingOrders();
    if (GetPanel(request.name) == ui) // It may have closed itself.
        ui->Shown();
    return ui;
}

void PanelManager::OnAddPanel(UIBase& ui) {
    // Must be read before the list grows, since afterwards the new screen is on top. With only the
    // HUD open, adding A fires the event; adding B above A does not.
    const bool covers = MainPanelIsOnTop();
    std::erase(m_panels, nullptr);
    m_panels.emplace_back(&ui);
    if (covers)
        Events<MainUIOnCoverEvent>::Fire();
}

void PanelManager::OnRemovePanel(UIBase& ui) {
    // Forgotten before the test below, so that the HUD's own closing does not announce that it
    // appears.
    if (m_pMainPanel == &ui)
        m_pMainPanel = nullptr;
    std::erase(m_panels, &ui);
    if (MainPanelIsOnTop())
        Events<MainUIOnAppearEvent>::Fire();
}

// Closing.

void PanelManager::ClosePanel(std::string_view uiName) {
    if (const Handle<UIBase> ui = GetPanel(uiName)) {
        Existing()->WidenCameraFor(*ui);
        Existing()->Close(*ui);
    }
}

void PanelManager::CloseOtherPanel(std::string_view uiName) {
    // Walks a copy, as closing a screen erases it from m_panels.
    for (const Handle<UIBase>& ui : OpenPanels()) {
        if (ui && ui->uiName != uiName)
            ClosePanel(ui->uiName);
    }
}

void PanelManager::CloseAllPanel() {
    const Handle<PanelManager> self = Existing();
    if (!self)
        return;
    // The list is emptied first. With no top screen left, the removals do not fire the appear
    // event between one closing and the next.
    for (const Handle<UIBase>& ui : std::exchange(self->m_panels, {})) {
        if (ui)
            self->Close(*ui);
    }
}

void PanelManager::Close(UIBase& ui) {
    // A request that is pending now was made of a screen that went with an earlier scene.
    m_waitReopenPanels.erase(ui.uiName);
    // Recorded first, so that a listener who hears the HUD appear and asks for this screen does not get a second.
    m_closingPanels[ui.uiName] = &ui;
    // Comes before Hidden, so that the screen no longer counts as open while it goes from view.
    OnRemovePanel(ui);
    ui.Hidden();
}

void PanelManager::DestroyPanel(std::string_view uiName) {
    const Handle<UIBase> ui = GetPanel(uiName);
    if (!ui)
        return;
    Existing()->WidenCameraFor(*ui);
    Existing()->OnRemovePanel(*ui);
    DestroyUI(ui);
    RefreshSortingOrders();
}

void PanelManager::ReleasePanel(UIBase& ui) {
    const Handle<PanelManager> self = Existing();
    if (!self)
        return;
    // A screen that ran its close step by itself must not be both open and cached.
    if (GetPanel(ui.uiName) == &ui)
        self->OnRemovePanel(ui);
    // Taken off before a pending request is served; otherwise a name could be found both open and
    // closing.
    self->m_closingPanels.erase(ui.uiName);

    // Extracting removes the request yet keeps it alive through Reopen, so it is served once, and
    // a handler may ask for the screen anew.
    if (const auto pending = self->m_waitReopenPanels.extract(ui.uiName)) {
        self->OnAddPanel(ui);
        self->Reopen(ui, pending.mapped());
    } else {
        auto& cache = self->m_residentPanels;
        // Drops an earlier entry of the same screen, so that it is cached once and cannot be
        // destroyed through a second entry.
        std::erase_if(cache, [&ui](const Handle<UIBase>& each) { return !each || each == &ui; });
        cache.emplace_front(&ui);
        // The queue hears only of a screen that has really gone, not of one reopened above. It may
        // open its next screen straight from the cache, so the size is tested afterwards.
        self->m_pQueuePanels.CloseQueuePanel(ui);
        // With nine cached, a tenth reaches the limit and the oldest, at the back, is destroyed,
        // which leaves nine.
        if (cache.size() >= MAX_RESIDENT_COUNT) {
            const Handle<UIBase> oldest = cache.back();
            cache.pop_back();
            DestroyUI(oldest);
        }
    }
    RefreshSortingOrders();
}

// Out of view and back.

bool PanelManager::HidePanel(std::string_view uiName) {
    const Handle<UIBase> ui = GetPanel(uiName);
    if (!ui)
        return false;
    Existing()->WidenCameraFor(*ui);
    // Only the object is switched off. The screen keeps its place in m_panels and its sorting
    // order.
    ui->Object().SetActive(false);
    return true;
}

bool PanelManager::ShowPanel(std::string_view uiName) {
    const Handle<UIBase> ui = GetPanel(uiName);
    if (!ui)
        return false;
    Existing()->NarrowCameraFor(*ui);
    ui->Shown();
    return true;
}

void PanelManager::HideOtherPanel(std::string_view uiName) {
    for (const Handle<UIBase>& ui : OpenPanels()) {
        if (ui && ui->uiName != uiName)
            HidePanel(ui->uiName);
    }
}

void PanelManager::HideAllPanel() {
    HideOtherPanel("");
}

void PanelManager::ShowAllPanel() {
    for (const Handle<UIBase>& ui : OpenPanels()) {
        Existing()->NarrowCameraFor(*ui);
        // Unlike ShowPanel, this does not call Shown.
        ui->Object().SetActive(true);
    }
}

// Asking.

Handle<UIBase> PanelManager::GetPanel(std::string_view uiName) {
    return Existing() ? FindNamed(Existing()->m_panels, uiName) : nullptr;
}

Handle<UIBase> PanelManager::GetClosingPanel(std::string_view uiName) {
    if (!Existing())
        return nullptr;
    const auto& closing = Existing()->m_closingPanels;
    const auto found = closing.find(uiName);
    return found == closing.end() ? nullptr : found->second;
}

Handle<SceneObject> PanelManager::GetPanelTransform(std::string_view uiName) {
    const Handle<UIBase> ui = GetPanel(uiName);
    return ui ? ui->cacheTransform : nullptr;
}

std::vector<Handle<UIBase>> PanelManager::OpenPanels() {
    std::vector<Handle<UIBase>> panels;
    if (Existing())
        panels = Existing()->m_panels;
    std::erase(panels, nullptr);
    return panels;
}

Handle<UIBase> PanelManager::TopPanel() {
    const std::vector<Handle<UIBase>> panels = OpenPanels();
    return panels.empty() ? nullptr : panels.back();
}

bool PanelManager::IsCovered(const UIBase& ui) {
    const Handle<PanelManager> self = Existing();
    if (!self)
        return false;
    // Compares the orders last given by RefreshSortingOrders, and an equal order does not cover.
    // Inactive screens are passed over, as they cover nothing.
    const auto above = [&ui](const Handle<UIBase>& other) {
        return other && other.Get() != &ui && other->Object().ActiveSelf() && other->sortingOrder > ui.sortingOrder;
    };
    if (std::ranges::any_of(self->m_panels, above))
        return true;
    // Closing screens have left m_panels but may still be in view, so they are checked too.
    for (const auto& [name, closing] : self->m_closingPanels) {
        if (above(closing))
            return true;
    }
    return false;
}

bool PanelManager::HasQueuePanel() {
    return Existing() && Existing()->m_pQueuePanels.HasQueuePanel();
}

bool PanelManager::HasQueuePanel(std::string_view uiName) {
    return Existing() && Existing()->m_pQueuePanels.HasQueuePanel(uiName);
}

Handle<UIBase> PanelManager::MainPanel() {
    return Existing() ? Existing()->m_pMainPanel : nullptr;
}

void PanelManager::SetMainPanel(Handle<UIBase> panel) {
    Instance()->m_pMainPanel = std::move(panel);
}

// The scene.

Handle<SceneObject> PanelManager::Parent() {
    return Existing() ? Existing()->m_pParent : nullptr;
}

Handle<Camera> PanelManager::UICamera() {
    return Existing() ? Existing()->m_uicamera : nullptr;
}

Handle<Canvas> PanelManager::UICanvas() {
    return Existing() ? Existing()->m_uicanvas : nullptr;
}

Vec2 PanelManager::CanvasSize() {
    const Handle<PanelManager> self = Existing();
    return self ? self->m_canvasSize : kCanvasSize;
}

bool PanelManager::IsIphoneX() {
    return Screen::Width() == kNotchedWidth && Screen::Height() == kNotchedHeight;
}

void PanelManager::RefreshSortingOrders() {
    const Handle<PanelManager> self = Existing();
    if (!self)
        return;
    self->m_lowOrder = static_cast<int>(UIORDER::LowStart);
    self->m_normalOrder = static_cast<int>(UIORDER::NormalStart);
    self->m_highOrder = static_cast<int>(UIORDER::HighStart);
    for (const Handle<UIBase>& ui : OpenPanels()) {
        int* const counter = ui->uiLayer == UILAYER::LOW      ? &self->m_lowOrder
                             : ui->uiLayer == UILAYER::NORMAL ? &self->m_normalOrder
                             : ui->uiLayer == UILAYER::HIGH   ? &self->m_highOrder
                                                              : nullptr;
        // Takes the counter's old value and moves it on by StepOrder. Open screens of layers
        // NORMAL, LOW, NORMAL get NormalStart, LowStart and NormalStart + 10. A screen of another
        // layer gets 0.
        ui->sortingOrder = counter ? std::exchange(*counter, *counter + StepOrder) : 0;
        if (ui->cacheCanvas)
            ui->cacheCanvas->SetSortingOrder(ui->sortingOrder);
        else
            Logger::LogWarning("uicanvas is null" + ui->uiName);
    }
}

void PanelManager::ShowOpenOrCloseEffects(const std::vector<Handle<SceneObject>>& effects, bool show) {
    for (const Handle<SceneObject>& effect : effects) {
        if (effect)
            effect->SetActive(show);
    }
}

std::string PanelManager::TemplatePath(std::string_view name) {
    // TaskUIPanel gives UIprefabs/TaskUIPanel.
    return fmt::format("{}/{}", UI_PATH, name);
}

} // namespace qv
