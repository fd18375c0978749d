/*
 * Parses the text with pugixml and copies the rows and their attributes into strings of its own,
 * so the table outlives the parsed document.
 */
#include "core/records/XmlTable.h"

#include "core/text/Format.h"

#include <pugixml.hpp>

#include <algorithm>
#include <utility>

namespace qv {

XmlTable XmlTable::Parse(std::string_view text) {
    // Offsets come in rising order, so the lines are counted once.
    auto lineAt = [text, line = 1, counted = ptrdiff_t{0}](ptrdiff_t offset) mutable {
        // The lower bound keeps the counted range from running backwards, and the upper one keeps
        // it inside the text.
        offset = std::clamp(offset, counted, std::ssize(text));
        return line +=
               static_cast<int>(std::count(text.begin() + std::exchange(counted, offset), text.begin() + offset, '\n'));
    };

    pugi::xml_document document;
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        throw std::runtime_error(Format("malformed XML in line {0}: {1}", lineAt(result.offset), result.description()));

    XmlTable table;
    const pugi::xml_node root = document.document_element();
    table.hasRoot = std::string_view(root.name()) == "Table";
    if (!table.hasRoot)
        return table;
    // Direct children of that name are taken, in document order; other elements and text between
    // them are passed over.
    for (const pugi::xml_node element : root.children("Row")) {
        Row& row = table.rows.emplace_back(Row{{}, lineAt(element.offset_debug())});
        for (const pugi::xml_attribute attribute : element.attributes())
            row.attributes.push_back({attribute.name(), attribute.value()});
    }
    return table;
}

} // namespace qv
