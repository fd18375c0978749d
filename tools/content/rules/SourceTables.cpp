/*
 * Turns a project's table and level files into rows that keep the text as written, with its file
 * and line. Numbers are parsed at each call of a typed reader, so a bad one raises in the check
 * that asks for it. Rows point to their table and tables to the SourceTables that owns them, which
 * lets a rule go from one row to another table. Pointers to rows hold once the constructor is
 * done, as rows are added only there.
 */
#include "content/rules/SourceTables.h"

#include "content/build/Sources.h"
#include "core/numbers/NumberHelper.h"
#include "core/text/StringUtil.h"
#include "engine/text/Values.h"
#include "events/types/Buried_itemCfg.h"

#include <algorithm>
#include <fmt/format.h>

namespace qv {
namespace {

constexpr char kTableFolder[] = "content/tables";
constexpr char kLevelFolder[] = "content/levels";

} // namespace

bool SourceRow::Has(std::string_view attribute) const {
    return std::ranges::count(attributes, attribute, &XmlTable::Attribute::name) > 0;
}

std::string_view SourceRow::Text(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &XmlTable::Attribute::name);
    return found == attributes.end() ? std::string_view() : found->value;
}

// Only a missing attribute gives 0; one that is there goes to ToInt, even when it is empty.
int SourceRow::Int(std::string_view attribute) const {
    return Has(attribute) ? StringUtil::ToInt(Text(attribute)) : 0;
}

double SourceRow::Real(std::string_view attribute) const {
    return Has(attribute) ? NumberHelper::StringToDouble(Text(attribute)) : 0;
}

std::vector<int> SourceRow::Ints(std::string_view attribute) const {
    std::vector<int> numbers;
    for (const std::string_view piece : StringUtil::Split(Text(attribute), ','))
        numbers.push_back(StringUtil::ToInt(piece));
    return numbers;
}

std::map<int, int> SourceRow::Counts(std::string_view attribute) const {
    std::map<int, int> counts;
    if (!Has(attribute))
        return counts;
    for (const std::string_view entry : StringUtil::Split(Text(attribute), ';')) {
        const auto pair = StringUtil::Split(entry, ',');
        // The size is tested first, since an entry without a comma has no pair[1]. "1001,2;1001,3"
        // raises at its second entry, because emplace does not replace a count.
        if (pair.size() != 2 || !counts.emplace(StringUtil::ToInt(pair[0]), StringUtil::ToInt(pair[1])).second)
            throw std::invalid_argument(fmt::format("'{}' is not a new id and its count", entry));
    }
    return counts;
}

const SourceRow* SourceRow::Previous() const {
    // Works by address, so the row must be the one in its table's rows; on a copy, this - 1 would
    // point at something else.
    return this == &table->rows.front() ? nullptr : this - 1;
}

bool SourceRow::IsLast() const {
    return this == &table->rows.back();
}

const SourceTable& SourceRow::Table(std::string_view name) const {
    return (*table->all)[name];
}

const SourceRow* SourceTable::Find(std::string_view attribute, int value) const {
    const auto found = std::ranges::find_if(rows, [&](const SourceRow& row) { return row.Int(attribute) == value; });
    return found == rows.end() ? nullptr : &*found;
}

const SourceRow& SourceTable::At(std::string_view attribute, int value) const {
    if (const SourceRow* row = Find(attribute, value))
        return *row;
    throw std::out_of_range(fmt::format("no row has {} {}", attribute, value));
}

int SourceTable::Count(std::string_view attribute, int value) const {
    return static_cast<int>(std::ranges::count(rows, value, [&](const SourceRow& row) { return row.Int(attribute); }));
}

SourceTables::SourceTables(const std::filesystem::path& project, std::set<std::string>& faults) {
    const Sources sources{project};
    // The catch stands inside the loop, so that one broken file costs a fault and the files after
    // it are still read.
    const auto readAll = [&](const char* folder, std::string_view extension, auto read) {
        for (const std::string& file : sources.List(folder, extension)) {
            try {
                Outline{.file = file, .line = 1}.Blame([&] { (this->*read)(file, sources.Read(file)); });
            } catch (const ContentError& error) {
                faults.insert(error.what());
            }
        }
    };
    readAll(kTableFolder, ".xml", &SourceTables::ReadTable);
    readAll(kLevelFolder, ".level", &SourceTables::ReadLevel);
}

SourceTable& SourceTables::Entry(std::string_view name) const {
    // Even a lookup may add a table, hence the mutable map. The file name is derived from the
    // table's, so that a fault about an absent hook_config can name
    // content/tables/hook_config.xml. A std::map does not move its entries, which keeps
    // SourceRow::table good as more tables are added.
    const SourceTable empty{.file = fmt::format("{}/{}.xml", kTableFolder, name), .all = this};
    return m_pTables.try_emplace(std::string(name), empty).first->second;
}

void SourceTables::ReadTable(const std::string& file, const std::string& text) {
    const XmlTable xml = XmlTable::Parse(text);
    if (!xml.hasRoot)
        throw std::runtime_error("the root element must be Table");
    SourceTable& table = Entry(AssetPath(file, kTableFolder));
    for (const XmlTable::Row& row : xml.rows)
        table.rows.push_back({row, file, &table});
}

void SourceTables::ReadLevel(const std::string& file, const std::string& text) {
    const std::string level = AssetPath(file, kLevelFolder);
    m_pLevelFiles.insert(StringUtil::ToInt(level));
    SourceTable& table = Entry("placements");
    const Outline outline = Outline::Parse(text, file);
    for (const Outline& line : outline.children) {
        if (line.word != "item")
            line.Fail("a level file holds only 'item' lines");
        Buried_itemCfg item;
        ReadFields(line, item);

        // A line for kind 12 in level 1001 becomes a row that opens with level 1001 and bury_id
        // 12. Text takes the first attribute of a name, so these two win over the same names on
        // the line.
        XmlTable::Row row{{{"level", level}, {"bury_id", line.Argument(0)}}, line.line};
        for (const auto& [key, value] : line.attributes)
            row.attributes.push_back({key, value});
        table.rows.push_back({row, file, &table});
    }
}

} // namespace qv
