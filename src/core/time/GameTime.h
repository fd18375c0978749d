#pragma once

#include "core/time/DateTime.h"

namespace qv {

/// The device's clock and the cash server's, which is the device's plus an offset measured at start-up. Epoch numbers
/// count from 1970-01-01 UTC; every `DateTime` here is in the device's time zone. Divisions truncate toward zero.
class GameTime {
public:
    /// The server's clock minus the device's; 0 until the two have been compared.
    static int64_t SyncSrvDeltaMS();
    static void SetSyncSrvDeltaMS(int64_t milliseconds);

    static DateTime Now() { return FromSinceEpochMillSeconds(SinceEpochMillSeconds()); }
    static int64_t SinceEpochSeconds() { return SinceEpochMillSeconds() / 1000; }
    static int64_t SinceEpochMillSeconds();
    /// The local wall clock, counted from 0001-01-01.
    static int64_t LocalSeconds() { return Now().TotalSeconds(); }
    static int64_t LocalMillSeconds() { return Now().TotalMilliseconds(); }

    static DateTime ServerTime() { return Now().AddMilliseconds(SyncSrvDeltaMS()); }
    static int64_t ServerSinceEpochSeconds() { return SinceEpochSeconds() + SyncSrvDeltaMS() / 1000; }
    static int64_t ServerSinceEpochMillSeconds() { return SinceEpochMillSeconds() + SyncSrvDeltaMS(); }

    static int64_t ToSinceEpochSeconds(DateTime local) { return ToSinceEpochMillSeconds(local) / 1000; }
    static int64_t ToSinceEpochMillSeconds(DateTime local);
    static DateTime FromSinceEpochSeconds(int64_t epochSeconds);
    static DateTime FromSinceEpochMillSeconds(int64_t epochMilliseconds);

    /// The midnight that began that date.
    static DateTime GetZeroClockTime(DateTime time) { return DateTime().AddDays(time.TotalDays()); }
    static DateTime GetServerZeroTime() { return GetZeroClockTime(ServerTime()); }
};

} // namespace qv
