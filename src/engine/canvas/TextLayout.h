#pragma once

#include "engine/render/Font.h"

namespace qv {

/// A text broken into lines. Its lengths are shares of the font's size, so one layout serves every size and screen.
class TextLayout {
public:
    struct Letter {
        char32_t character = 0;
        float advance = 0;
        /// From a `<color>` tag.
        std::optional<Color> color;
    };

    struct Line {
        size_t begin = 0;
        size_t end = 0;
        /// Without the blanks at its end.
        float width = 0;
    };

    /// With `richText`, `<color=#rrggbb>` (or a palette name) and `</color>` are obeyed; other tags show as they stand.
    void Read(std::string_view text, const Font& font, bool richText);
    /// Breaks it into lines no wider than `width`. False when a word had to be split for that.
    bool Wrap(float width);

    const std::vector<Letter>& Letters() const { return m_pLetters; }
    const std::vector<Line>& Lines() const { return m_pLines; }
    float Width() const;
    /// `lineSpacing` is the distance between baselines.
    float Height(float lineSpacing) const;

private:
    bool ReadTag(std::string_view& text);
    void AddLine(size_t begin, size_t end);

    std::vector<Letter> m_pLetters;
    std::vector<Line> m_pLines;
    std::vector<Color> m_pOpenColors;
    std::vector<unsigned> m_pCharacters;
    /// After each letter: whether a line must, may or may not end there.
    std::string m_strBreaks;
};

} // namespace qv
