#pragma once

// Instructions to the analytics bridge, and the visits and taps that only it listens to.

#include "events/types/PropertyMap.h"

#include <string>

namespace qv {

/// The launch sequence has begun. Not to be confused with `StartGameEvent`.
struct GameStartEvent {};

/// Install the provider of the properties that every tracked event carries.
struct SetDynamicPropEvent {};

/// Switch on the automatic tracking of starts, ends and installs.
struct EnableAutoTrackEvent {};

/// Hand the attribution SDK its customer user id.
struct SetCustomerUserIdEvent {};

/// Set these user properties.
struct SetUserAttributeEvent {
    PropertyMap userAttribute;
    bool isOnlyOnce = false; ///< Only those that have no value yet.
};

/// The player has answered the privacy consent.
struct PrivacyAgreeEvent {
    int isAgree = 0; ///< 1 agreed, 2 refused.
};

/// The loading screen has started.
struct SplashWeixinShowEvent {};

/// The loading screen's WeChat login has been answered.
struct SplashWeixinLoginEvent {
    int result = 0; ///< 1 success, 2 failure.
};

/// The player opens a page from the main HUD.
struct ClickPageEvent {
    std::string location; ///< The page's name.
};

/// The daily-task screen has started.
struct TaskPageShowEvent {};

/// The super-miner screen has started.
struct SuperMinerShowEvent {};

/// The dispatch screen has started.
struct HangUpPageShowEvent {};

/// The player has pressed an area's dispatch button, even in vain.
struct HangUpPageClickStartEvent {
    int hook_type = 0; ///< The area, 1 to 4.
    int hook_level = 0;
};

/// The player has watched a video to speed a dispatch up.
struct HangUpPageClickSpeedUpEvent {
    int hook_type = 0;
    int hook_level = 0;
};

/// The player has collected a dispatch's reward.
struct HangUpPageClickGetEvent {
    int hook_type = 0;
    int hook_level = 0;
    int hook_gold_value = 0;
};

/// An area of the lottery is on view.
struct LotteryPageShowEvent {
    int lucky_draw_type = 0; ///< 1 gold, 2 cash.
};

/// The player has asked for a draw, and was not refused.
struct LotteryPageClickEvent {
    int lucky_draw_type = 0;
    int lucky_draw_source = 0; ///< The same as the type.
};

/// A draw's prize has been granted.
struct LotterPageGetEvent {
    int lucky_draw_type = 0;
    int lucky_draw_source = 0; ///< The same as the type.
};

/// The withdrawal screen has started.
struct WithDrawPageShowEvent {};

/// The player has applied for a withdrawal.
struct WithDrawPageShowClickApplyEvent {
    int new_withdraw_type = 0; ///< 1 a gold step, 2 a red-packet type: the reverse of `WithDrawalReachEvent::Kind`.
    int new_withdraw_id = 0;
    float new_withdraw_value = 0; ///< Yuan.
};

} // namespace qv
