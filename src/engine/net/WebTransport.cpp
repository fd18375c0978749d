/*
 * Looks up a request's header by name, ignoring case.
 */
#include "engine/net/WebTransport.h"

#include "engine/base/Ascii.h"

namespace qv {

std::string WebCall::Header(std::string_view name) const {
    for (const WebHeader& header : headers) {
        // When a name occurs twice, the first one wins.
        if (AsciiLower(header.name) == AsciiLower(name))
            return header.value;
    }
    return {};
}

} // namespace qv
