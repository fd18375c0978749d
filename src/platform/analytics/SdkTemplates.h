#pragma once

#include <array>
#include <string_view>

namespace qv {

/// The templates of the objects that start the two analytics SDKs. The launcher instantiates each once, in this
/// order, after the SDK configuration has been read.
inline constexpr std::array<std::string_view, 2> kSdkTemplates{"sdk/attribution", "sdk/product_analytics"};

} // namespace qv
