/*
 * Lays a strip of tiles from the base depth down, one sprite per band of depth, and uses each tile
 * again once it has scrolled away. Initialize sets the base depth and must come before
 * UpdatePosition, which moves tiles from the queue to the pool and asks FillBelow for more.
 * LoadTerrain takes a tile from the pool or clones the template, and keeps m_dNextTerrainDepth as
 * the point where the next tile begins. Bands are counted in the table's own units, so ChooseBand
 * divides depths by MAP_ENGINE_UNIT_PER and BandEnd multiplies by it.
 */
#include "gameplay/scene/LevelTerrain.h"

#include "core/log/Logger.h"
#include "data/tables/ConfigManager.h"
#include "data/tables/GameConfiguration.h"
#include "engine/base/Screen.h"

namespace qv {
namespace {

constexpr size_t kFewestTiles = 3;
// Ends the loop in FillBelow when no tile can be created, since the next depth then never moves.
constexpr int kMostLoadsAtOnce = 30;

/// How far the tiles must reach below the top of the screen.
double CoveredHeight() {
    return std::max({2000.f, static_cast<float>(Screen::Height()), Screen::CanvasRect().height});
}

void ShowAtOwnSize(Image& image, Asset<Sprite> sprite) {
    image.SetSprite(std::move(sprite));
    image.SetNativeSize();
}

} // namespace

LevelTerrain::Terrain::Terrain(const SceneObject& tile)
    : m_pBackGround(tile.Get<Image>()), m_pTunnel(Bind<Image>(tile, "Tunnel")) {}

void LevelTerrain::Terrain::Activate(Asset<Sprite> terrain, Asset<Sprite> tunnel, double depth, float offset) {
    SceneObject& tile = m_pBackGround->Object();
    tile.SetActive(true);
    ShowAtOwnSize(*m_pBackGround, std::move(terrain));
    // The height is relative to the base depth and falls as depth grows: base 1000 and depth 1600
    // give -600.
    tile.SetLocalPosition({0, offset});
    m_dBeginDepth = depth;
    // The size is that of the sprite just set, so this must follow ShowAtOwnSize.
    m_dEndDepth = depth + tile.Size().y;
    tile.SetName(Format("terrain-{0}-{1}", SaturateCast(m_dBeginDepth), SaturateCast(m_dEndDepth)));
    tile.SetAsLastSibling();
    if (m_pTunnel)
        ShowAtOwnSize(*m_pTunnel, std::move(tunnel));
}

void LevelTerrain::Terrain::ShowSeam(bool show) {
    if (const Handle<SceneObject> seam = GetInst()->Find("Seam"))
        seam->SetActive(show);
}

void LevelTerrain::Terrain::CutTunnel(double depth) {
    // A tile from 1000 to 1600 whose successor starts at 1300 keeps half of its tunnel.
    if (m_pTunnel)
        m_pTunnel->SetFillAmount(static_cast<float>((depth - m_dBeginDepth) / GetHeight()));
}

bool LevelTerrain::Terrain::Deactivate() {
    if (IsValid())
        GetInst()->SetActive(false);
    return IsValid();
}

void LevelTerrain::Terrain::Dispose() {
    if (IsValid())
        GetInst()->Destroy();
    m_pBackGround = m_pTunnel = nullptr;
}

void LevelTerrain::Initialize(int /*depth*/, int basepos) {
    m_dNextTerrainDepth = m_dBaseDepth = basepos;
    FillBelow(basepos);
}

void LevelTerrain::UpdatePosition(double offset) {
    if (!m_pTerrainQueue.empty() && m_pTerrainQueue.front().CheckRecycle(offset)) {
        // A tile whose object is gone leaves the queue without entering the pool. At most one tile
        // is recycled in a call.
        if (m_pTerrainQueue.front().Deactivate())
            m_pTerrainPool.push_back(m_pTerrainQueue.front());
        m_pTerrainQueue.erase(m_pTerrainQueue.begin());
        if (m_pTerrainQueue.size() < kFewestTiles)
            LoadTerrain(m_dNextTerrainDepth);
    }
    if (offset >= m_dNextLoadDepth)
        FillBelow(offset);
}

void LevelTerrain::FillBelow(double top) {
    const double height = CoveredHeight();
    const auto isFilled = [&] { return m_dNextTerrainDepth - top > height && m_pTerrainQueue.size() >= kFewestTiles; };
    for (int loads = 0; loads < kMostLoadsAtOnce && !isFilled(); ++loads)
        LoadTerrain(m_dNextTerrainDepth);
    // FillBelow wants strictly more than `height` below the top, so reaching this depth exactly
    // already calls for a tile. With a height of 2000 and the next tile at 2600, that happens at
    // 600.
    m_dNextLoadDepth = m_dNextTerrainDepth - height;
}

bool LevelTerrain::LoadTerrain(double depth) {
    std::optional<Terrain> tile = CreateTerrain();
    if (!tile) {
        Logger::LogError("create terrain error...");
        return false;
    }
    // Kept before ChooseBand replaces it. It is null for the first tile, which therefore shows no
    // seam.
    const Asset<Sprite> above = m_pSprBackGround;
    if (!m_pSceneInfo || depth >= BandEnd())
        ChooseBand(depth);
    tile->Activate(m_pSprBackGround, m_pSprTunnel, depth, static_cast<float>(m_dBaseDepth - depth));
    tile->ShowSeam(above && above != m_pSprBackGround);

    m_dNextTerrainDepth = tile->GetEndDepth();
    // The next band starts exactly at its boundary, over the rest of this tile.
    if (m_pSceneInfo && !m_bLoopScene && m_dNextTerrainDepth >= BandEnd()) {
        // With a tile from 1000 to 1600 and a boundary at 1400, the next tile starts at 1400 and,
        // as the last sibling, is drawn over the remaining 200.
        m_dNextTerrainDepth = BandEnd();
        m_pSceneInfo = nullptr;
    }
    // Done for uncut tiles too: the fill becomes 1 again on a reused tile that was cut short
    // before.
    tile->CutTunnel(m_dNextTerrainDepth);
    m_pTerrainQueue.push_back(*tile);
    return true;
}

std::optional<LevelTerrain::Terrain> LevelTerrain::CreateTerrain() {
    if (!m_pTerrainPool.empty()) {
        const Terrain tile = m_pTerrainPool.back();
        m_pTerrainPool.pop_back();
        return tile;
    }
    if (!terrainTemplate || !terrainTemplate->Peek<Image>())
        return std::nullopt;
    return Terrain(*terrainTemplate->Clone(terrainTemplate->Parent()));
}

void LevelTerrain::ChooseBand(double depth) {
    const auto* bands = ConfigManager::Get<SceneCfgLoader>();
    if (!bands)
        return;
    CfgPtr<SceneCfg> band = bands->GetScene(SaturateCast(depth / GameConfiguration::Instance().MAP_ENGINE_UNIT_PER));
    if (!band) {
        // Past the table the default band repeats, and LoadTerrain no longer cuts tiles at its
        // end.
        band = bands->GetDefScene();
        m_bLoopScene = true;
    }
    if (!band)
        return;
    m_pSceneInfo = band;
    m_pSprBackGround = Resources::Load<Sprite>(band->scene_scene_bg);
    m_pSprTunnel = Resources::Load<Sprite>(band->scene_tunnel);
}

double LevelTerrain::BandEnd() const {
    return static_cast<double>(m_pSceneInfo->scene_maxdepth) * GameConfiguration::Instance().MAP_ENGINE_UNIT_PER;
}

void ShaftMask::Modify(DrawState& state) const {
    // Only the lower edge moves, and only upwards, so a clip that is already tighter stays as it
    // is.
    if (m_pAbove)
        state.clip = Rect::Between({state.clip.x, std::max(state.clip.y, m_pAbove->Position().y)}, state.clip.Max());
}

} // namespace qv
