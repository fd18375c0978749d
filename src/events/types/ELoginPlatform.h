#pragma once

namespace qv {

/// How the account logs in to the cash server.
enum class ELoginPlatform { DEVICE = 0, WECHAT = 1 };

} // namespace qv
