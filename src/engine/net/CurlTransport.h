#pragma once

#include "engine/net/WebTransport.h"

#include <memory>

namespace qv {

/// An answer with a longer body is a network error.
constexpr size_t kMaxWebBodyBytes = 8 << 20;

/// The real network. It speaks only http and https, also after a redirect, and verifies certificates and host names.
/// It uses the environment's proxy, but never for this device's own addresses.
std::shared_ptr<IWebTransport> MakeCurlTransport();

} // namespace qv
