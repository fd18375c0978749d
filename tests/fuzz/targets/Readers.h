/*
 * Declares the entry functions that the table in `FuzzTargets.cpp` points at; they share one
 * signature because each must fit the `read` pointer of `FuzzTarget`.
 */
#pragma once

#include <string_view>

// The targets' entry functions; `FuzzTargets` names them.
namespace qv::fuzz {

void ReadPackedFile(std::string_view input);
void ReadTableFile(std::string_view input);
void ReadServerReply(std::string_view input);
void ReadSdkConfigFile(std::string_view input);
void ReadCashConfig(std::string_view input);
void ReadSavedValues(std::string_view input);
void ReadConsoleLines(std::string_view input);
void ReadTemplateText(std::string_view input);
void ReadLevelFile(std::string_view input);

} // namespace qv::fuzz
