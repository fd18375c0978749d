#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/render/Sprite.h"

namespace qv {

enum class EImageType {
    Sliced, ///< The sprite's borders, if it has any, keep their size while the middle stretches.
    Simple, ///< Stretched as a whole.
    Tiled   ///< Repeated at its own size from the top left corner.
};

inline EnumNames<EImageType> NamesOf(EImageType) {
    return {{"sliced", EImageType::Sliced}, {"simple", EImageType::Simple}, {"tiled", EImageType::Tiled}};
}

/// Where a partly filled image starts. The two radial fills start at twelve o'clock.
enum class EFill { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

inline EnumNames<EFill> NamesOf(EFill) {
    return {{"left", EFill::Left}, {"right", EFill::Right},         {"bottom", EFill::Bottom},
            {"top", EFill::Top},   {"clockwise", EFill::Clockwise}, {"anticlockwise", EFill::Anticlockwise}};
}

/// Shows a sprite over its object's rectangle, or a plain colour when it has none. An object without a size takes
/// that of its first sprite.
class Image : public Graphic {
public:
    static void Fields(auto&& field) {
        Graphic::Fields(field);
        field("sprite", &Image::m_pSprite);
        field("type", &Image::m_eType);
        field("fill", &Image::m_eFill);
        field("fillAmount", &Image::m_fFillAmount);
        field("preserveAspect", &Image::m_bPreserveAspect);
        field("grey", &Image::m_bGrey);
        field("additive", &Image::m_bAdditive);
    }

    const Asset<Sprite>& GetSprite() const { return m_pSprite; }
    void SetSprite(Asset<Sprite> sprite);
    /// What it shows: the override, or else its sprite.
    const Asset<Sprite>& OverrideSprite() const { return m_pOverrideSprite ? m_pOverrideSprite : m_pSprite; }
    /// Null brings its own sprite back.
    void SetOverrideSprite(Asset<Sprite> sprite);
    /// Gives the object the size of the sprite shown.
    void SetNativeSize();

    void SetType(EImageType type) { m_eType = type; }
    /// Fits the sprite into the rectangle without distorting it.
    void SetPreserveAspect(bool preserve) { m_bPreserveAspect = preserve; }

    void SetFill(EFill fill) { m_eFill = fill; }
    float FillAmount() const { return m_fFillAmount; }
    /// The share that shows, clamped to 0..1. A sprite is cut there; one with borders is shortened, keeping its ends.
    void SetFillAmount(float amount) { m_fFillAmount = amount > 0 ? std::min(amount, 1.f) : 0; }

    bool Grey() const { return m_bGrey; }
    void SetGrey(bool grey) { m_bGrey = grey; }

    void OnPopulateMesh(Mesh& mesh) override;

protected:
    void OnLayout() override;

private:
    Asset<Sprite> m_pSprite;
    Asset<Sprite> m_pOverrideSprite;
    EImageType m_eType = EImageType::Sliced;
    EFill m_eFill = EFill::Left;
    float m_fFillAmount = 1;
    bool m_bPreserveAspect = false;
    bool m_bGrey = false;
    bool m_bAdditive = false;
};

} // namespace qv
