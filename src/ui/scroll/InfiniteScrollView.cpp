/*
 * Shows long data through a short list of rows. The row at list position p stands for data index
 * `headIndex` + p, and the methods keep that true whenever they move rows. Scrolling carries a row
 * from one end to the other, and an insertion or deletion inside the window moves one row to its
 * new place. Where the window itself no longer fits, `InitCells` corrects the number of rows and
 * the head, then fills and places them all.
 */
#include "ui/scroll/InfiniteScrollView.h"

namespace qv {
namespace {

constexpr Vec2 kUpperLeft{0, 1};

} // namespace

void InfiniteScrollView::SetCellProvider(InterfaceHandle<IScrollCellProvider> provider) {
    if (provider == cellProvider)
        return;
    // Comes before the new provider is stored, so that the rows go back to the one that made them.
    Reset();
    cellProvider = provider;
    Init();
}

void InfiniteScrollView::SetDataProvider(InterfaceHandle<ILayoutDataProvider> provider) {
    if (provider == dataProvider)
        return;
    // The old provider must stop reporting, or its changes would still resize and refill this
    // list.
    if (dataProvider)
        dataProvider->SetNotify(nullptr);
    Reset();
    dataProvider = provider;
    if (dataProvider)
        dataProvider->SetNotify(this);
    Init();
}

void InfiniteScrollView::OnInsertData(int nIndex, Vec2 measureSize) {
    if (!cellProvider || !dataProvider)
        return;
    Grow(measureSize);
    // An insertion before the window moves all the shown data on by one index, so every row is
    // filled again while `headIndex` stays.
    if (nIndex < headIndex) {
        InitCells();
        return;
    }
    if (CellCount() < fixedCount)
        cellList.push_back(NewCell(nIndex));
    if (nIndex > TailIndex())
        return;
    // The last row moves to the new place, and it alone needs data. With five rows for 10 to 14
    // and an insertion at 12, the row of 14 goes to position 2 and gets entry 12; the rows of 12
    // and 13 now stand for 13 and 14 and keep their content.
    std::rotate(cellList.begin() + (nIndex - headIndex), cellList.end() - 1, cellList.end());
    RefreshData(nIndex);
    RefreshPos();
}

void InfiniteScrollView::OnDelData(int nIndex, Vec2 measureSize) {
    if (IsEmpty())
        return;
    Grow(-measureSize);
    const bool isShown = nIndex >= headIndex && nIndex <= TailIndex();
    if (isShown) {
        // The freed row goes last, so that the others keep their data.
        const auto freed = cellList.begin() + (nIndex - headIndex);
        std::rotate(freed, freed + 1, cellList.end());
    }
    // The data is already shorter here. With rows for 3 to 7 and ten entries, deleting 5 leaves
    // nine: tail 7 is still valid, and the freed row gets the new entry 7. With rows for 5 to 9,
    // the tail would lie past the end.
    if (nIndex < headIndex || TailIndex() >= DataCount()) {
        InitCells();
    } else if (isShown) {
        RefreshData(TailIndex());
        RefreshPos();
    }
}

void InfiniteScrollView::Init() {
    if (!cellProvider || !dataProvider)
        return;
    Prepare();
    const Insets& padding = layout->Padding();
    // A row counts as its size plus one spacing: 100 rows of 80 with spacing 10 make 9000, before
    // the padding.
    const float length = Offset(DataCount());
    const Vec2 size = content->SizeDelta();
    content->SetSizeDelta(IsVertical() ? Vec2{size.x, length + padding.top + padding.bottom}
                                       : Vec2{length + padding.left + padding.right, size.y});
    headIndex = 0;
    InitCells();
    scrollRect->StopMovement();
    content->SetAnchoredPosition(contentOrigPos);
}

void InfiniteScrollView::Reset() {
    headIndex = 0;
    for (const ScrollCell& cell : std::exchange(cellList, {})) {
        if (cellProvider && cell)
            cellProvider->ReleaseCell(cell);
    }
}

void InfiniteScrollView::RefreshPos() {
    DelaySetPos(0);
}

void InfiniteScrollView::DelaySetPos(int n) const {
    for (int position = std::max(n, 0); position < CellCount(); ++position)
        SetPos(cellList[static_cast<size_t>(position)], headIndex + position);
}

void InfiniteScrollView::RefreshData() {
    for (int index = headIndex; index <= TailIndex(); ++index)
        RefreshData(index);
}

void InfiniteScrollView::RefreshData(int nIndex) {
    if (const ScrollCell cell = GetCell(nIndex); cell && dataProvider)
        cell->SetData(dataProvider->GetData(nIndex));
}

ScrollCell InfiniteScrollView::GetCell(int nIndex) const {
    return nIndex < headIndex || nIndex > TailIndex() ? nullptr : cellList[static_cast<size_t>(nIndex - headIndex)];
}

float InfiniteScrollView::OffsetVertical(int index) const {
    return (layout->CellSize().y + layout->Spacing().y) * static_cast<float>(index);
}

float InfiniteScrollView::OffsetHorizontal(int index) const {
    return (layout->CellSize().x + layout->Spacing().x) * static_cast<float>(index);
}

void InfiniteScrollView::InitCells() {
    const int rows = std::max(0, std::min(fixedCount, DataCount()));
    while (CellCount() > rows) {
        const ScrollCell cell = cellList.back();
        cellList.pop_back();
        cellProvider->ReleaseCell(cell);
    }
    // Slides the window back when the data has become too short for it: five rows from index 15
    // with 18 entries left end up starting at 13.
    while (headIndex > 0 && headIndex + rows > DataCount()) {
        --headIndex;
        if (!IsEmpty())
            std::rotate(cellList.begin(), cellList.end() - 1, cellList.end());
    }
    // With an empty list and head 0 the tail is -1, so the first new row gets index 0, and each
    // row added moves the tail on.
    while (CellCount() < rows)
        cellList.push_back(NewCell(TailIndex() + 1));
    RefreshData();
    RefreshPos();
}

// A screen may hand over its providers before this component's creation step has run.
void InfiniteScrollView::Prepare() {
    // Runs once, from `OnCreate` or `Init`, whichever comes first; a second run would add the
    // scroll listener again.
    if (std::exchange(m_bPrepared, true))
        return;
    if (!scrollRect)
        scrollRect = Object().Get<ScrollRect>();
    if (!content)
        content = scrollRect->Content();
    if (!layout)
        layout = content->Get<GridLayout>();
    if (const Handle<ContentSizeFitter> fitter = content->Get<ContentSizeFitter>())
        fitter->SetEnabled(false);
    scrollRect->onValueChanged.Add({this, &InfiniteScrollView::OnScroll});
    contentOrigPos = content->AnchoredPosition();
    SetLayout();
}

void InfiniteScrollView::SetLayout() {
    // The grid would put the rows back in their order as children whenever the content changes size.
    layout->SetEnabled(false);
    scrollRect->SetVertical(IsVertical());
    scrollRect->SetHorizontal(!IsVertical());
    if (IsVertical())
        content->SetAnchors(kUpperLeft, {1, 1});
    else
        content->SetAnchors({0, 0}, kUpperLeft);
    content->SetInsets({});
}

void InfiniteScrollView::OnScroll(Vec2) {
    if (IsEmpty())
        return;
    const Vec2 position = content->AnchoredPosition();
    const float scrolled = IsVertical() ? position.y - layout->Padding().top : -position.x - layout->Padding().left;
    // Loops because one event can cross several rows. With a step of 90 and `scrolled` at 200, the
    // head goes from 0 past 90 and 180 and stops at 2, as 270 is not reached.
    while (scrolled >= Offset(headIndex + 1) && TailIndex() + 1 < DataCount())
        ShiftForward();
    while (scrolled <= Offset(headIndex) && headIndex > 0)
        ShiftBack();
}

void InfiniteScrollView::ShiftForward() {
    cellList.push_back(cellList.front());
    cellList.pop_front();
    // Must come before the two uses of `TailIndex`, which counts from the head.
    ++headIndex;
    SetPos(cellList.back(), TailIndex());
    RefreshData(TailIndex());
}

void InfiniteScrollView::ShiftBack() {
    cellList.push_front(cellList.back());
    cellList.pop_back();
    --headIndex;
    SetPos(cellList.front(), headIndex);
    RefreshData(headIndex);
}

ScrollCell InfiniteScrollView::NewCell(int index) {
    ScrollCell cell = cellProvider->CreateCell(index);
    const Handle<SceneObject> row = cell->GetTransform();
    row->SetParent(content);
    row->SetAnchors(kUpperLeft, kUpperLeft);
    row->SetSizeDelta(layout->CellSize());
    return cell;
}

void InfiniteScrollView::SetPos(const ScrollCell& cell, int index) const {
    const Handle<SceneObject> row = cell->GetTransform();
    // The place of row 0's pivot, measured from the content's upper left corner with y negative
    // downwards. A 100 by 80 cell with a centred pivot, left padding 10 and top padding 20 gives
    // (60, -60).
    const Vec2 first =
        Vec2{layout->Padding().left, -layout->Padding().top} + layout->CellSize() * (row->Pivot() - kUpperLeft);
    row->SetAnchoredPosition(first + (IsVertical() ? Vec2{0, -1} : Vec2{1, 0}) * Offset(index));
}

void InfiniteScrollView::Grow(Vec2 size) {
    content->SetSizeDelta(content->SizeDelta() + (IsVertical() ? Vec2{0, size.y} : Vec2{size.x, 0}));
}

} // namespace qv
