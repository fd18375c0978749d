#pragma once

#include "cash/account/AdResultCode.h"
#include "engine/base/Delegate.h"

#include <string>
#include <string_view>

namespace qv {

/// The cash video that the row of a "watch videos" task offers.
class TaskVideo {
public:
    using VideoDone = Delegate<void(AdResultCode result, double revenue, double rewardMoney, double rewardTicket)>;

    /// Asks for the video and counts a red packet of that name as opened. `done` hears the video's answer; it should
    /// not depend on the row, which may be gone by then.
    static void Show(std::string_view adLocation, std::string packetName, VideoDone done);
    /// The same with the usual answer: `paid` gets the yuan that the server paid, and a failure shows the no-video
    /// dialog instead.
    static void Show(std::string_view adLocation, std::string packetName, Delegate<void(double yuan)> paid);
    /// That answer.
    static void Pay(AdResultCode result, double rewardMoney, const Delegate<void(double yuan)>& paid);
    /// Presents the payment on the reward screen.
    static void ShowPacket(double yuan, Action closeCallback = {});
};

} // namespace qv
