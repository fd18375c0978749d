#pragma once

#include "data/tables/SceneCfgLoader.h"
#include "engine/canvas/Image.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

#include <vector>

namespace qv {

/// Fills the depth scene's strip with tiles of the stratum at each depth, and reuses those that have scrolled out of
/// sight. Depths are design units.
class LevelTerrain final : public Component {
public:
    /// One tile: an object with an image, and the children "Tunnel" and "Seam" with others.
    class Terrain {
    public:
        explicit Terrain(const SceneObject& tile);

        /// Shows it over the other tiles, beginning at `depth`, with its top at the height `offset`.
        void Activate(Asset<Sprite> terrain, Asset<Sprite> tunnel, double depth, float offset);
        /// Marks its top as the start of a stratum.
        void ShowSeam(bool show);
        /// Ends its tunnel at that depth, where the next tile covers the rest of it.
        void CutTunnel(double depth);
        /// False when its object is gone.
        bool Deactivate();
        void Dispose();

        bool CheckRecycle(double depth) const { return m_dEndDepth < depth; }
        double GetBeginDepth() const { return m_dBeginDepth; }
        double GetEndDepth() const { return m_dEndDepth; }
        double GetHeight() const { return m_dEndDepth - m_dBeginDepth; }
        Handle<SceneObject> GetInst() const { return IsValid() ? &m_pBackGround->Object() : nullptr; }
        bool IsValid() const { return static_cast<bool>(m_pBackGround); }
        bool IsActivate() const { return IsValid() && GetInst()->ActiveSelf(); }

    private:
        Handle<Image> m_pBackGround;
        Handle<Image> m_pTunnel;
        double m_dBeginDepth = 0;
        double m_dEndDepth = 0;
    };

    static void Fields(auto&& field) { field("terrainTemplate", &LevelTerrain::terrainTemplate); }

    /// Lays the first tiles, from the scene's base depth `basepos` down.
    void Initialize(int depth, int basepos);
    /// `offset` is the depth at the top of the screen.
    void UpdatePosition(double offset);

private:
    /// Lays tiles until they reach past the screen's bottom.
    void FillBelow(double top);
    bool LoadTerrain(double depth);
    std::optional<Terrain> CreateTerrain();
    void ChooseBand(double depth);
    double BandEnd() const;

    Handle<SceneObject> terrainTemplate;
    std::vector<Terrain> m_pTerrainPool;
    std::vector<Terrain> m_pTerrainQueue; ///< The tiles in use, the shallowest first.
    Asset<Sprite> m_pSprBackGround;
    Asset<Sprite> m_pSprTunnel;
    double m_dNextLoadDepth = 0;
    double m_dNextTerrainDepth = 0;
    double m_dBaseDepth = 0;
    CfgPtr<SceneCfg> m_pSceneInfo; ///< Null when the next tile must choose its band.
    bool m_bLoopScene = false;     ///< It is past the table's last band.
};

/// Lets its object show only above another, so that the shaft ends at the machine although every tile has one.
class ShaftMask final : public DrawModifier {
public:
    static void Fields(auto&& field) { field("above", &ShaftMask::m_pAbove); }

    void Modify(DrawState& state) const override;

private:
    Handle<SceneObject> m_pAbove;
};

} // namespace qv
