#pragma once

#include "support/game/ScreenTest.h"

namespace qv {

/// The player's state and the cash account, loaded on the real content with the development build's SDK configuration
/// and the desktop's stand-ins. Nobody is logged in, and no SDK has been started.
class PlatformTest : public ScreenTest {
protected:
    /// Requests go to `m_pTransport`, until a test sets another transport.
    PlatformTest();

    /// Whether a text on the screen holds this one.
    static bool IsOnScreen(std::string_view text);
};

} // namespace qv
