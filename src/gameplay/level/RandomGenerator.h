#pragma once

#include "data/tables/ConfigLoaderBase.h"
#include "events/types/Buried_itemCfg.h"

#include <map>
#include <optional>

namespace qv {

/// Scatters buried items over a grid on the lower half of the design area, so that none overlaps another. Each kind
/// gets a bounded number of draws, so a crowded level comes out with fewer items than it asked for.
class RandomGenerator {
public:
    /// The kinds and how many of each, in the order of placing.
    using Counts = std::vector<std::pair<CfgPtr<Buried_itemCfg>, int>>;

    /// Copies of the kinds' rows, each with its `bury_pos`. A kind with nothing to measure is logged and left out.
    CfgList<Buried_itemCfg> RandomGenerateBuried(const Counts& buriedData);
    /// Of the sprite on the kind's template or, for one that walks, on that template's child "size".
    static std::optional<Vec2> SizeOf(const Buried_itemCfg& kind);

private:
    /// A cell's index, or a size in cells.
    struct Cells {
        int x = 0;
        int y = 0;

        auto operator<=>(const Cells&) const = default;
    };

    struct GridData {
        Cells index;
        Rect rect; ///< Its position is the cell's centre.
        bool isFill = false;
    };

    static constexpr int cellSize = 60;
    static constexpr int maxIndexW = 17;
    static constexpr int maxIndexH = 15;
    static constexpr int totalGridsCount = (maxIndexW + 1) * (maxIndexH + 1);
    static constexpr int randomTimeLimit = 50;

    void InitGrid();
    void InitGrid(Cells index, Vec2 pos, Vec2 size);
    void InitBuriedTemplate();
    void RandomGenerate();
    bool TryPlace(const Buried_itemCfg& kind, Vec2 size, Cells cells);

    static Cells CalItemNeedsCells(Vec2 size, const Buried_itemCfg& kind);
    /// True when the block is free, and stays out of the last row and column.
    bool CheckGridIsFill(Cells start, Cells cells) const;
    /// The block's first cell, row by row, that is filled or off the grid.
    std::optional<Cells> FirstObstacle(Cells start, Cells cells) const;
    /// Another start, backed off from the first thing in the block's way; none when nothing is.
    std::optional<Cells> CalLatestFillCell(Cells start, Cells cells) const;
    void FillBuriedItem(Vec2 size, Cells start, Cells cells, const Buried_itemCfg& kind);

    std::map<int, Vec2> buriedItemsCountDic; ///< Each kind's size.
    Counts buriedItemsNumDic;
    CfgList<Buried_itemCfg> randomItems;
    std::map<Cells, GridData> gridDatas;
    std::vector<Cells> randomGridDatas; ///< The free cells.
};

} // namespace qv
