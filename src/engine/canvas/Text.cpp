/*
 * Text is read once into a layout free of any font size, then wrapped for whatever width and size
 * is asked. Fit looks for the largest step at which it fits and remembers the rectangle's size it
 * did so for; drawing and TextBounds rely on that result. The preferred sizes wrap the same layout
 * in another way, so they void the fit, and the next Fit starts over.
 */
#include "engine/canvas/Text.h"

#include "engine/render/GlyphCache.h"
#include "engine/render/Mesh.h"
#include "engine/resources/Palette.h"
#include "engine/scene/SceneObject.h"

namespace qv {
namespace {

// These are shares of the font's size.
constexpr float kBaselineFromTop = 0.86f;
constexpr float kBoldSpread = 0.015f;
constexpr float kShrinkStep = 0.03f;
/// Down to here, shrinking is better than splitting a word or a number.
constexpr float kSmallestForWholeWords = 0.5f;
constexpr float kSmallest = 0.1f;

constexpr float kUnlimited = std::numeric_limits<float>::infinity();

float LimitOf(float length) {
    return length > 0 ? length : kUnlimited;
}

/// The point, in shares of a rectangle, at which the text and its rectangle meet.
Vec2 AnchorOf(ETextAlign align) {
    // Relies on the enum's order, three to a row from the top: Right is 5, so row 1 and column 2,
    // which gives {1, 0.5}.
    const int index = static_cast<int>(align);
    const int row = index / 3;
    return {static_cast<float>(index % 3) / 2, 1 - static_cast<float>(row) / 2};
}

/// Glyphs are drawn larger for a magnified text, but in coarse steps, so that a tween does not ask for every size.
float Oversampling(const Affine& toWorld) {
    const float scale = std::max(toWorld.right.Length(), toWorld.up.Length());
    return scale < 1.4f ? 1.f : scale < 2.8f ? 2.f : 4.f;
}

} // namespace

/// One pass over the letters: the shadow, the outline or the letters themselves.
struct Text::Stroke {
    Color color;
    /// Units by which the glyphs are thickened, and by which they are lowered.
    float spread = 0;
    float drop = 0;
    bool obeysTags = false;
};

EnumNames<ETextAlign> NamesOf(ETextAlign) {
    using enum ETextAlign;
    return {{"top-left", TopLeft},        {"top", Top},     {"top-right", TopRight},     {"left", Left},
            {"center", Center},           {"right", Right}, {"bottom-left", BottomLeft}, {"bottom", Bottom},
            {"bottom-right", BottomRight}};
}

void Text::SetText(std::string_view text) {
    // Text set again unchanged in each frame costs no new layout.
    if (text == m_strText)
        return;
    m_strText = text;
    Invalidate();
}

void Text::SetFontSize(float size) {
    m_fFontSize = size;
    Invalidate();
}

void Text::SetWrap(bool wrap) {
    m_bWrap = wrap;
    Invalidate();
}

void Text::SetRichText(bool richText) {
    m_bRichText = richText;
    Invalidate();
}

Color Text::OutlineColor() const {
    // Looked up at the first call and then kept, so later changes to the palette do not reach this
    // text.
    if (!m_vOutlineColor)
        m_vOutlineColor = Palette::Find("outline").value_or(Color{0, 0, 0, 1});
    return *m_vOutlineColor;
}

float Text::PreferredWidth() const {
    WrapAt(kUnlimited, m_fFontSize);
    return m_pLayout.Width() * m_fFontSize;
}

float Text::PreferredHeight() const {
    WrapAt(LimitOf(Object().Size().x), m_fFontSize);
    return m_pLayout.Height(m_fLineSpacing) * m_fFontSize;
}

float Text::FittedSize() const {
    Fit();
    return m_fFittedSize;
}

Rect Text::TextBounds() const {
    Fit();
    const Vec2 size = Vec2{m_pLayout.Width(), m_pLayout.Height(m_fLineSpacing)} * m_fFittedSize;
    const Vec2 min = Object().LocalRect().At(AnchorOf(m_eAlign)) - size * AnchorOf(m_eAlign);
    return Rect::Between(min, min + size);
}

void Text::OnLayout() {
    if (!m_bGrow)
        return;
    const Vec2 size = Object().Size();
    if (const float height = PreferredHeight(); std::abs(height - size.y) > 0.01f)
        Object().SetSize({size.x, height});
}

void Text::Invalidate() {
    // The letters are read again at the next measuring or drawing, so several setters in a row
    // cost one reading.
    m_bRead = false;
    m_vFittedTo.reset();
    Object().MarkLayoutDirty();
}

bool Text::WrapAt(float width, float fontSize) const {
    if (!std::exchange(m_bRead, true))
        m_pLayout.Read(m_strText, Font::Of(m_eFont), m_bRichText);
    // The lines no longer match the fit, whoever asked for them. Fit sets this again after its
    // loop.
    m_vFittedTo.reset();
    // The layout counts in shares of the font's size: 360 units at size 36 are a width of 10.
    return m_pLayout.Wrap(m_bWrap && fontSize > 0 ? width / fontSize : kUnlimited);
}

void Text::Fit() const {
    const Vec2 size = Object().Size();
    if (m_vFittedTo == size)
        return;
    constexpr float kSlack = 0.5f;
    const Vec2 room{LimitOf(size.x), m_bGrow ? kUnlimited : LimitOf(size.y)};
    for (float share = 1;; share -= kShrinkStep) {
        m_fFittedSize = m_fFontSize * share;
        // Down to half the size a split word counts as not fitting, so the text shrinks on; below
        // that splits are accepted.
        const bool wrapsWell = WrapAt(room.x, m_fFittedSize) || share < kSmallestForWholeWords;
        const bool fits = m_pLayout.Width() * m_fFittedSize <= room.x + kSlack &&
                          m_pLayout.Height(m_fLineSpacing) * m_fFittedSize <= room.y + kSlack;
        // Growing text keeps its full size, as its height has no limit. At about a tenth of the
        // size the loop settles for what it has.
        if (!m_bShrink || m_bGrow || (wrapsWell && fits) || share <= kSmallest)
            break;
    }
    m_vFittedTo = size;
}

void Text::OnPopulateMesh(Mesh& mesh) {
    // Written so that a NaN size is turned away too; the division below needs a size above 0.
    if (m_strText.empty() || !(m_fFontSize > 0) || Alpha() <= 0)
        return;
    // FittedSize must come first, as it brings m_fFittedSize up to date for the lines below.
    const float shrink = FittedSize() / m_fFontSize;
    const float bold = m_bBold.value_or(m_fOutlineWidth > 0) ? kBoldSpread * m_fFittedSize : 0;
    // Added to the bold spread, or bold letters would cover part of their outline. At half size an
    // outline of 4 becomes 2.
    const float outline = bold + m_fOutlineWidth * shrink;
    const Color dark = OutlineColor().WithAlpha(OutlineColor().a * Alpha());
    if (m_fShadowDrop != 0)
        AddLetters(mesh, {dark, outline, m_fShadowDrop * shrink});
    if (m_fOutlineWidth > 0)
        AddLetters(mesh, {dark, outline});
    AddLetters(mesh, {GetColor(), bold, 0, true});
}

void Text::AddLetters(Mesh& mesh, const Stroke& stroke) const {
    const float size = m_fFittedSize;
    // The cap keeps size * density within the largest glyph the cache allows; bigger text is
    // stretched from that.
    const float density =
        std::min(mesh.PixelsPerUnit() * Oversampling(mesh.Transform()), GlyphCache::kMaxPixelSize / size);
    const int pixelSize = SaturateCast(size * density + 0.5f);
    const Rect bounds = TextBounds();

    // Upright and unscaled, each pixel of a glyph falls on one of the screen's, which is what keeps text crisp.
    const bool upright = mesh.Transform().right == Vec2{1, 0} && mesh.Transform().up == Vec2{0, 1};
    const Vec2 origin = upright ? mesh.SnapToPixel(bounds.At({0, 1})) : bounds.At({0, 1});
    // Rounded apart from the pen, so that the shadow lies equally far from each letter.
    const Vec2 drop = Vec2{0, -stroke.drop * density}.Rounded();

    float baseline = -kBaselineFromTop * size;
    for (const TextLayout::Line& line : m_pLayout.Lines()) {
        // The anchor shares out the spare width: a line of 120 in bounds of 200 starts at 40 when
        // centred.
        Vec2 pen{(bounds.width - line.width * size) * AnchorOf(m_eAlign).x, baseline};
        // Moved on before the test below, so that lines out of view still take up their height.
        baseline -= m_fLineSpacing * size;
        // Tests a full font size beyond the line on each side, and two above the baseline, as
        // glyphs and their outlines reach past their advances.
        if (!mesh.Shows(Rect::Between(origin + pen - Vec2{size, size}, origin + pen + Vec2{line.width + 1, 2} * size)))
            continue;
        for (const TextLayout::Letter& letter :
             std::span(m_pLayout.Letters()).subspan(line.begin, line.end - line.begin)) {
            // Whole pixels of the glyph's own grid; dividing by the density further down leads
            // back to units.
            const Vec2 pixel = (pen * density).Rounded() + drop;
            // Before both skips, so that a letter without a picture still takes its room.
            pen.x += letter.advance * size;
            if (letter.advance == 0)
                continue;
            const Glyph& glyph = GlyphCache::Get().Find(m_eFont, letter.character, pixelSize, stroke.spread * density);
            if (!glyph.sprite)
                continue;
            // A tag's colour knows nothing of the text's fading, so the alpha is applied here.
            // Shadow and outline ignore tags.
            const Color color =
                stroke.obeysTags && letter.color ? letter.color->WithAlpha(letter.color->a * Alpha()) : stroke.color;
            mesh.AddRect(&*glyph.sprite,
                         Rect::Between(origin + (pixel + glyph.box.Min()) / density,
                                       origin + (pixel + glyph.box.Max()) / density),
                         color);
        }
    }
}

} // namespace qv
