/*
 * Holds the fixed table that ties each target's name to its entry function, and hands it out whole
 * or by name. The fuzzer looks up one entry, while the replay test runs through them all.
 */
#include "fuzz/targets/FuzzTargets.h"

#include "fuzz/targets/Readers.h"

#include <algorithm>

namespace qv {
namespace {

constexpr FuzzTarget kTargets[] = {
    {"pack", &fuzz::ReadPackedFile},          {"table", &fuzz::ReadTableFile},
    {"server_reply", &fuzz::ReadServerReply}, {"sdk_config", &fuzz::ReadSdkConfigFile},
    {"cash_config", &fuzz::ReadCashConfig},   {"saved_values", &fuzz::ReadSavedValues},
    {"console", &fuzz::ReadConsoleLines},     {"template", &fuzz::ReadTemplateText},
    {"level", &fuzz::ReadLevelFile},
};

} // namespace

void FuzzCheck(bool condition, std::string_view what) {
    if (!condition)
        throw FuzzFault{std::string(what)};
}

// The span views a constant array, so it stays valid throughout the program.
std::span<const FuzzTarget> FuzzTargets() {
    return kTargets;
}

const FuzzTarget* FindFuzzTarget(std::string_view name) {
    const auto* const found = std::ranges::find(kTargets, name, &FuzzTarget::name);
    return found == std::end(kTargets) ? nullptr : found;
}

} // namespace qv
