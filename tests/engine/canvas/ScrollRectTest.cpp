#include "engine/canvas/ScrollRect.h"

#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace qv {
namespace {

constexpr Vec2 kCenter{540, 960};

class ScrollRectTest : public EngineTest {
protected:
    float Offset() const { return m_pContent->AnchoredPosition().y; }

    Handle<SceneObject> m_pList = Spawn(R"(
node List size=400,500
    ScrollRect content=Content
    node Content anchor=0,1,1,1 pivot=top-left size=0,2500
)");
    Handle<ScrollRect> m_pScroll = m_pList->Get<ScrollRect>();
    Handle<SceneObject> m_pContent = m_pScroll->Content();
};

TEST_F(ScrollRectTest, FollowsTheFingerAlongItsAxisAndReportsOnlyMoves) {
    std::vector<Vec2> reports;
    m_pScroll->onValueChanged.Add([&](Vec2 position) { reports.push_back(position); });
    Step(3);
    EXPECT_TRUE(reports.empty());

    Drag(m_pList, {80, 500});
    const size_t count = reports.size();
    RunFor(1);
    EXPECT_EQ(m_pContent->AnchoredPosition(), (Vec2{0, 500}));
    ASSERT_EQ(reports.size(), count);
    EXPECT_EQ(reports.back(), (Vec2{0, 0.75f}));
}

TEST_F(ScrollRectTest, GlidesAfterAFlingUntilAFingerStopsIt) {
    m_pFinger.Fling(kCenter, kCenter + Vec2{0, 300});
    Step(10);
    EXPECT_GT(Offset(), 400);

    m_pFinger.Tap(kCenter);
    const float stopped = Offset();
    Step(10);
    EXPECT_EQ(Offset(), stopped);
}

TEST_F(ScrollRectTest, StretchesPastItsEndsAndSpringsBack) {
    m_pFinger.Press(kCenter);
    m_pFinger.MoveTo(kCenter - Vec2{0, 400});
    EXPECT_LT(Offset(), -50);
    EXPECT_GT(Offset(), -250);
    m_pFinger.Release(kCenter - Vec2{0, 400});
    EXPECT_TRUE(StepUntil([this] { return Offset() == 0; }));

    m_pScroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_EQ(Offset(), 1500);
    m_pFinger.Fling(kCenter, kCenter + Vec2{0, 450});
    EXPECT_TRUE(StepUntil([this] { return Offset() > 2000; }));
    EXPECT_TRUE(StepUntil([this] { return Offset() == 2000; }));

    m_pContent->SetSizeDelta({0, 100});
    EXPECT_TRUE(StepUntil([this] { return Offset() == 0; })) << "a short list rests at the top";
}

TEST_F(ScrollRectTest, TheWheelStopsAtTheEndsOfEitherAxis) {
    Input::Feed(WheelTurn{kCenter, -100});
    Step();
    EXPECT_EQ(Offset(), 2000);

    m_pScroll->SetVertical(false);
    m_pScroll->SetHorizontal(true);
    m_pContent->SetSize({1000, 2500});
    Input::Feed(WheelTurn{kCenter, -100});
    Step();
    EXPECT_EQ(m_pContent->AnchoredPosition().x, -600);
    EXPECT_EQ(m_pScroll->NormalizedPosition(), (Vec2{1, 0}));
}

} // namespace
} // namespace qv
