#pragma once

#include <string>
#include <string_view>

namespace qv {

/// Identifiers of the device and of requests.
class GameHelper {
public:
    static std::string GetDeviceUniqueIdentifier();
    static std::string GetDistinctId() { return GetDeviceUniqueIdentifier(); }
    /// Such as "RVS0000FFS000001S00007B": the prefix, the time, a one-byte counter of these calls, and the user.
    static std::string GetUniqueId(std::string_view prefix, int time, int userId);
};

} // namespace qv
