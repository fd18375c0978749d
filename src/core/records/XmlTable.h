#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv {

/// The text of a table, parsed: a "Table" root whose "Row" children are records and whose attributes are fields.
struct XmlTable {
    struct Attribute {
        std::string name;
        std::string value;
    };

    struct Row {
        std::vector<Attribute> attributes;
        int line = 0;
    };

    /// False when the root has another name; there are no rows then.
    bool hasRoot = false;
    std::vector<Row> rows;

    /// Raises for malformed XML. Some texts come from the server, so a document type is skipped unread and no
    /// entity but the standard five is expanded.
    static XmlTable Parse(std::string_view text);
};

} // namespace qv
