/*
 * Drives the panel manager through opening, closing, caching, layering, queueing and scene
 * changes, using small templates written for the tests. A probe screen records each hook in one
 * shared trace, and Take returns and clears that trace, so every expectation covers only what
 * happened since the last Take. Answers to asynchronous requests go to a trace of their own. Plain
 * screens without animations serve where only order, events or the cache matter. The last fixture
 * starts without a manager and checks that questions and closing calls do not create one.
 */
#include "ui/panels/PanelManager.h"

#include "engine/canvas/Canvas.h"
#include "engine/scene/TemplateReader.h"
#include "events/AppEvents.h"
#include "support/game/ScreenTest.h"
#include "support/host/EventRecorder.h"
#include "ui/panels/UIAnimView.h"
#include "ui/panels/UIManifest.h"
#include "ui/panels/UIRegistry.h"

#include <functional>

namespace qv {
namespace {

struct NameModel : IUIModel {
    explicit NameModel(std::string text) : name(std::move(text)) {}

    std::string name;
};

PanelManager::Model Named(std::string name) {
    return std::make_shared<NameModel>(std::move(name));
}

// One trace is shared by all probes, since a test cannot reach into a screen before it has been
// opened and its first hooks have run.
Trace& Steps() {
    return Static<Trace>();
}

// The paths must match the probe's template. The content check is tested by breaking that match.
struct ProbeManifest : UIManifest {
    Control<Button> btnOk{this, "View/Ok"};
    Control<SceneObject> traGlow{this, "Glow"};
};

/// Notes each of its hooks. A model named "close" makes it close at once, and one named "fail" makes its hooks fail.
class ProbeUIPanel final : public UIAnimView {
public:
    ProbeManifest Manifest;

private:
    void OnCreate() override {
        UIAnimView::OnCreate();
        // The controls are looked up by path here, so this must come before the listeners are
        // added through them.
        Manifest.Init(Object());
        Manifest.btnOk->onClick.Add(Steps().Adds("ok"));
        // Added after the recording listener, so a tap gives "ok" before "hideBegin".
        Manifest.btnOk->onClick.Add({this, &UIAnimView::UIAnimViewClose});
    }
    void OnStart() override {
        UIAnimView::OnStart();
        Note("start:" + Name());
        if (Name() == "close")
            CloseSelf();
    }
    // This and OnAnimalShowEnd write to the trace directly instead of through Note, so they do not
    // fail even for the model named "fail".
    void OnInit() override { Steps().Add("init"); }
    void OnRegister() override { Note("register"); }
    void OnUnRegister() override { Note("unregister"); }
    void OnClose() override { Note("close"); }
    void OnAnimalShowBegin() override { Note("showBegin"); }
    void OnAnimalShowEnd() override { Steps().Add("showEnd"); }
    void OnAnimalHideBegin() override { Note("hideBegin"); }
    void OnAnimalHideEnd() override { Note("hideEnd"); }

    std::string Name() const { return GetModel<NameModel>() ? GetModel<NameModel>()->name : ""; }
    // The step is recorded before the throw, so the trace also shows a hook that failed.
    void Note(const std::string& step) const {
        Steps().Add(step);
        if (Name() == "fail")
            throw std::runtime_error("the hook failed");
    }
};

// A component that is not a screen but has the same manifest, for checking a view on a live
// object.
struct ProbeRow final : Component {
    ProbeManifest Manifest;
};

// The indentation builds the tree. Backdrop, Glow and View each carry an animation of their own,
// and Backdrop takes taps over the whole screen.
constexpr std::string_view kProbe = R"(node Anything stretch=0
    ProbeUIPanel effectGos=Glow
    node Backdrop stretch=0
        Image color=#000000/0.5 raycastTarget=true
        UIAnimFadeAction
    node Glow
        UIAnimNormalAction
    node View stretch=0
        UIAnimShakeAction
        node Ok size=200
            Button
)";

/// Beside the probe there are the plain screens "A" to "J".
class PanelManagerTest : public ScreenTest {
protected:
    PanelManagerTest() {
        // The manager's camera and canvas come from the real content, while the screens are
        // written here. All of it is in place before the boot.
        for (const char* file : {"templates/parts/camera.tpl", "templates/parts/canvas.tpl"})
            WriteContent(file, Resources::Content().Read(file).value());
        for (char name = 'A'; name <= 'J'; ++name)
            WriteScreen(std::string(1, name), "node Plain stretch=0");
        WriteScreen("ProbeUIPanel", kProbe);
        BootWithTables({});
        m_pLog.TakeProblems(); // There are no tables.
        RegisterScreens<ProbeUIPanel>();
        EnterScene();
    }

    void WriteScreen(const std::string& name, std::string_view text) const {
        WriteContent(TemplateReader::FileOf(PanelManager::TemplatePath(name)), text);
    }

    static Handle<ProbeUIPanel> OpenProbe(const std::string& name) {
        return PanelManager::OpenPanel<ProbeUIPanel>(Named(name));
    }
    // Longer than one show or one hide of the probe, but too short for a hide followed by a full
    // show.
    void Settle() { RunFor(0.6f); }

    /// Each open screen with the order of its canvas.
    static std::string Stack() {
        // Keeps the order of the manager's list instead of sorting by number, so "B10000 C1000"
        // also tells which was opened or raised first.
        Trace stack;
        for (const Handle<UIBase>& ui : PanelManager::OpenPanels())
            stack.Add(ui->uiName + std::to_string(ui->Object().Get<Canvas>()->SortingOrder()));
        return stack.Take();
    }

    /// Notes the word and the name of the screen that it gets.
    PanelCompleteHandler<> Answer(std::string word) {
        return [this, word = std::move(word)](Handle<UIBase> ui) {
            m_pAnswers.Add(word + ":" + (ui ? ui->uiName : "none"));
        };
    }

    // One child of the manager is not a screen. Closed screens kept in the cache still count.
    static int ScreenObjects() { return PanelManager::ChildCount() - 1; }

    Trace m_pAnswers;
};

TEST_F(PanelManagerTest, HooksRunInTheOrderOfEachRoad) {
    const Handle<ProbeUIPanel> probe = OpenProbe("first");
    EXPECT_EQ(Steps().Take(), "init start:first register showBegin");
    EXPECT_EQ(probe->Object().Name(), "ProbeUIPanel");
    Settle();
    EXPECT_EQ(Steps().Take(), "showEnd");

    // Opening a screen that is already open reuses it: there is no second "init", and the old
    // registration is dropped before the start with the new model.
    EXPECT_EQ(OpenProbe("again"), probe);
    Settle();
    EXPECT_EQ(Steps().Take(), "showBegin unregister start:again register showEnd");

    probe->CloseSelf();
    EXPECT_EQ(Steps().Take(), "hideBegin");
    // A closing screen stops counting as open at once, although its hide still runs and the object
    // stays active until that ends.
    EXPECT_FALSE(PanelManager::IsOpen<ProbeUIPanel>());
    EXPECT_TRUE(PanelManager::IsClosingPanel("ProbeUIPanel"));
    Settle();
    EXPECT_EQ(Steps().Take(), "hideEnd unregister close");
    EXPECT_FALSE(probe->Object().ActiveSelf());

    EXPECT_EQ(OpenProbe("cached"), probe);
    EXPECT_EQ(Steps().Take(), "showBegin unregister start:cached register");
    EXPECT_FALSE(probe->Manifest.traGlow->ActiveSelf());

    // Closed before its show has ended, the screen must still report "showEnd" before "hideBegin".
    probe->CloseSelf();
    Settle();
    EXPECT_EQ(Steps().Take(), "showEnd hideBegin hideEnd unregister close");
}

TEST_F(PanelManagerTest, AClosingScreenBlocksTapsAndDeliversNone) {
    WriteScreen("Below", "node Below stretch=0\n Button");
    // This button fills the screen beneath the probe, so a tap that falls through would add
    // "below" to the trace.
    PanelManager::OpenPanel("Below")->Object().Get<Button>()->onClick.Add(Steps().Adds("below"));
    // The second round uses the cached probe. Listeners added again on reopening would show up as
    // a second "ok".
    for (int round = 0; round < 2; ++round) {
        OpenProbe("");
        Settle();
        Steps().Take();
        TapAt("View/Ok");
        // The first tap has started the hide, so this one must reach neither the probe's button
        // nor the one below.
        TapAt("View/Ok");
        EXPECT_EQ(Steps().Take(), "ok hideBegin");
        Settle();
    }
}

TEST_F(PanelManagerTest, AClosingScreenReopensForTheLastRequestAlone) {
    const Handle<ProbeUIPanel> probe = OpenProbe("first");
    probe->CloseSelf();
    // The closing screen is returned at once, but this request is replaced by the later ones
    // before the hide ends.
    EXPECT_EQ(OpenProbe("second"), probe);
    PanelManager::OpenPanelAsync("ProbeUIPanel", Answer("third"), Named("third"));
    PanelManager::OpenPanelAsync("ProbeUIPanel", Answer("last"), Named("last"), UILAYER::HIGH);
    Steps().Take();
    Settle();
    // The hide runs to its end before the reopening starts. Only the last request's model, layer
    // and answer take effect, and the callback for "third" is not called.
    EXPECT_EQ(Steps().Take(), "hideEnd unregister close showBegin unregister start:last register");
    EXPECT_EQ(m_pAnswers.Take(), "last:ProbeUIPanel");
    EXPECT_EQ(Stack(), "ProbeUIPanel10000");
}

TEST_F(PanelManagerTest, AScreenThatFailsOrClosesAtItsStartDoesNotStayInTheWay) {
    const Handle<ProbeUIPanel> probe = OpenProbe("close");
    Settle();
    EXPECT_FALSE(probe->Object().ActiveSelf());

    // Hooks that throw must not reach the caller or leave the screen stuck: it can still be
    // tapped, closed and hidden, and the error ends up in the log.
    OpenProbe("fail");
    Settle();
    TapAt("View/Ok");
    Settle();
    EXPECT_FALSE(probe->Object().ActiveSelf());
    EXPECT_FALSE(PanelManager::IsClosingPanel("ProbeUIPanel"));
    EXPECT_TRUE(m_pLog.TakeProblem("the hook failed"));
}

TEST_F(PanelManagerTest, EachLayerNumbersItsScreensFromTheBottom) {
    PanelManager::OpenPanel("A");
    PanelManager::OpenPanel("B", UILAYER::HIGH);
    PanelManager::OpenPanel("C");
    PanelManager::OpenPanelAsync("D", {}, UILAYER::LOW);
    // Layers start at 0, 1000 and 10000, and each further screen in a layer adds 10. D is missing
    // because an asynchronous request opens in a later frame.
    EXPECT_EQ(Stack(), "A1000 B10000 C1010");
    Step();
    EXPECT_EQ(Stack(), "A1000 B10000 C1010 D0");
    // The last argument raises the open screen: A moves to the end of the list and takes 1010,
    // while C drops to 1000.
    PanelManager::OpenPanel("A", false, true);
    EXPECT_EQ(Stack(), "B10000 C1000 D0 A1010");
    PanelManager::ClosePanel("C");
    PanelManager::DestroyPanel("B");
    EXPECT_EQ(Stack(), "D0 A1000");
    PanelManager::CloseOtherPanel("A");
    EXPECT_EQ(Stack(), "A1000");
    PanelManager::CloseAllPanel();
    EXPECT_EQ(Stack(), "");
}

TEST_F(PanelManagerTest, TheHudHearsOfTheFirstCoverAndTheLastClosing) {
    Trace events;
    events.Watch<MainUIOnCoverEvent, MainUIOnAppearEvent, OpenUIPanelEvent, CloseUIPanelEvent>();
    // The cover event belongs to the main panel, so it comes with B, the first screen above A, and
    // not again with C.
    PanelManager::SetMainPanel(PanelManager::OpenPanel("A"));
    PanelManager::OpenPanel("B");
    PanelManager::OpenPanel("C");
    EXPECT_EQ(events.Take(), "OpenUIPanelEvent MainUIOnCoverEvent OpenUIPanelEvent OpenUIPanelEvent");
    PanelManager::ClosePanel("B");
    PanelManager::ClosePanel("C");
    // Closing a screen that is already closed must fire nothing.
    PanelManager::ClosePanel("C");
    EXPECT_EQ(events.Take(), "CloseUIPanelEvent MainUIOnAppearEvent CloseUIPanelEvent");
    PanelManager::ClosePanel("A");
    EXPECT_FALSE(PanelManager::MainPanel());
}

TEST_F(PanelManagerTest, TheTenthClosedScreenPushesTheOldestOutOfTheCache) {
    std::vector<Handle<UIBase>> screens;
    for (char name = 'A'; name <= 'J'; ++name)
        screens.emplace_back(PanelManager::OpenPanel(std::string(1, name)))->CloseSelf();
    Step();
    // The cache holds nine closed screens. The tenth, J, pushes out A, which was closed first,
    // while B is still the same object.
    EXPECT_FALSE(screens[0]);
    EXPECT_EQ(ScreenObjects(), 9);
    EXPECT_EQ(PanelManager::OpenPanel("B"), screens[1]);
}

TEST_F(PanelManagerTest, RequestsThatMeetInALoadShareOneScreen) {
    // Unlike requests made during a hide, where the last one wins, requests that meet in a load
    // keep the first one's model and layer, and all of them are answered.
    PanelManager::OpenPanelAsync("ProbeUIPanel", Answer("first"), Named("first"), UILAYER::LOW);
    PanelManager::OpenPanelAsync("ProbeUIPanel", Answer("second"), Named("second"));
    PanelManager::OpenPanelAsync("Missing", Answer("third"));
    PanelManager::OpenPanelAsync("A", Answer("fourth"));
    // Opens A while its asynchronous request is pending. That request must then be answered with
    // this screen instead of making another.
    PanelManager::OpenPanel("A");
    EXPECT_FALSE(PanelManager::OpenPanel("Missing"));
    Step(3);
    EXPECT_EQ(m_pAnswers.Take(), "first:ProbeUIPanel second:ProbeUIPanel third:none fourth:A");
    EXPECT_EQ(Steps().Take(), "init start:first register showBegin");
    EXPECT_EQ(Stack(), "A1000 ProbeUIPanel0");
    EXPECT_EQ(ScreenObjects(), 2);
}

TEST_F(PanelManagerTest, NothingThatWasAskedForInOneSceneOpensInTheNext) {
    OpenProbe("")->CloseSelf();
    // This waits for the hide to end, and the change of scene must drop it.
    OpenProbe("pending");
    PanelManager::OpenPanelAsync("A", Answer("old"));
    PanelManager::OpenPanelAsync("B", Answer("old"));
    EnterScene();
    PanelManager::OpenPanelAsync("B", Answer("new"));
    // Closing the probe in the new scene would bring "pending" back if the old request had
    // survived.
    OpenProbe("")->CloseSelf();
    Settle();
    EXPECT_EQ(m_pAnswers.Take(), "old:none old:none new:B");
    EXPECT_EQ(Stack(), "B1000");
}

TEST_F(PanelManagerTest, QueuedScreensOpenOneAtATime) {
    StartHost<>();
    PanelManager::OpenQueuePanel<ProbeUIPanel>({}, Named("first"));
    PanelManager::OpenQueuePanel<ProbeUIPanel>({}, Named("second"));
    for (const char* name : {"first", "second"}) {
        ASSERT_TRUE(StepUntil([] { return PanelManager::IsOpen<ProbeUIPanel>(); }));
        EXPECT_EQ(PanelManager::GetPanel<ProbeUIPanel>()->GetModel<NameModel>()->name, name);
        // The screen that is open still counts as queued, even the second one, when no other waits
        // behind it.
        EXPECT_TRUE(PanelManager::HasQueuePanel<ProbeUIPanel>());
        PanelManager::ClosePanel<ProbeUIPanel>();
    }
    Settle();
    EXPECT_FALSE(PanelManager::HasQueuePanel());
    EXPECT_FALSE(PanelManager::HasQueuePanel<ProbeUIPanel>());
}

TEST_F(PanelManagerTest, TheContentCheckNamesWhatATemplateLacks) {
    const auto faults = [] { return testing::PrintToString(UIRegistry::CheckScreens()); };
    // Replaces the probe's template with one where View/Ok exists without a Button and Glow is
    // absent, one fault of each kind.
    WriteScreen("ProbeUIPanel", "node Probe\n node View\n  node Ok");
    for (const char* fault : {"ProbeUIPanel.tpl:1: 'View/Ok' has no Button", "there is no object at 'Glow'",
                              "WaitingUIPanel.tpl:1: the screen's template does not load"})
        EXPECT_NE(faults().find(fault), std::string::npos) << faults();

    RegisterViews<ProbeRow>();
    const Handle<SceneObject> row = Spawn("node Row\n ProbeRow\n node Glow");
    EXPECT_EQ(UIRegistry::CheckView(*row->Get<ProbeRow>()), "there is no object at 'View/Ok'");
}

/// No scene has been entered and nothing has been opened, so there is no manager yet.
using PanelManagerAskingTest = HostTest;

TEST_F(PanelManagerAskingTest, AskingAndClosingMakeNoManager) {
    // The size reported without a manager must equal the one reported after the manager has been
    // made.
    static constexpr Vec2 canvas{1920, 1080};
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"CanvasSize", [] { EXPECT_EQ(PanelManager::CanvasSize(), canvas); }},
        {"UICamera", [] { EXPECT_FALSE(PanelManager::UICamera()); }},
        {"UICanvas", [] { EXPECT_FALSE(PanelManager::UICanvas()); }},
        {"Parent", [] { EXPECT_EQ(PanelManager::ChildCount(), 0); }},
        {"MainPanel", [] { EXPECT_FALSE(PanelManager::MainPanelIsOnTop()); }},
        {"OpenPanels", [] { EXPECT_FALSE(PanelManager::HasMultiPanelOpened() || PanelManager::TopPanel()); }},
        {"GetPanel", [] { EXPECT_FALSE(PanelManager::IsOpen("A") || PanelManager::GetPanelTransform("A")); }},
        {"IsClosingPanel", [] { EXPECT_FALSE(PanelManager::IsClosingPanel("A")); }},
        {"HasQueuePanel", [] { EXPECT_FALSE(PanelManager::HasQueuePanel() || PanelManager::HasQueuePanel("A")); }},
        {"closing",
         [] {
             PanelManager::ClosePanel("A");
             PanelManager::CloseOtherPanel("A");
             PanelManager::DestroyPanel("A");
             PanelManager::CloseAllPanel();
         }},
        {"hiding",
         [] {
             EXPECT_FALSE(PanelManager::HidePanel("A") || PanelManager::ShowPanel("A"));
             PanelManager::HideAllPanel();
             PanelManager::ShowAllPanel();
         }},
        {"RefreshSortingOrders", [] { PanelManager::RefreshSortingOrders(); }},
    };
    for (const auto& [name, call] : calls) {
        call();
        // Existing only looks, whereas Instance makes the manager when there is none.
        if (PanelManager::Existing()) {
            ADD_FAILURE() << name << " made the manager";
            Boot(); // So that the next call is tried without one.
        }
    }
    ASSERT_TRUE(PanelManager::Instance());
    EXPECT_EQ(PanelManager::CanvasSize(), canvas);
}

} // namespace
} // namespace qv
