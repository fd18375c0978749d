/*
 * Places buried items at random on a fixed grid and returns copies of their config rows with the
 * positions filled in. RandomGenerateBuried resets the object, lays out the grid and measures each
 * kind, and then places them kind by kind. A kind's size becomes a block of cells; TryPlace draws
 * a free cell, moves the block once if something is in its way, and books the cells if it then
 * fits. gridDatas holds the state of the cells, and randomGridDatas lists those still free to draw
 * from, so the two must change together, as they do in FillBuriedItem.
 */
#include "gameplay/level/RandomGenerator.h"

#include "core/log/Logger.h"
#include "engine/base/Random.h"
#include "engine/canvas/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "gameplay/actors/ActorComponents.h"
#include "gameplay/scene/LevelScene.h"

namespace qv {
namespace {

/// The grid's lower left corner, in a level's coordinates.
constexpr Vec2 kGridOrigin{-540, -1920};

bool Walks(const Buried_itemCfg& kind) {
    return kind.bury_type == static_cast<int>(EBuriedItemType::MOVEABLE);
}

Asset<Sprite> SpriteAt(const SceneObject& item, std::string_view path) {
    const Handle<SpriteRenderer> renderer = Bind<SpriteRenderer>(item, path);
    return renderer ? renderer->GetSprite() : nullptr;
}

// Both axes take the scale of x, so a sprite of 100 by 50 at a local scale of 2 measures 200 by
// 100, whatever the scale of y is.
std::optional<Vec2> GetSpriteSize(const SceneObject& item) {
    const Asset<Sprite> sprite = SpriteAt(item, ".");
    return sprite ? std::optional(sprite->Size() * item.LocalScale().x) : std::nullopt;
}

std::optional<Vec2> GetMoveItemSize(const SceneObject& item) {
    const Asset<Sprite> sprite = SpriteAt(item, "size");
    if (!sprite)
        return std::nullopt;
    // The child's own scale multiplies the item's, axis by axis. The child is looked up again
    // without a check because a sprite has just been found on it.
    return sprite->Size() * item.LocalScale().XY() * item.Find("size")->LocalScale().XY();
}

} // namespace

// Starts from an empty generator, so a second call does not inherit filled cells or items from the
// first. The steps build on each other: placing needs both the grid and the sizes.
CfgList<Buried_itemCfg> RandomGenerator::RandomGenerateBuried(const Counts& buriedData) {
    *this = {};
    buriedItemsNumDic = buriedData;
    InitGrid();
    InitBuriedTemplate();
    RandomGenerate();
    return randomItems;
}

std::optional<Vec2> RandomGenerator::SizeOf(const Buried_itemCfg& kind) {
    const Asset<Template> item = LevelScene::ItemTemplate(kind.bury_id);
    if (!item)
        return std::nullopt;
    return Walks(kind) ? GetMoveItemSize(*item->Root()) : GetSpriteSize(*item->Root());
}

void RandomGenerator::InitGrid() {
    randomGridDatas.reserve(totalGridsCount);
    for (int y = 0; y <= maxIndexH; ++y) {
        for (int x = 0; x <= maxIndexW; ++x) {
            // The half cell leads to the middle: cell (0, 0) has its centre at (-510, -1890), and
            // the last column has its centre at x = 510.
            const Vec2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            InitGrid({x, y}, kGridOrigin + centre * cellSize, {cellSize, cellSize});
        }
    }
}

void RandomGenerator::InitGrid(Cells index, Vec2 pos, Vec2 size) {
    gridDatas[index] = {.index = index, .rect = {pos.x, pos.y, size.x, size.y}};
    randomGridDatas.push_back(index);
}

void RandomGenerator::InitBuriedTemplate() {
    for (const auto& [kind, count] : buriedItemsNumDic) {
        if (const std::optional<Vec2> size = SizeOf(*kind))
            buriedItemsCountDic.try_emplace(kind->bury_id, *size);
        else
            Logger::LogErrorFormat("buried item {0} has no sprite to measure", kind->bury_id);
    }
}

void RandomGenerator::RandomGenerate() {
    for (const auto& [kind, count] : buriedItemsNumDic) {
        const auto size = buriedItemsCountDic.find(kind->bury_id);
        if (size == buriedItemsCountDic.end())
            continue;
        // The block is the same for the whole kind, so it is worked out once, before the draws.
        const Cells cells = CalItemNeedsCells(size->second, *kind);
        int tries = 0;
        // The tries are shared by the whole kind and not granted per item. The loop ends after 51
        // of them at the latest, so a kind that wants 10 items may fail 41 times and still get
        // them all.
        for (int placed = 0; placed < count && tries <= randomTimeLimit; ++tries)
            placed += TryPlace(*kind, size->second, cells) ? 1 : 0;
        if (tries > randomTimeLimit)
            Logger::LogWarningFormat("random times is up to {0}, please check the itemSize", tries);
    }
}

bool RandomGenerator::TryPlace(const Buried_itemCfg& kind, Vec2 size, Cells cells) {
    // The list never runs empty: no block may enter the last row or column, so those cells stay
    // free and the range has at least one value.
    const int draw = Random::Shared().Range(0, static_cast<int>(randomGridDatas.size()));
    std::optional<Cells> start = randomGridDatas[static_cast<size_t>(draw)];
    if (!CheckGridIsFill(*start, cells))
        start = CalLatestFillCell(*start, cells);
    // The moved start is only a proposal. It can be negative or blocked by another item, so it has
    // to pass the same check before anything is filled.
    if (!start || !CheckGridIsFill(*start, cells))
        return false;
    FillBuriedItem(size, *start, cells, kind);
    return true;
}

RandomGenerator::Cells RandomGenerator::CalItemNeedsCells(Vec2 size, const Buried_itemCfg& kind) {
    Rect walk;
    if (Walks(kind)) {
        for (const Vec2 point : ActorBuriedComponent::PathOf(kind))
            walk = walk.Union(Rect::Between(point, point));
    }
    // Rounds up, so that a started cell is booked whole: a length of 130 takes 3 cells of 60, and
    // with a walk of 100 added it is 230 and takes 4.
    const auto cellsFor = [](float length) { return SaturateCast<int16_t>(std::ceil(length / cellSize)); };
    return {cellsFor(size.x + walk.width), cellsFor(size.y + walk.height)};
}

bool RandomGenerator::CheckGridIsFill(Cells start, Cells cells) const {
    // With 17 as the last column, a block 3 wide may start at 14 at the furthest and then covers
    // columns 14 to 16.
    if (start.x < 0 || start.y < 0 || start.x + cells.x > maxIndexW || start.y + cells.y > maxIndexH)
        return false;
    return !FirstObstacle(start, cells);
}

std::optional<RandomGenerator::Cells> RandomGenerator::FirstObstacle(Cells start, Cells cells) const {
    for (int y = start.y; y < start.y + cells.y; ++y) {
        for (int x = start.x; x < start.x + cells.x; ++x) {
            const auto cell = gridDatas.find({x, y});
            if (cell == gridDatas.end() || cell->second.isFill)
                return Cells{x, y};
        }
    }
    return std::nullopt;
}

std::optional<RandomGenerator::Cells> RandomGenerator::CalLatestFillCell(Cells start, Cells cells) const {
    const std::optional<Cells> obstacle = FirstObstacle(start, cells);
    // Nothing is in the way when the block was refused only for touching the last row or column.
    // There is no move for that case, and the try is spent.
    if (!obstacle)
        return std::nullopt;
    const auto [x, y] = *obstacle;
    // Off the grid, the block is pulled back to the furthest start allowed on that axis. A block 3
    // wide drawn at x = 16 in a free row meets x = 18 first and moves to 17 - 3 = 14.
    if (!gridDatas.contains(*obstacle))
        return Cells{x > maxIndexW ? maxIndexW - cells.x : x, y > maxIndexH ? maxIndexH - cells.y : y};
    // At a filled cell the block goes to the lower left with one cell of space. For an obstacle at
    // (10, 8) and a block of 3 by 2, the new start is (6, 5), which covers columns 6 to 8 and rows
    // 5 to 6. An axis without room for that keeps the obstacle's index.
    return Cells{x > cells.x ? x - cells.x - 1 : x, y > cells.y ? y - cells.y - 1 : y};
}

void RandomGenerator::FillBuriedItem(Vec2 size, Cells start, Cells cells, const Buried_itemCfg& kind) {
    // Each placed item gets a row of its own, since the position differs from item to item while
    // the kind is shared.
    const std::shared_ptr<Buried_itemCfg> item = kind.Clone();
    // Min() is the cell's centre here, so half of the size beyond one cell puts the item's lower
    // left corner on the cell's corner. An item 130 wide moves 35 to the right of the centre,
    // which is 65 from the cell's left edge.
    item->bury_pos = gridDatas.at(start).rect.Min() + (size - Vec2{cellSize, cellSize}) / 2;
    for (int y = start.y; y < start.y + cells.y; ++y) {
        for (int x = start.x; x < start.x + cells.x; ++x)
            gridDatas.at({x, y}).isFill = true;
    }
    std::erase_if(randomGridDatas, [this](Cells index) { return gridDatas.at(index).isFill; });
    randomItems.push_back(item);
}

} // namespace qv
