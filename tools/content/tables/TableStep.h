#pragma once

#include "content/build/BuildStep.h"

namespace qv {

/// The bytes as a "PAKU" file.
std::string PackTable(const std::string& content);

/// Packs "content/tables/<name>.xml" into "text/xml/<name>".
void BuildTables(StepContext& context);

} // namespace qv
