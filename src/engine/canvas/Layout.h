#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace qv {

/// Keeps its object out of the parent's layout.
class IgnoreLayout : public Component {};

/// Places the active children of its object in order, anchoring each to the upper left corner. `align` says where
/// they gather when there is room to spare, in shares like a pivot: 0,1 is the upper left and 0.5 the centre.
class LayoutGroup : public Component {
public:
    static void Fields(auto&& field) {
        field("padding", &LayoutGroup::m_pPadding);
        field("align", &LayoutGroup::m_vAlign);
    }

    const Insets& Padding() const { return m_pPadding; }
    void SetAlign(Vec2 align);
    /// The size that just holds the children and the padding.
    Vec2 PreferredSize() const;

protected:
    /// The size of the children when arranged.
    virtual Vec2 BlockSize(const std::vector<SceneObject*>& items) const = 0;
    /// `corner` is the block's upper left corner, measured from the object's.
    virtual void Arrange(const std::vector<SceneObject*>& items, Vec2 corner) = 0;

    void OnEnable() override;
    void OnLayout() override;

    Vec2 Align() const { return m_vAlign; }
    /// The object's size inside the padding.
    Vec2 Room() const;
    static void Place(SceneObject& item, Vec2 corner, Vec2 size);

private:
    std::vector<SceneObject*> Items() const;
    Vec2 PaddingSize() const;

    Insets m_pPadding;
    Vec2 m_vAlign{0.5f, 1};
};

/// Gives every child the size of one cell and fills rows from the upper left. A row holds `columns` cells, or as many
/// as make `rows` rows, or, with neither, as many as fit.
class GridLayout : public LayoutGroup {
public:
    static void Fields(auto&& field) {
        LayoutGroup::Fields(field);
        field("cell", &GridLayout::m_vCellSize);
        field("spacing", &GridLayout::m_vSpacing);
        field("columns", &GridLayout::m_nColumns);
        field("rows", &GridLayout::m_nRows);
    }

    Vec2 CellSize() const { return m_vCellSize; }
    Vec2 Spacing() const { return m_vSpacing; }
    void SetFixedColumnCount(int columns) { Constrain(columns, 0); }
    void SetFixedRowCount(int rows) { Constrain(0, rows); }

protected:
    Vec2 BlockSize(const std::vector<SceneObject*>& items) const override;
    void Arrange(const std::vector<SceneObject*>& items, Vec2 corner) override;

private:
    void Constrain(int columns, int rows);
    int ColumnsFor(int count) const;

    Vec2 m_vCellSize{100, 100};
    Vec2 m_vSpacing;
    int m_nColumns = 0;
    int m_nRows = 0;
};

/// Lines the children up at their own sizes: from the left, or from the top when `vertical`. With `fill` they take
/// the whole breadth across the line.
class LineLayout : public LayoutGroup {
public:
    static void Fields(auto&& field) {
        LayoutGroup::Fields(field);
        field("vertical", &LineLayout::m_bVertical);
        field("spacing", &LineLayout::m_fSpacing);
        field("fill", &LineLayout::m_bFill);
    }

protected:
    Vec2 BlockSize(const std::vector<SceneObject*>& items) const override;
    void Arrange(const std::vector<SceneObject*>& items, Vec2 corner) override;

private:
    Vec2 SizeOf(const SceneObject& item) const;

    bool m_bVertical = false;
    float m_fSpacing = 0;
    bool m_bFill = false;
};

/// Sizes its object to the layout group or the text on it, in `width`, in `height` or both.
class ContentSizeFitter : public Component {
public:
    static void Fields(auto&& field) {
        field("width", &ContentSizeFitter::m_bWidth);
        field("height", &ContentSizeFitter::m_bHeight);
    }

protected:
    void OnEnable() override;
    void OnLayout() override;

private:
    bool m_bWidth = false;
    bool m_bHeight = false;
};

} // namespace qv
