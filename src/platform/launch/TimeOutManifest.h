#pragma once

#include "ui/panels/UIManifest.h"

namespace qv {

/// The view that a launch screen shows when a server cannot be reached.
struct TimeOutManifest : UIManifest {
    Control<SceneObject> traTimeOutScreen{this, "TimeOutScreen"};
    Control<Text> txtTimeOutTip{this, "TimeOutScreen/bg/TimeOutTip"};
    Control<Button> btnStart{this, "TimeOutScreen/Start"};
    Control<Button> btnSendEmail{this, "TimeOutScreen/SendEmail"};
    Control<Button> btnCloseBtn{this, "TimeOutScreen/closeBtn"};
};

} // namespace qv
