#pragma once

#include <string>
#include <string_view>

namespace qv {

/// Gzip streams (RFC 1952) in memory.
class Gzip {
public:
    /// The same bytes always give the same stream.
    static std::string Pack(std::string_view bytes);
    /// Raises when the stream is corrupt or cut short, or holds more than `maxBytes`.
    static std::string Unpack(std::string_view packed, size_t maxBytes = 64 << 20);
};

} // namespace qv
