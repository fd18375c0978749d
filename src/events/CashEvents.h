#pragma once

// The cash account: its login, balances, red packets and withdrawals.

#include "events/types/ELoginPlatform.h"

#include <string>

namespace qv {

/// The game has logged in to the cash server and is ready to play; once a run.
struct UserLoginEvent {
    ELoginPlatform Platform{};
};

/// The cash server has accepted a WeChat login.
struct LoginedServerEvent {
    ELoginPlatform Platform{};
};

/// The query for the server's copy of the user data is over, and what it brought is merged.
struct SyncUserDataFromSrvEvent {};

/// The cash server has judged the device anew.
struct ShumengFakeEvent {
    bool fakeResult = false; ///< It counts as risky.
    std::string location;    ///< Always empty.
    std::string did;         ///< The identifier that was judged.
    int deviceType = 0;      ///< 0 is an ordinary device.
};

/// The cash points have changed.
struct CashPointChangedEvent {
    int Origin = 0; ///< The value before.
};

/// The cash tickets have changed.
struct CashTicketChangedEvent {
    int Origin = 0; ///< The value before.
};

/// The accumulated cash tickets, which are the player's experience, have risen.
struct DataCashAccTicketChangeEvent {
    int AccTicket = 0;
};

/// The cash points on display are to be refreshed.
struct DataCashPointChangeEvent {};

/// The number of lottery tickets has changed.
struct DataRaffleTicketNumChangeEvent {
    int nums = 0;
};

/// A red packet is shown.
struct RedPacketShowEvent {
    int showTimes = 0;
    std::string redCashCoinShowType; ///< Where.
};

/// The player starts opening a red packet.
struct RedPacketOpenEvent {
    int openTimes = 0;
    std::string redCashCoinOpenType; ///< Where.
    int redCashPacketId = 0;         ///< How many have been collected.
};

/// The player collects a red packet on the reward screen.
struct RedPacketClickGetEvent {
    int getTimes = 0;                ///< How many were collected before this one.
    std::string redCashClickGetType; ///< Where it came from.
    int redCashPacketId = 0;         ///< The same as `getTimes`.
    float redCashPacketValue = 0;
    bool isS2SSuccess = false;
};

/// The player has closed a red packet unopened.
struct RedPacketGiveUpEvent {
    int giveUpTimes = 0;               ///< This one included.
    int redCashPacketId = 0;           ///< How many have been collected.
    std::string redCashCoinGiveUpType; ///< Where.
};

/// The new player's red packet has been collected.
struct NewerRedpacketEvent {};

/// A withdrawal has become possible.
struct WithDrawalReachEvent {
    int ID = 0;
    int Kind = 0; ///< 1 a red-packet type, 2 a gold step.
};

/// The set of withdrawals that can be made now has changed.
struct WithDrawalStateChangeEvent {};

/// A withdrawal has been made.
struct WithDrawalSucceedEvent {
    int ID = 0;
    float Value = 0;     ///< Yuan.
    int Kind = 0;        ///< 1 a red-packet type, 2 a gold step.
    int Times = 0;       ///< How often today.
    bool IsDone = false; ///< Its row is finished.
};

/// The cash server has paid a withdrawal at once, as the withdrawal module tells it.
struct WithDrawalPaySucceedEvent {
    int pay_success_type = 0;    ///< The money type.
    int pay_success_id = 0;      ///< The id that the server gave.
    float pay_success_value = 0; ///< Yuan asked for.
};

/// The cash server has paid a withdrawal at once, as the account tells it.
struct PaySucceedEvent {
    int WithdrawId = 0;
    float Amount = 0;     ///< Yuan asked for.
    float RealAmount = 0; ///< Yuan by which the account fell.
};

/// A withdrawal has failed.
struct WithDrawalFailedEvent {
    int new_withdraw_type = 0;
    int new_withdraw_id = 0;
    float new_withdraw_value = 0; ///< Yuan.
    std::string fail_cause;
};

/// A withdrawal has been added to the account's records.
struct WithdrawSucceedEvent {
    float Amount = 0; ///< Yuan.
    bool IsFirst = false;
};

/// The count of successful withdrawals was set.
struct WithdrawTimesChangedEvent {
    int Times = 0;
};

} // namespace qv
