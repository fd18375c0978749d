#pragma once

#include "content/rules/SourceTables.h"

#include <span>

namespace qv {

/// Something that the game relies on, and would not complain about if it were broken. A test that raises has failed.
template <class Subject>
struct Rule {
    std::string_view table;
    std::string_view demand;
    bool (*holds)(const Subject&);
};

/// Holds for each row of its table.
using RowRule = Rule<SourceRow>;
/// Holds for its table as a whole.
using TableRule = Rule<SourceTable>;

std::span<const RowRule> RowRules();
std::span<const TableRule> TableRules();

} // namespace qv
