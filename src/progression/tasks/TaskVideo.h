#pragma once

#include "engine/base/Delegate.h"

#include <string>
#include <string_view>

namespace qv {

/// The cash video that the row of a "watch videos" task offers.
class TaskVideo {
public:
    /// Asks for the video and counts a red packet of that name as opened. `paid` gets the yuan that the server paid; it
    /// should not depend on the row, which may be gone by then. A failure shows the no-video dialog instead.
    static void Show(std::string_view adLocation, std::string packetName, Delegate<void(double yuan)> paid);
    /// Presents the payment on the reward screen.
    static void ShowPacket(double yuan, Action closeCallback = {});
};

} // namespace qv
