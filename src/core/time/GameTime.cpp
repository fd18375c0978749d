#include "core/time/GameTime.h"

#include "engine/base/Statics.h"
#include "engine/base/Time.h"

namespace qv {
namespace {

struct ServerOffset {
    int64_t milliseconds = 0;
};

DateTime Epoch() {
    return {1970, 1, 1};
}

int UtcOffsetAt(DateTime utc) {
    return Time::Clock().UtcOffsetSeconds(utc.TotalSeconds() - Epoch().TotalSeconds());
}

DateTime ToLocal(DateTime utc) {
    return utc.AddSeconds(UtcOffsetAt(utc));
}

} // namespace

int64_t GameTime::SyncSrvDeltaMS() {
    return Static<ServerOffset>().milliseconds;
}

void GameTime::SetSyncSrvDeltaMS(int64_t milliseconds) {
    Static<ServerOffset>().milliseconds = milliseconds;
}

int64_t GameTime::SinceEpochMillSeconds() {
    return Time::Clock().EpochMilliseconds();
}

int64_t GameTime::ToSinceEpochMillSeconds(DateTime local) {
    // The zone's offset is known by UTC, which is what is sought: guess once, then ask at the guess.
    const int64_t wallClock = local.TotalMilliseconds() - Epoch().TotalMilliseconds();
    const int offset = Time::Clock().UtcOffsetSeconds(wallClock / 1000 - UtcOffsetAt(local));
    return wallClock - offset * int64_t{1000};
}

DateTime GameTime::FromSinceEpochSeconds(int64_t epochSeconds) {
    return ToLocal(Epoch().AddSeconds(epochSeconds));
}

DateTime GameTime::FromSinceEpochMillSeconds(int64_t epochMilliseconds) {
    return ToLocal(Epoch().AddMilliseconds(epochMilliseconds));
}

} // namespace qv
