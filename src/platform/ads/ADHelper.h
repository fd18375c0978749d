#pragma once

#include <string>
#include <string_view>

namespace qv {

/// The ids by which the cash server knows an impression. One travels through the ad SDK as custom data: the
/// application id, an underscore and the unique id.
class ADHelper {
public:
    /// A new unique id, for this user and the server's clock.
    static std::string GenerateUniqueId(std::string_view prefix);
    /// The custom data around a new unique id.
    static std::string GenerateCustomAdID(std::string_view prefix);
    /// The unique id in the custom data; a text of any other form comes back as it is.
    static std::string SplitAdId(std::string_view rewardCustomData);
};

} // namespace qv
