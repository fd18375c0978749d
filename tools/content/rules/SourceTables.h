#pragma once

#include "core/records/XmlTable.h"

#include <filesystem>
#include <map>
#include <set>

namespace qv {

class SourceTables;
struct SourceTable;

/// One row as its designer wrote it. An attribute that is left out reads as empty or 0; a number that is not one
/// raises.
struct SourceRow : XmlTable::Row {
    std::string file;
    const SourceTable* table = nullptr;

    bool Has(std::string_view attribute) const;
    std::string_view Text(std::string_view attribute) const;
    int Int(std::string_view attribute) const;
    double Real(std::string_view attribute) const;
    /// "1,2,3".
    std::vector<int> Ints(std::string_view attribute) const;
    /// "1,2;3,4", with distinct first numbers.
    std::map<int, int> Counts(std::string_view attribute) const;

    /// Null for the first row.
    const SourceRow* Previous() const;
    bool IsLast() const;
    const SourceTable& Table(std::string_view name) const;
};

struct SourceTable {
    std::string file;
    std::vector<SourceRow> rows;
    const SourceTables* all = nullptr;

    /// The first row whose attribute is that number, or null.
    const SourceRow* Find(std::string_view attribute, int value) const;
    /// Raises when there is none.
    const SourceRow& At(std::string_view attribute, int value) const;
    int Count(std::string_view attribute, int value) const;
};

/// The tables of a project, by name. The items that its level files place are the rows of one more, "placements",
/// with the attributes `level` and `bury_id` beside their own.
class SourceTables {
public:
    /// A file that cannot be parsed adds a fault and no rows.
    SourceTables(const std::filesystem::path& project, std::set<std::string>& faults);
    SourceTables(const SourceTables&) = delete;

    /// A table without a file has no rows.
    const SourceTable& operator[](std::string_view name) const { return Entry(name); }
    /// Whether the level has a file of placements, even an empty one.
    bool HasLevelFile(int level) const { return m_pLevelFiles.contains(level); }

private:
    SourceTable& Entry(std::string_view name) const;
    void ReadTable(const std::string& file, const std::string& text);
    void ReadLevel(const std::string& file, const std::string& text);

    mutable std::map<std::string, SourceTable> m_pTables;
    std::set<int> m_pLevelFiles;
};

} // namespace qv
