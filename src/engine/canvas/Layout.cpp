/*
 * Positions the children of layout groups and sizes objects to their contents.
 * `LayoutGroup::OnLayout` collects the items, asks the subclass for their `BlockSize`, aligns that
 * block inside the padding and calls `Arrange`, which sets each item through `Place`. `BlockSize`
 * and `Arrange` must agree on columns and item sizes, or the block is aligned by a size it does
 * not have. Positions start at the upper left corner with y pointing up, so steps down are
 * negative.
 */
#include "engine/canvas/Layout.h"

#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"

namespace qv {
namespace {

constexpr Vec2 kUpperLeft{0, 1};
/// Keeps rounding from costing a grid the column that fits exactly.
constexpr float kFitTolerance = 0.01f;

int DivideRoundingUp(int count, int divisor) {
    // 7 over 3 gives (7 + 2) / 3 = 3. The divisor must be positive.
    return (count + divisor - 1) / divisor;
}

/// From the upper left corner of a space to that of a block aligned in it.
Vec2 AlignedOffset(Vec2 spare, Vec2 align) {
    // With 100 by 40 to spare, a centred align gives (50, -20): half the width to the right and
    // half the height down.
    return spare * (align - kUpperLeft);
}

} // namespace

void LayoutGroup::SetAlign(Vec2 align) {
    m_vAlign = align;
    Object().MarkLayoutDirty();
}

Vec2 LayoutGroup::PreferredSize() const {
    const std::vector<SceneObject*> items = Items();
    // Subclasses need at least one item: with none, a grid of fixed columns would divide by zero
    // and a line would subtract a spacing it never added.
    return PaddingSize() + (items.empty() ? Vec2{} : BlockSize(items));
}

void LayoutGroup::OnEnable() {
    Object().MarkLayoutDirty();
}

void LayoutGroup::OnLayout() {
    if (const std::vector<SceneObject*> items = Items(); !items.empty())
        Arrange(items, Vec2{m_pPadding.left, -m_pPadding.top} + AlignedOffset(Room() - BlockSize(items), m_vAlign));
}

Vec2 LayoutGroup::Room() const {
    return Object().Size() - PaddingSize();
}

void LayoutGroup::Place(SceneObject& item, Vec2 corner, Vec2 size) {
    item.SetAnchors(kUpperLeft, kUpperLeft);
    item.SetSizeDelta(size);
    // Goes from the item's upper left corner to its pivot, which is the point that the anchored
    // position places.
    item.SetAnchoredPosition(corner + AlignedOffset(size, item.Pivot()));
}

std::vector<SceneObject*> LayoutGroup::Items() const {
    std::vector<SceneObject*> items;
    for (const auto& child : Object().Children()) {
        if (child->ActiveSelf() && !child->Peek<IgnoreLayout>())
            items.push_back(child.get());
    }
    return items;
}

Vec2 LayoutGroup::PaddingSize() const {
    return {m_pPadding.left + m_pPadding.right, m_pPadding.top + m_pPadding.bottom};
}

void GridLayout::Constrain(int columns, int rows) {
    m_nColumns = columns;
    m_nRows = rows;
    Object().MarkLayoutDirty();
}

int GridLayout::ColumnsFor(int count) const {
    if (m_nColumns > 0)
        return std::min(m_nColumns, count);
    // Rows still fill one after another: 7 items in 3 rows need 3 columns and make rows of 3, 3
    // and 1.
    if (m_nRows > 0)
        return DivideRoundingUp(count, m_nRows);
    // A row has one spacing fewer than cells, so the room is lent one: 320 wide with cells of 100
    // and spacing 10 gives 330 / 110 = 3. The clamp keeps one column even when no cell fits.
    const float fitting = (Room().x + m_vSpacing.x + kFitTolerance) / (m_vCellSize.x + m_vSpacing.x);
    return std::clamp(SaturateCast(fitting), 1, count);
}

Vec2 GridLayout::BlockSize(const std::vector<SceneObject*>& items) const {
    const int count = static_cast<int>(items.size());
    const int columns = ColumnsFor(count);
    const Vec2 cells{static_cast<float>(columns), static_cast<float>(DivideRoundingUp(count, columns))};
    return cells * (m_vCellSize + m_vSpacing) - m_vSpacing;
}

void GridLayout::Arrange(const std::vector<SceneObject*>& items, Vec2 corner) {
    const int columns = ColumnsFor(static_cast<int>(items.size()));
    for (int index = 0; SceneObject * item : items) {
        const int row = index / columns;
        const Vec2 cell{static_cast<float>(index % columns), -static_cast<float>(row)};
        Place(*item, corner + cell * (m_vCellSize + m_vSpacing), m_vCellSize);
        ++index;
    }
}

Vec2 LineLayout::SizeOf(const SceneObject& item) const {
    if (!m_bFill)
        return item.Size();
    return m_bVertical ? Vec2{Room().x, item.Size().y} : Vec2{item.Size().x, Room().y};
}

Vec2 LineLayout::BlockSize(const std::vector<SceneObject*>& items) const {
    Vec2 sum;
    Vec2 largest;
    for (const SceneObject* item : items) {
        const Vec2 size = SizeOf(*item);
        // Both axes are summed, and each item adds a spacing; the return picks the axis along the
        // line and takes the last spacing off.
        sum += size + Vec2{m_fSpacing, m_fSpacing};
        largest = {std::max(largest.x, size.x), std::max(largest.y, size.y)};
    }
    return m_bVertical ? Vec2{largest.x, sum.y - m_fSpacing} : Vec2{sum.x - m_fSpacing, largest.y};
}

void LineLayout::Arrange(const std::vector<SceneObject*>& items, Vec2 corner) {
    const Vec2 block = BlockSize(items);
    const Vec2 across = m_bVertical ? Vec2{1, 0} : Vec2{0, 1};
    for (SceneObject* item : items) {
        const Vec2 size = SizeOf(*item);
        // Aligns only across the line, since `corner` already includes the alignment along it.
        Place(*item, corner + AlignedOffset(block - size, Align()) * across, size);
        corner += m_bVertical ? Vec2{0, -size.y - m_fSpacing} : Vec2{size.x + m_fSpacing, 0};
    }
}

void ContentSizeFitter::OnEnable() {
    Object().MarkLayoutDirty();
}

void ContentSizeFitter::OnLayout() {
    const LayoutGroup* group = Object().Peek<LayoutGroup>();
    const Text* text = Object().Peek<Text>();
    if (!group && !text)
        return;
    // One axis at a time: the height follows from the width.
    const auto fit = [this](float Vec2::*axis, float length) {
        Vec2 delta = Object().SizeDelta();
        // The excess is added to the delta, not assigned, because a stretched object's size
        // differs from its delta.
        const float excess = length - Object().Size().*axis;
        delta.*axis += excess;
        if (std::abs(excess) > kFitTolerance)
            Object().SetSizeDelta(delta);
    };
    // A group wins over a text. The tolerance is added before rounding up, so a text exactly 120
    // wide gets 121.
    if (m_bWidth)
        fit(&Vec2::x, group ? group->PreferredSize().x : std::ceil(text->PreferredWidth() + kFitTolerance));
    if (m_bHeight)
        fit(&Vec2::y, group ? group->PreferredSize().y : std::ceil(text->PreferredHeight() + kFitTolerance));
}

} // namespace qv
