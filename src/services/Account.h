#pragma once

#include <cstdint>
#include <string>

namespace qv {

/// Cash is kept in whole points, and is yuan only on the wire. Tickets travel at the same rate.
constexpr int kServicePointsPerYuan = 10000;

/// A player as the local cash server knows them. Times are epoch seconds.
struct Account {
    int id = 0;
    int64_t createdAt = 0;
    int64_t loginAt = 0;
    /// The device of the latest login.
    std::string deviceId;
    /// Empty until WeChat is bound.
    std::string openId;
    /// The device's id at the risk service.
    std::string did;
    std::string afStatus;
    int64_t points = 0;
    int64_t totalPoints = 0;
    int64_t tickets = 0;
    int64_t totalTickets = 0;
    int64_t videoCount = 0;
    int64_t coin = 0;
};

/// A withdrawal that the local cash server has accepted.
struct Withdrawal {
    int64_t id = 0;
    int64_t createdAt = 0;
    /// Later than `createdAt` when it goes through review.
    int64_t paidAt = 0;
    /// 1: a red-packet row; 2: a gold step; 0: a free amount.
    int64_t kind = 0;
    int64_t rowId = 0;
    int64_t points = 0;
    int64_t balanceBefore = 0;
    int64_t videoCount = 0;
    int64_t platform = 0;
    int64_t moneyType = 0;
};

} // namespace qv
