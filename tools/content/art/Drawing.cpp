/*
 * Turns the text of an SVG file into a Drawing that stands on its own. The palette is set first,
 * then the shared definitions, whose colours are filled in from it; after that, Read changes
 * nothing and serves any number of drawings. A drawing's text is checked for references first,
 * then has its colours put in, is parsed and measured, and is given the shared definitions before
 * it is written out again. Checks on the text run before colours are replaced, so their line
 * numbers are those of the source.
 */
#include "content/art/Drawing.h"

#include "content/art/AtlasPacker.h"
#include "engine/text/Values.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <pugixml.hpp>
#include <sstream>

namespace qv {
namespace {

using Ids = std::set<std::string, std::less<>>;

int LineAt(std::string_view text, size_t offset) {
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

/// Calls `visit(word, offset)` for what stands between each `opening` and the next of the characters in `closing`.
void ForEachBetween(std::string_view text, std::string_view opening, std::string_view closing, auto&& visit) {
    // The search goes on one character after the last match, so what was visited is itself
    // searched for further openings.
    for (size_t at = text.find(opening); at != std::string_view::npos; at = text.find(opening, at + 1)) {
        const std::string_view rest = text.substr(at + opening.size());
        // When no closing character follows, the word runs to the end of the text.
        visit(rest.substr(0, rest.find_first_of(closing)), at);
    }
}

/// Raises on what the rasteriser would leave out without a word. Gives the ids that the text may refer to.
Ids CheckDrawable(std::string_view text, const std::string& file, Ids ids) {
    if (const size_t at = text.find("<feDropShadow"); at != std::string_view::npos)
        throw ContentError(file, LineAt(text, at), "feDropShadow is not drawn: use a blur, an offset and a merge");

    // All ids are gathered before any reference is looked at, so a reference may precede its
    // target. The space before "id" keeps attributes that merely end in these letters, such as
    // "data-id", from counting.
    for (const std::string_view opening : {" id=\"", " id='"})
        ForEachBetween(text, opening, "\"'", [&](std::string_view id, size_t) { ids.emplace(id); });
    // The href forms also match inside "xlink:href". References to other files have no "#" right
    // after the quote and are not looked at.
    for (const std::string_view opening : {"url(#", "href=\"#", "href='#"}) {
        ForEachBetween(text, opening, ")\"'", [&](std::string_view id, size_t at) {
            if (!ids.contains(id))
                throw ContentError(file, LineAt(text, at), fmt::format("nothing has the id '{}'", id));
        });
    }
    return ids;
}

pugi::xml_node ParseSvg(pugi::xml_document& document, std::string_view text, const std::string& file) {
    // Text of nothing but white space is kept, since a space between two pieces of SVG text is
    // visible.
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result)
        throw ContentError(file, LineAt(text, static_cast<size_t>(result.offset)), result.description());
    const pugi::xml_node root = document.child("svg");
    if (!root)
        throw ContentError(file, 1, "expected an <svg> element");
    return root;
}

// Raw format adds no indentation or line breaks, which could otherwise show up as spaces in text.
std::string Serialized(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return text.str();
}

/// Everything but the picture itself. `line` stands for the root element in errors.
Drawing ReadMeasures(pugi::xml_node root, const Outline& line) {
    if (!root.attribute("width") || !root.attribute("height"))
        line.Fail("<svg> needs a width and a height");
    Drawing drawing;
    drawing.size = {ReadAs<float>(line, root.attribute("width").value()),
                    ReadAs<float>(line, root.attribute("height").value())};

    const float scale = ReadAs<float>(line, root.attribute("data-scale").as_string("1"));
    const auto pixels = [&](float units) {
        // A width of 33 at a data-scale of 1.5 comes to 49.5 and so to 50 pixels.
        const float count = std::round(units * scale);
        // Written as a negated range, so that a count that is not a number fails as well.
        if (!(count >= 1 && count <= kLargestSprite))
            line.Fail(fmt::format("a side must come to 1 to {} pixels, not {}: set data-scale", kLargestSprite, count));
        return static_cast<int>(count);
    };
    drawing.pixelWidth = pixels(drawing.size.x);
    drawing.pixelHeight = pixels(drawing.size.y);

    if (std::string insets = root.attribute("data-slice").value(); !insets.empty()) {
        // Insets may be parted by single spaces or by commas; both reach the parser as commas.
        std::ranges::replace(insets, ' ', ',');
        const Insets& slice = drawing.slice.emplace(ReadAs<Insets>(line, insets));
        // Insets are in design units, like the size, and not in pixels. Left 40 and right 70 fail
        // in a picture 100 wide, as 110 exceeds it; insets that meet exactly pass.
        if (std::min({slice.left, slice.top, slice.right, slice.bottom}) < 0 ||
            slice.left + slice.right > drawing.size.x || slice.top + slice.bottom > drawing.size.y)
            line.Fail("data-slice does not fit the picture");
    }
    return drawing;
}

} // namespace

void DrawingReader::SetPalette(std::string_view text, const std::string& file) {
    // Each line is a colour's name followed by its value. The value is kept as text, since it goes
    // into the SVG as it stands.
    for (const Outline& line : Outline::Parse(text, file).children) {
        if (!Color::FromHex(line.Argument(0)))
            line.Fail("expected #rrggbb");
        if (!m_pColors.emplace(line.word, line.Argument(0)).second)
            line.Fail("there is already a colour named '" + line.word + "'");
    }
}

void DrawingReader::SetSharedDefinitions(std::string_view text, const std::string& file) {
    // The ids are kept so that later drawings may refer to them; here only the file's own ids
    // count.
    m_pSharedIds = CheckDrawable(text, file, {});
    pugi::xml_document document;
    for (const pugi::xml_node definitions : ParseSvg(document, WithColors(text, file), file).children("defs"))
        m_strSharedDefinitions += Serialized(definitions);
}

Drawing DrawingReader::Read(std::string_view text, const std::string& file) const {
    // Only the raising matters here; the ids of one drawing are not passed on to the next.
    CheckDrawable(text, file, m_pSharedIds);
    pugi::xml_document document;
    pugi::xml_node root = ParseSvg(document, WithColors(text, file), file);
    Drawing drawing = ReadMeasures(root, {.file = file, .line = LineAt(text, text.find("<svg"))});

    // The shared definitions come first, so that the drawing's own styles win.
    if (!m_strSharedDefinitions.empty()) {
        pugi::xml_document shared;
        shared.load_string(m_strSharedDefinitions.c_str());
        // Going backwards while putting each node in front keeps the order: with A and B, B goes
        // in first and then A before it.
        for (pugi::xml_node node = shared.last_child(); node; node = node.previous_sibling())
            root.prepend_copy(node);
    }
    drawing.svg = Serialized(root);
    return drawing;
}

std::string DrawingReader::WithColors(std::string_view text, const std::string& file) const {
    constexpr std::string_view kOpening = "var(--";
    std::string result;
    size_t copied = 0;
    // With "ink" as #102030, fill="var(--ink)" becomes fill="#102030". The match is at 6, so
    // copying resumes at 6 + 6 + 3 + 1 = 16, just past the bracket.
    ForEachBetween(text, kOpening, ")\n", [&](std::string_view name, size_t at) {
        const auto color = m_pColors.find(name);
        if (color == m_pColors.end())
            throw ContentError(file, LineAt(text, at), fmt::format("the palette has no colour '{}'", name));
        result.append(text.substr(copied, at - copied)).append(color->second);
        // The limit matters when the text ends without a closing bracket: a start beyond the end
        // would make substr throw.
        copied = std::min(text.size(), at + kOpening.size() + name.size() + 1);
    });
    return result.append(text.substr(copied));
}

} // namespace qv
