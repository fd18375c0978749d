/*
 * Read turns text into letters with advances and colours, and has the line breaking library mark
 * where lines may end. Wrap then needs only those marks and a width, so it can run again and again
 * without a new reading. Letters, characters and marks share one index, which is why tags are
 * taken out before any of them is stored.
 */
#include "engine/canvas/TextLayout.h"

#include "engine/base/Statics.h"
#include "engine/resources/Palette.h"
#include "engine/text/Utf8.h"

#include <linebreak.h>

#include <utility>

namespace qv {
namespace {

/// Rounding must not wrap a text in a rectangle that was given its preferred width.
constexpr float kWidthTolerance = 1e-3f;

struct LineBreaker {
    LineBreaker() { init_linebreak(); }

    void FindBreaks(const std::vector<utf32_t>& characters, std::string& breaks) const {
        // The library writes one mark for each character, so the room must be there first.
        breaks.resize(characters.size());
        if (!characters.empty())
            set_linebreaks_utf32(characters.data(), characters.size(), "zh", breaks.data());
    }
};

bool IsControl(char32_t character) {
    return character < U' ' || character == 0x7f;
}

bool IsBlank(char32_t character) {
    return character == U' ' || IsControl(character);
}

} // namespace

void TextLayout::Read(std::string_view text, const Font& font, bool richText) {
    m_pLetters.clear();
    m_pLines.clear();
    m_pCharacters.clear();
    m_pOpenColors.clear();
    while (!text.empty()) {
        if (richText && ReadTag(text))
            continue;
        char32_t character = TakeCharacter(text);
        // As a control character a tab would have no width, and the words around it would touch.
        if (character == U'\t')
            character = U' ';
        m_pCharacters.push_back(character);
        m_pLetters.push_back({character, IsControl(character) ? 0 : font.Advance(character)});
        if (!m_pOpenColors.empty())
            m_pLetters.back().color = m_pOpenColors.back();
    }
    Static<LineBreaker>().FindBreaks(m_pCharacters, m_strBreaks);
}

bool TextLayout::ReadTag(std::string_view& text) {
    constexpr std::string_view kOpen = "<color=";
    constexpr std::string_view kClose = "</color>";
    // With no colour open, the closing tag is left to show as text.
    if (text.starts_with(kClose) && !m_pOpenColors.empty()) {
        m_pOpenColors.pop_back();
        text.remove_prefix(kClose.size());
        return true;
    }
    const size_t end = text.starts_with(kOpen) ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos)
        return false;
    const std::string_view value = text.substr(kOpen.size(), end - kOpen.size());
    // In `<color=#ff0000>` the bracket is at 14, so the value is the 7 characters from 7. An
    // unknown colour leaves the text untouched, and the tag shows.
    const std::optional<Color> color = value.starts_with('#') ? Color::FromHex(value) : Palette::Find(value);
    if (color) {
        m_pOpenColors.push_back(*color);
        text.remove_prefix(end + 1);
    }
    return color.has_value();
}

bool TextLayout::Wrap(float width) {
    m_pLines.clear();
    bool wordsAreWhole = true;
    for (size_t begin = 0; begin < m_pLetters.size();) {
        size_t end = begin;
        size_t lastChance = begin;
        for (float used = 0; end < m_pLetters.size();) {
            used += m_pLetters[end].advance;
            // A line takes at least one letter, however narrow the width, or the outer loop would
            // never end. Blanks may hang over, since AddLine trims them.
            if (used > width + kWidthTolerance && end > begin && !IsBlank(m_pLetters[end].character)) {
                wordsAreWhole &= lastChance > begin;
                // Goes back to the last allowed break. With advances of 0.5 and a width of 1.6,
                // "ab cd" overflows at c and breaks after the blank; without such a chance the
                // word is split here.
                end = lastChance > begin ? lastChance : end;
                break;
            }
            const char after = m_strBreaks[end++];
            if (after == LINEBREAK_MUSTBREAK)
                break;
            if (after == LINEBREAK_ALLOWBREAK)
                lastChance = end;
        }
        AddLine(std::exchange(begin, end), end);
    }
    return wordsAreWhole;
}

void TextLayout::AddLine(size_t begin, size_t end) {
    // Trailing blanks would push centred and right-aligned lines aside. A line of nothing else
    // stays, empty, and counts in the height.
    while (end > begin && IsBlank(m_pLetters[end - 1].character))
        --end;
    Line& line = m_pLines.emplace_back(Line{begin, end});
    for (size_t i = begin; i < end; ++i)
        line.width += m_pLetters[i].advance;
}

float TextLayout::Width() const {
    return m_pLines.empty() ? 0 : std::ranges::max(m_pLines, {}, &Line::width).width;
}

float TextLayout::Height(float lineSpacing) const {
    // The first line counts as 1 and each further one adds the spacing: three lines at 1.35 make
    // 3.7.
    return m_pLines.empty() ? 0 : 1 + lineSpacing * static_cast<float>(m_pLines.size() - 1);
}

} // namespace qv
