#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/TextLayout.h"

namespace qv {

/// Where a text lies in its rectangle.
enum class ETextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

EnumNames<ETextAlign> NamesOf(ETextAlign);

/// Shows UTF-8 text in its object's rectangle. It wraps at the width and shrinks until it fits, so it is never
/// clipped; a width or height of 0 sets no limit that way. Sizes are design units.
class Text : public Graphic {
public:
    static void Fields(auto&& field) {
        Graphic::Fields(field);
        field("text", &Text::m_strText);
        field("font", &Text::m_eFont);
        field("size", &Text::m_fFontSize);
        field("bold", &Text::m_bBold);
        field("align", &Text::m_eAlign);
        field("lineSpacing", &Text::m_fLineSpacing);
        field("wrap", &Text::m_bWrap);
        field("shrink", &Text::m_bShrink);
        field("grow", &Text::m_bGrow);
        field("richText", &Text::m_bRichText);
        field("outline", &Text::m_fOutlineWidth);
        field("outlineColor", &Text::m_vOutlineColor);
        field("shadow", &Text::m_fShadowDrop);
    }

    const std::string& GetText() const { return m_strText; }
    void SetText(std::string_view text);
    EFont GetFont() const { return m_eFont; }
    float FontSize() const { return m_fFontSize; }
    void SetFontSize(float size);
    ETextAlign Align() const { return m_eAlign; }
    void SetAlign(ETextAlign align) { m_eAlign = align; }
    void SetWrap(bool wrap);
    /// Off for what the player has typed, which must show as it stands.
    void SetRichText(bool richText);

    void SetOutlineWidth(float width) { m_fOutlineWidth = width; }
    /// The palette's "outline" unless set. The shadow has this colour too.
    Color OutlineColor() const;
    void SetOutlineColor(Color color) { m_vOutlineColor = color; }

    /// At its full size, with no line wrapped.
    float PreferredWidth() const;
    /// At its full size, wrapped at the rectangle's width.
    float PreferredHeight() const;
    /// The font size that is drawn, after shrinking.
    float FittedSize() const;
    /// The rectangle around the lines as they are drawn, in the object's space.
    Rect TextBounds() const;

    void OnPopulateMesh(Mesh& mesh) override;

protected:
    /// With `grow`, the object takes the preferred height.
    void OnLayout() override;

private:
    struct Stroke;

    void Invalidate();
    /// Both wrap the one layout anew; `Fit` only when something has changed.
    bool WrapAt(float width, float fontSize) const;
    void Fit() const;
    void AddLetters(Mesh& mesh, const Stroke& stroke) const;

    std::string m_strText;
    EFont m_eFont = EFont::Body;
    float m_fFontSize = 36;
    /// Unless set, outlined text is bold, or its strokes would drown in the outline.
    std::optional<bool> m_bBold;
    ETextAlign m_eAlign = ETextAlign::Center;
    float m_fLineSpacing = 1.35f;
    bool m_bWrap = true;
    bool m_bShrink = true;
    bool m_bGrow = false;
    bool m_bRichText = true;
    float m_fOutlineWidth = 0;
    mutable std::optional<Color> m_vOutlineColor;
    float m_fShadowDrop = 0;

    mutable TextLayout m_pLayout;
    mutable bool m_bRead = false;
    /// The rectangle's size for which the layout holds.
    mutable std::optional<Vec2> m_vFittedTo;
    mutable float m_fFittedSize = 0;
};

} // namespace qv
