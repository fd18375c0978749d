#pragma once

#include "engine/canvas/Layout.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/scene/SceneObject.h"
#include "ui/scroll/ScrollInterfaces.h"

#include <deque>

namespace qv {

/// A list of any length that holds only `fixedCount` rows: the one that scrolls out at one end comes back at the
/// other, with other data. They must cover the viewport and one row more. The content's `GridLayout` gives the cell
/// size, the spacing and the padding; the list switches it off and places the rows itself.
class InfiniteScrollView : public Component, public ILayoutDataProviderNotify {
public:
    enum class ScrollType { Horizontal, Vertical };

    static void Fields(auto&& field) {
        field("scrollRect", &InfiniteScrollView::scrollRect);
        field("content", &InfiniteScrollView::content);
        field("layout", &InfiniteScrollView::layout);
        field("scrollType", &InfiniteScrollView::scrollType);
        field("fixedCount", &InfiniteScrollView::fixedCount);
    }

    /// Once both providers are set, each change of one builds the list afresh, scrolled to its start.
    void SetCellProvider(InterfaceHandle<IScrollCellProvider> provider);
    void SetDataProvider(InterfaceHandle<ILayoutDataProvider> provider);

    void OnInsertData(int nIndex, Vec2 measureSize) override;
    void OnDelData(int nIndex, Vec2 measureSize) override;
    void OnDataChanged(int nIndex) override { RefreshData(nIndex); }

    /// Builds the rows for the data as it is now, scrolled to its start. Does nothing without both providers.
    virtual void Init();
    /// Gives every row back.
    virtual void Reset();
    virtual void RefreshPos();
    virtual void RefreshData();
    virtual void RefreshData(int nIndex);

    bool IsEmpty() const { return cellList.empty(); }
    int CellCount() const { return static_cast<int>(cellList.size()); }
    /// None when that index is not shown.
    ScrollCell GetCell(int nIndex) const;

    /// A row's distance from the first.
    virtual float OffsetVertical(int index) const;
    virtual float OffsetHorizontal(int index) const;

protected:
    void OnCreate() override { Prepare(); }
    /// Makes the window fit the data: drops or adds rows, and fills and places them all.
    virtual void InitCells();

private:
    void Prepare();
    void SetLayout();
    void OnScroll(Vec2);
    void ShiftForward();
    void ShiftBack();
    ScrollCell NewCell(int index);
    void SetPos(const ScrollCell& cell, int index) const;
    /// Places every row from list position `n` on. At once rather than at the frame's end, so that no frame is drawn
    /// with a row out of place.
    void DelaySetPos(int n) const;
    void Grow(Vec2 size);

    bool IsVertical() const { return scrollType == ScrollType::Vertical; }
    float Offset(int index) const { return IsVertical() ? OffsetVertical(index) : OffsetHorizontal(index); }
    int TailIndex() const { return headIndex + CellCount() - 1; }
    int DataCount() const { return dataProvider ? dataProvider->GetDataCount() : 0; }

    Handle<ScrollRect> scrollRect;
    Handle<SceneObject> content;
    Handle<GridLayout> layout;
    ScrollType scrollType = ScrollType::Vertical;
    int fixedCount = 0;

    /// In display order; the first shows the data at `headIndex`.
    std::deque<ScrollCell> cellList;
    int headIndex = 0;
    Vec2 contentOrigPos;
    InterfaceHandle<IScrollCellProvider> cellProvider;
    InterfaceHandle<ILayoutDataProvider> dataProvider;
    bool m_bPrepared = false;
};

inline EnumNames<InfiniteScrollView::ScrollType> NamesOf(InfiniteScrollView::ScrollType) {
    using enum InfiniteScrollView::ScrollType;
    return {{"horizontal", Horizontal}, {"vertical", Vertical}};
}

} // namespace qv
