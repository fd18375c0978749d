#pragma once

namespace qv {

/// After a WeChat login: keeps its union id in the cash account, and tells the analytics who the player is.
void AdoptWeChatIdentity();

} // namespace qv
