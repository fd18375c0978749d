/*
 * Scrolls a list that shows many values through four reused rows, and changes its data while it is
 * shown. Numbers plays both providers: it makes the rows, supplies the values and notifies the
 * list of each insertion or deletion. Shown then reads the rows back through the list and checks
 * their places as well as their contents. The last test covers two components that put a plain
 * scroll area back in place.
 */
#include "ui/scroll/InfiniteScrollView.h"

#include "support/game/ScreenTest.h"

#include <numeric>

namespace qv {
namespace {

struct Row final : Component, IScrollCell {
    Handle<SceneObject> GetTransform() override { return &Object(); }
    void SetData(const std::any& value) override { data = value; }
    std::any GetData() const override { return data; }

    std::any data;
};

struct Numbers final : Tracked, IScrollCellProvider, ILayoutDataProvider {
    ScrollCell CreateCell(int) override {
        // Counts the rows made, which shows whether scrolling reuses them.
        ++created;
        return SceneObject::Create("Row")->Add<Row>();
    }
    void ReleaseCell(ScrollCell cell) override { cell->GetTransform()->DestroyImmediate(); }
    int GetDataCount() const override { return static_cast<int>(values.size()); }
    std::any GetData(int index) const override { return values.at(static_cast<size_t>(index)); }
    Vec2 MeasureDataSize(int) const override { return {100, 100}; }
    void SetNotify(LayoutNotify listener) override { notify = listener; }

    void Insert(int index, int value) {
        // The values change before the notice goes out, so a listener that asks for data in its
        // handler already sees the new state.
        values.insert(values.begin() + index, value);
        notify->OnInsertData(index, MeasureDataSize(index));
    }
    void Delete(int index) {
        values.erase(values.begin() + index);
        notify->OnDelData(index, MeasureDataSize(index));
    }

    std::vector<int> values;
    LayoutNotify notify;
    int created = 0;
};

class InfiniteScrollViewTest : public ScreenTest {
protected:
    /// Four rows, 100 units apart, in a viewport of 300.
    void Build(size_t count, const std::string& direction = "vertical") {
        m_bVertical = direction == "vertical";
        m_pNumbers.values.resize(count);
        std::iota(m_pNumbers.values.begin(), m_pNumbers.values.end(), 0);
        m_pList = Spawn("node List from=parts/scroll size=320\n"
                        "    InfiniteScrollView fixedCount=4 scrollType=" +
                        direction +
                        "\n"
                        "    edit Viewport/Content\n"
                        "        GridLayout cell=90 spacing=10 padding=5\n"
                        "        ContentSizeFitter height=true")
                      ->Get<InfiniteScrollView>();
        m_pContent = m_pList->Object().Find("Viewport/Content");
        m_pList->SetCellProvider(&m_pNumbers);
        m_pList->SetDataProvider(&m_pNumbers);
        Step();
    }

    void ScrollTo(float distance) {
        // Scrolling forward moves the content up in a vertical list, but to the left in a
        // horizontal one, hence the opposite signs.
        m_pContent->SetAnchoredPosition(m_bVertical ? Vec2{0, distance} : Vec2{-distance, 0});
        Step();
    }

    /// The values in the rows, in order. Each row must lie where its value's index is.
    std::vector<int> Shown() {
        std::vector<int> shown;
        for (int index = 0; index < m_pNumbers.GetDataCount(); ++index) {
            // An index outside the window has no row and is skipped.
            if (const ScrollCell cell = m_pList->GetCell(index)) {
                shown.push_back(std::any_cast<int>(cell->GetData()));
                // The first centre is the padding of 5 plus half a cell, 50, and the pitch is 90 +
                // 10. Index 2 therefore lies at 250.
                const float along = 50 + 100 * static_cast<float>(index);
                EXPECT_EQ(cell->GetTransform()->AnchoredPosition(),
                          (m_bVertical ? Vec2{50, -along} : Vec2{along, -50}));
            }
        }
        // A child beyond those found by index would be a row left behind.
        EXPECT_EQ(m_pContent->ChildCount(), std::ssize(shown));
        return shown;
    }

    Numbers m_pNumbers;
    Handle<InfiniteScrollView> m_pList;
    Handle<SceneObject> m_pContent;
    bool m_bVertical = true;
};

TEST_F(InfiniteScrollViewTest, TheSameFewRowsServeAFlingToTheEndAndBack) {
    for (const char* direction : {"vertical", "horizontal"}) {
        // Reset before Build, since the rows of the new list are made there.
        m_pNumbers.created = 0;
        Build(100, direction);
        EXPECT_EQ(m_bVertical ? m_pContent->Size().y : m_pContent->Size().x, 10010);
        ScrollTo(250);
        // Setting the same provider again must keep the scroll position and make no new rows.
        m_pList->SetDataProvider(&m_pNumbers);
        EXPECT_EQ(Shown(), (std::vector{2, 3, 4, 5}));
        // The far end: 10010 less the viewport of 300. The window stops at the last four values.
        ScrollTo(9710);
        EXPECT_EQ(Shown(), (std::vector{96, 97, 98, 99}));
        ScrollTo(0);
        EXPECT_EQ(Shown(), (std::vector{0, 1, 2, 3}));
        EXPECT_EQ(m_pNumbers.created, 4);
    }
}

TEST_F(InfiniteScrollViewTest, RowsFollowInsertionsAndDeletions) {
    Build(0);
    EXPECT_TRUE(m_pList->IsEmpty());
    // The values grow as 2; 2 4; 1 2 4; 1 2 4 5; 1 2 3 4 5; 1 to 6, so rows are inserted at the
    // front, in the middle and at the end.
    for (const auto& [index, value] : {std::pair{0, 2}, {1, 4}, {0, 1}, {3, 5}, {2, 3}, {5, 6}})
        m_pNumbers.Insert(index, value);
    Step();
    EXPECT_EQ(Shown(), (std::vector{1, 2, 3, 4}));
    m_pNumbers.Delete(1);
    EXPECT_EQ(Shown(), (std::vector{1, 3, 4, 5}));
    // Removes 6, which lies below the window. The next deletion leaves three values, fewer than
    // the four rows.
    m_pNumbers.Delete(4);
    m_pNumbers.Delete(0);
    EXPECT_EQ(Shown(), (std::vector{3, 4, 5}));
}

TEST_F(InfiniteScrollViewTest, ADeletionNeverLeavesTheWindowPastTheEnd) {
    Build(10);
    ScrollTo(710);
    // Nine values remain, so the window must move from indices 6 to 9 back to 5 to 8, which hold
    // the same values as before.
    m_pNumbers.Delete(0);
    EXPECT_EQ(Shown(), (std::vector{6, 7, 8, 9}));
    // Index 7 now holds the value 8. With eight left the window moves back once more and takes in
    // 5.
    m_pNumbers.Delete(7);
    EXPECT_EQ(Shown(), (std::vector{5, 6, 7, 9}));
}

TEST_F(InfiniteScrollViewTest, APinnedScrollAreaIsPutBackAtIntervals) {
    for (const auto& [pin, rest] : {std::pair{"ScrollRectFixPos", 40}, {"ScrollRectFixFront", 0}}) {
        const auto content = Spawn("node List from=parts/scroll\n    " + std::string(pin) +
                                   "\n    edit Viewport/Content size=0,2000 pos=0,40")
                                 ->Find("Viewport/Content");
        content->SetAnchoredPosition({0, 300});
        // Nothing happens yet after 0.1 seconds; by 0.25 the area is back, at its authored 40 or
        // at the front.
        RunFor(0.1f);
        EXPECT_EQ(content->AnchoredPosition().y, 300);
        RunFor(0.15f);
        EXPECT_EQ(content->AnchoredPosition().y, rest);
    }
}

} // namespace
} // namespace qv
