#pragma once

#include <span>
#include <string>
#include <string_view>

namespace qv {

/// One way in for outside bytes, through the game's own entry points. A target catches what those promise to raise;
/// anything else that escapes, a sanitizer's report, a hang, or a `FuzzFault` is a find.
struct FuzzTarget {
    /// Also the folder of its kept inputs.
    std::string_view name;
    void (*read)(std::string_view bytes);
};

/// A contract that an input broke. It derives from no standard exception, so that no guard of the game takes it.
struct FuzzFault {
    std::string what;
};

/// Raises a `FuzzFault` unless the condition holds.
void FuzzCheck(bool condition, std::string_view what);

/// Every target, in a fixed order.
std::span<const FuzzTarget> FuzzTargets();
/// Null for a name that no target has.
const FuzzTarget* FindFuzzTarget(std::string_view name);

/// Ends the game that the targets share, if one was booted, so that a test program can end cleanly.
void EndFuzzGame();

} // namespace qv
