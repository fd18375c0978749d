#include "engine/canvas/Button.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/Toggle.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace qv {
namespace {

class WidgetsTest : public EngineTest {
protected:
    static DrawState TopmostLook() { return DrawList().Rebuild().back(); }

    void Type(std::initializer_list<Keystroke> keystrokes) {
        for (const Keystroke& keystroke : keystrokes)
            Input::Feed(keystroke);
        Step();
    }
};

TEST_F(WidgetsTest, AButtonThatIsNotInteractableIsGreyAndDeafYetBlocks) {
    std::string clicks;
    Pressable::AnyClicked().Add([&](Pressable& source) { clicks += source.Object().Name() + " "; });
    Spawn("node behind size=300\n  Button");
    const Handle<SceneObject> front = Spawn("node front size=200\n  Button");
    front->Get<Button>()->onClick.Add([&] { clicks += "own "; });

    Tap(front);
    EXPECT_FALSE(TopmostLook().grey);
    front->Get<Button>()->SetInteractable(false);
    Tap(front);
    EXPECT_TRUE(TopmostLook().grey);
    EXPECT_EQ(clicks, "front own ");
}

TEST_F(WidgetsTest, APressedButtonSinksWithoutLosingItsScaleOrItsEdge) {
    const Handle<SceneObject> button = Spawn("node a size=200 scale=1.5\n  Button");
    int clicks = 0;
    button->Get<Button>()->onClick.Add([&] { ++clicks; });
    const Vec2 edge = Gestures::CenterOf(*button) + Vec2{149, 0};

    m_pFinger.Press(edge);
    EXPECT_LT(TopmostLook().warp.right.x, 1);
    EXPECT_EQ(button->LocalScale().x, 1.5f);
    m_pFinger.Release(edge);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(StepUntil([] { return TopmostLook().warp.right.x == 1; }));
}

TEST_F(WidgetsTest, AGroupKeepsOneToggleOnAndTellsTheOldOneFirst) {
    const Handle<SceneObject> tabs = Spawn(R"(
node Tabs
    ToggleGroup
    node a size=100 pos=-100,0
        Toggle isOn=true on=Mark
        node Mark
    node b size=100 pos=100,0
        Toggle on=Mark
        node Mark
)");
    std::string changes;
    for (const Handle<Toggle>& toggle : tabs->GetAllInChildren<Toggle>())
        toggle->onValueChanged.Add([&, toggle](bool on) { changes += toggle->Object().Name() + (on ? "+" : "-"); });
    EXPECT_FALSE(tabs->Find("b/Mark")->ActiveSelf());

    Tap(tabs->Find("b"));
    Tap(tabs->Find("b"));
    EXPECT_TRUE(tabs->Find("b/Mark")->ActiveSelf());
    EXPECT_FALSE(tabs->Find("a/Mark")->ActiveSelf());

    Bind<Toggle>(*tabs, "a")->SetIsOnWithoutNotify(true);
    EXPECT_FALSE(Bind<Toggle>(*tabs, "b")->IsOn());
    EXPECT_EQ(changes, "a-b+");
}

TEST_F(WidgetsTest, ALoneToggleFlipsWithEachTap) {
    const Handle<SceneObject> toggle = Spawn("node a size=100\n  Toggle");
    for (const bool expected : {true, false}) {
        Tap(toggle);
        EXPECT_EQ(toggle->Get<Toggle>()->IsOn(), expected);
    }
}

TEST_F(WidgetsTest, ASliderClampsItsValueAndSizesItsFill) {
    const Handle<SceneObject> bar = Spawn("node Bar size=440,40\n  Slider fill=Fill max=10 minFill=40\n  node Fill");
    const Handle<Slider> slider = bar->Get<Slider>();
    int changes = 0;
    slider->onValueChanged.Add([&](float) { ++changes; });

    const std::pair<float, float> widths[] = {{5, 240}, {10, 440}, {99, 440}, {NAN, 0}, {-1, 0}, {1, 80}};
    for (const auto& [value, width] : widths) {
        slider->SetValue(value);
        EXPECT_NEAR(bar->Find("Fill")->WorldBounds().x, -220, 0.01) << value;
        EXPECT_NEAR(bar->Find("Fill")->WorldBounds().width, width, 0.01) << value;
    }
    EXPECT_EQ(changes, 4);

    slider->SetMaxValue(0);
    EXPECT_EQ(bar->Find("Fill")->Size().x, 0);
}

TEST_F(WidgetsTest, OnlyAnInteractableSliderFollowsTheFinger) {
    const Handle<SceneObject> bar = Spawn("node Bar size=400,40\n  Image raycastTarget=true\n  Slider");
    Drag(bar, {100, 0});
    EXPECT_EQ(bar->Get<Slider>()->Value(), 0);

    const Handle<SceneObject> slider = Spawn("node Bar size=400,40\n  Slider interactable=true");
    Drag(slider, {100, 0});
    EXPECT_FLOAT_EQ(slider->Get<Slider>()->Value(), 0.75f);
}

TEST_F(WidgetsTest, AnInputFieldEditsWholeCharactersWhileItHasTheKeyboard) {
    const Handle<SceneObject> box = Spawn(R"(
node Box size=200,80
    InputField label=Text caret=Caret placeholder=Hint
    node Hint
    node Text anchor=left pivot=left
        Text
    node Caret anchor=left pivot=left size=4,40
)");
    const Handle<InputField> field = box->Get<InputField>();
    Type({{.text = "early"}});
    EXPECT_TRUE(box->Find("Hint")->ActiveSelf());

    Tap(box);
    Type({{EKey::Backspace}, {.text = "挖金矿\t!"}, {EKey::Left}, {EKey::Backspace}, {EKey::Home}, {EKey::Delete}});
    Type({{.text = "@"}, {EKey::Right}, {.text = "币"}, {EKey::End}, {EKey::Delete}, {EKey::Return}});
    EXPECT_EQ(Bind<Text>(*box, "Text")->GetText(), "@金币!");
    EXPECT_TRUE(Input::KeyWentDown(EKey::Return));
    EXPECT_FALSE(box->Find("Hint")->ActiveSelf());

    field->SetValue("a line far too long for the box");
    EXPECT_NEAR(box->Find("Caret")->WorldBounds().Max().x, 100, 0.01);

    m_pFinger.Tap({5, 5});
    Type({{.text = "late"}});
    EXPECT_EQ(field->Value(), "a line far too long for the box");
    EXPECT_FALSE(box->Find("Caret")->ActiveSelf());
}

} // namespace
} // namespace qv
