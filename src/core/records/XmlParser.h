#pragma once

#include "core/records/GameTools.h"
#include "core/records/XmlTable.h"

namespace qv {

/// Reads a table held in memory, such as one that the server sends.
class XmlParser {
public:
    /// Hands each row to `handler` as a `T`; false when there is no "Table" root. Malformed XML raises, and so does a
    /// bad real, after the rows before it have been handed over.
    template <HasFields T, class Handler>
    static bool ReadXml(std::string_view xmlcontent, Handler&& handler) {
        const XmlTable table = XmlTable::Parse(xmlcontent);
        for (const XmlTable::Row& row : table.rows)
            handler(ReadRow<T>(row));
        return table.hasRoot;
    }

    template <HasFields T>
    static T ReadRow(const XmlTable::Row& row) {
        T record{};
        for (const XmlTable::Attribute& attribute : row.attributes)
            GameTools::SetField(attribute.name, record, attribute.value);
        return record;
    }
};

} // namespace qv
