#pragma once

#include "core/host/ComponentSingleton.h"
#include "ui/panels/ManifestReader.h"
#include "ui/panels/QueuePanels.h"

#include <map>

namespace qv {

class Camera;

/// Opens screens by the names of their classes, keeps the open ones in one list from bottom to top, gives each its
/// sorting order, and keeps closed ones for their next opening. It tells the main HUD when another screen covers it.
///
///     PanelManager::OpenPanel<TaskUIPanel>();
///     PanelManager::OpenPanelAsync<CongraUIPanel>({}, model, UILAYER::HIGH);
///
/// A screen that is open already starts afresh with the new model, and with `reorder` moves to the top. One that is
/// still closing opens again when it has gone, for the last request alone. `isAsset` takes the template from a bundle.
/// Closing and asking are safe at any time, also while the game shuts down.
class PanelManager final : public ComponentSingleton<PanelManager> {
public:
    using Model = std::shared_ptr<IUIModel>;

    static constexpr char TAG_UICANGAS[] = "GuiCanvas";
    static constexpr char TAG_UICAMERA[] = "GuiCamera";
    static constexpr char UI_PATH[] = "UIprefabs";
    /// The cache gives up its oldest screen when it reaches this size.
    static constexpr size_t MAX_RESIDENT_COUNT = 10;
    /// Between the sorting orders of two screens of a layer; a screen's effects use the orders in between.
    static constexpr int StepOrder = 10;

    /// On entering a scene: finds its canvas and its camera.
    static void Initialize();
    /// On leaving a scene: destroys the open and the cached screens, without their closing hooks. The loads under way
    /// will create nothing, and answer none.
    static void Clear();

    // Opening.

    /// None when there is no such template.
    static Handle<UIBase> OpenPanel(std::string_view uiName, Model model = nullptr, UILAYER layer = UILAYER::NORMAL,
                                    bool isAsset = false, bool reorder = false);
    /// Only a screen that must be loaded waits for a later frame. Requests that meet in one load all get the screen,
    /// with the first one's model and layer.
    static void OpenPanelAsync(std::string_view uiName, PanelCompleteHandler<> done = {}, Model model = nullptr,
                               UILAYER layer = UILAYER::NORMAL, bool isAsset = false, bool reorder = false);

    // The same without a model, and also on the normal layer.

    static Handle<UIBase> OpenPanel(std::string_view uiName, UILAYER layer, bool isAsset = false,
                                    bool reorder = false) {
        return OpenPanel(uiName, nullptr, layer, isAsset, reorder);
    }
    static Handle<UIBase> OpenPanel(std::string_view uiName, bool isAsset, bool reorder = false) {
        return OpenPanel(uiName, nullptr, UILAYER::NORMAL, isAsset, reorder);
    }
    static void OpenPanelAsync(std::string_view uiName, PanelCompleteHandler<> done, UILAYER layer,
                               bool isAsset = false, bool reorder = false) {
        OpenPanelAsync(uiName, std::move(done), nullptr, layer, isAsset, reorder);
    }
    static void OpenPanelAsync(std::string_view uiName, PanelCompleteHandler<> done, bool isAsset,
                               bool reorder = false) {
        OpenPanelAsync(uiName, std::move(done), nullptr, UILAYER::NORMAL, isAsset, reorder);
    }

    template <class T>
    static Handle<T> OpenPanel(Model model = nullptr, UILAYER layer = UILAYER::NORMAL, bool isAsset = false,
                               bool reorder = false) {
        return OpenPanel(TypeName<T>(), std::move(model), layer, isAsset, reorder).template As<T>();
    }
    template <class T>
    static void OpenPanelAsync(PanelCompleteHandler<T> done = {}, Model model = nullptr,
                               UILAYER layer = UILAYER::NORMAL, bool isAsset = false, bool reorder = false) {
        OpenPanelAsync(TypeName<T>(), Untyped(std::move(done)), std::move(model), layer, isAsset, reorder);
    }
    template <class T>
    static Handle<T> OpenPanel(UILAYER layer, bool isAsset = false, bool reorder = false) {
        return OpenPanel<T>(nullptr, layer, isAsset, reorder);
    }
    template <class T>
    static Handle<T> OpenPanel(bool isAsset, bool reorder = false) {
        return OpenPanel<T>(nullptr, UILAYER::NORMAL, isAsset, reorder);
    }
    template <class T>
    static void OpenPanelAsync(PanelCompleteHandler<T> done, UILAYER layer, bool isAsset = false,
                               bool reorder = false) {
        OpenPanelAsync<T>(std::move(done), nullptr, layer, isAsset, reorder);
    }
    template <class T>
    static void OpenPanelAsync(PanelCompleteHandler<T> done, bool isAsset, bool reorder = false) {
        OpenPanelAsync<T>(std::move(done), nullptr, UILAYER::NORMAL, isAsset, reorder);
    }
    /// Opens it once the screens queued before it have been closed.
    template <class T>
    static void OpenQueuePanel(PanelCompleteHandler<T> done = {}, Model model = nullptr,
                               UILAYER layer = UILAYER::NORMAL, bool isAsset = false, bool reorder = false) {
        Instance()->m_pQueuePanels.OpenQueuePanel(
            {std::string(TypeName<T>()), Untyped(std::move(done)), layer, std::move(model), isAsset, reorder});
    }

    // Closing. A name that is not open is ignored.

    static void ClosePanel(std::string_view uiName);
    static void CloseOtherPanel(std::string_view uiName);
    static void CloseAllPanel();
    /// At once, without its hiding or its closing hooks.
    static void DestroyPanel(std::string_view uiName);
    /// For `UIBase::Hidden`: the screen has gone from view.
    static void ReleasePanel(UIBase& ui);

    template <class T>
    static void ClosePanel() {
        ClosePanel(TypeName<T>());
    }
    template <class T>
    static void DestroyPanel() {
        DestroyPanel(TypeName<T>());
    }

    // Out of view and back. The screens stay open and subscribed. The flags say whether the screen is open.

    static bool HidePanel(std::string_view uiName);
    static bool ShowPanel(std::string_view uiName);
    static void HideOtherPanel(std::string_view uiName);
    static void HideAllPanel();
    static void ShowAllPanel();

    template <class T>
    static bool HidePanel() {
        return HidePanel(TypeName<T>());
    }
    template <class T>
    static bool ShowPanel() {
        return ShowPanel(TypeName<T>());
    }
    template <class T>
    static void HideOtherPanel() {
        HideOtherPanel(TypeName<T>());
    }

    // Asking. A screen that is closing is no longer open.

    static Handle<UIBase> GetPanel(std::string_view uiName);
    static bool IsOpen(std::string_view uiName) { return static_cast<bool>(GetPanel(uiName)); }
    static Handle<UIBase> GetClosingPanel(std::string_view uiName);
    static bool IsClosingPanel(std::string_view uiName) { return static_cast<bool>(GetClosingPanel(uiName)); }
    static Handle<SceneObject> GetPanelTransform(std::string_view uiName);
    /// From bottom to top.
    static std::vector<Handle<UIBase>> OpenPanels();
    static Handle<UIBase> TopPanel();
    /// Whether another screen in view, open or still closing, is drawn above `ui`.
    static bool IsCovered(const UIBase& ui);
    static bool HasMultiPanelOpened() { return OpenPanels().size() > 1; }
    static bool HasQueuePanel();
    static bool HasQueuePanel(std::string_view uiName);

    template <class T>
    static Handle<T> GetPanel(std::string_view uiName = TypeName<T>()) {
        return GetPanel(uiName).As<T>();
    }
    template <class T>
    static bool IsOpen() {
        return IsOpen(TypeName<T>());
    }
    template <class T>
    static bool HasQueuePanel() {
        return HasQueuePanel(TypeName<T>());
    }

    /// The main HUD, which names itself when it is created. It is forgotten when it closes.
    static Handle<UIBase> MainPanel();
    static void SetMainPanel(Handle<UIBase> panel);
    static bool MainPanelIsOnTop() { return MainPanel() && MainPanel() == TopPanel(); }

    // The scene.

    /// The canvas's object, under which every screen lies.
    static Handle<SceneObject> Parent();
    static int ChildCount() { return Parent() ? Parent()->ChildCount() : 0; }
    static Handle<Camera> UICamera();
    static Handle<Canvas> UICanvas();
    /// 1920 x 1080, with a manager or without one: asking makes none.
    static Vec2 CanvasSize();
    static Handle<SceneObject> CachePanelMgrTransform() { return Instance()->m_cachePanelMgrTransform; }
    static bool IsIphoneX();

    static void RefreshSortingOrders();
    static void ShowOpenOrCloseEffects(const std::vector<Handle<SceneObject>>& effects, bool show);
    /// The resource path of a screen's or a hint's template.
    static std::string TemplatePath(std::string_view name);

    /// A new `T` with the fields bound that the JSON text `data` lists.
    template <class T>
    static std::shared_ptr<T> ReadManifest(std::string_view data, const SceneObject& parent) {
        const auto manifest = std::make_shared<T>();
        Instance()->m_pManifestReader.Read(typeid(T), manifest.get(), data, parent);
        return manifest;
    }

private:
    /// A request to open a screen.
    struct PanelInfo {
        std::string name;
        UILAYER layer = UILAYER::NORMAL;
        Model model;
        PanelCompleteHandler<> done;
    };
    /// The requests that wait for one template, oldest first.
    using Load = std::shared_ptr<std::vector<PanelInfo>>;
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    static constexpr Vec2 kCanvasSize{1920, 1080};

    template <class T>
    static PanelCompleteHandler<> Untyped(PanelCompleteHandler<T> done) {
        return [done](Handle<UIBase> panel) { done(panel.As<T>()); };
    }

    void OnCreateInstance() override;
    void OnDestroy() override;

    /// Serves the request with a screen that is open, closing or cached; none when there is no such screen.
    Handle<UIBase> Reuse(const PanelInfo& request, bool reorder);
    void Reopen(UIBase& ui, const PanelInfo& request);
    void StartLoad(const PanelInfo& request, bool isAsset);
    void OnLoaded(const Load& load, Handle<SceneObject> prefab);
    Handle<UIBase> OnNewPanel(const SceneObject& prefab, const PanelInfo& request);
    /// Reads the ids of the engine's layers.
    void ReadLayers();
    /// The camera steps of the screens that fill the screen.
    void NarrowCameraFor(const UIBase& ui) const;
    void WidenCameraFor(const UIBase& ui) const;
    void OnAddPanel(UIBase& ui);
    void OnRemovePanel(UIBase& ui);
    void Close(UIBase& ui);

    std::vector<Handle<UIBase>> m_panels;
    /// Newest first.
    std::deque<Handle<UIBase>> m_residentPanels;
    ByName<Handle<UIBase>> m_closingPanels;
    ByName<PanelInfo> m_waitReopenPanels;
    ByName<Load> m_loadingPanels;
    QueuePanels m_pQueuePanels;
    ManifestReader m_pManifestReader;
    Handle<UIBase> m_pMainPanel;
    Handle<SceneObject> m_pParent;
    Vec2 m_canvasSize = kCanvasSize;
    Handle<SceneObject> m_cachePanelMgrTransform;
    /// The next sorting order of each layer while the open screens are numbered; each numbering starts them afresh.
    int m_lowOrder = static_cast<int>(UIORDER::LowStart);
    int m_normalOrder = static_cast<int>(UIORDER::NormalStart);
    int m_highOrder = static_cast<int>(UIORDER::HighStart);
    /// The engine's layers that the camera steps show or leave out.
    int DefaultLayer = 0;
    int TerrainLayer = 0;
    int PlayerLayer = 0;
    int UILayer = 0;
    int HideLayer = 0;
    Handle<Camera> m_uicamera;
    Handle<Canvas> m_uicanvas;
};

} // namespace qv
