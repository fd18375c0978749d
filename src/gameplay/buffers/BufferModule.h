#pragma once

#include "core/host/GameModuleBase.h"
#include "gameplay/buffers/IBuffer.h"

#include <cstdint>
#include <vector>

namespace qv {

/// Steps the timed buffers in whole milliseconds, and stops and releases each when it has finished. Buffers do not
/// merge: each runs and ends on its own.
class BufferModule final : public GameModuleBase {
public:
    void Tick(float delta) override;

    /// Starts it, too.
    void AddTimerBuffer(std::shared_ptr<ITimeBuffer> buffer);
    /// Stops it, but does not release it.
    void RemoveTimerBuffer(std::shared_ptr<ITimeBuffer> buffer);
    /// Stops and releases them.
    void RemoveAllTimerBuffer();

    // These apply a change at once. Only gold may be negative; the others ignore that.

    void DoGoldBuffer(int gold);
    void DoPowerBuffer(int power);
    void DoDamageBuffer(float energy);
    void DoTreatmentBuffer(float energy);

private:
    bool IsRunning(const std::shared_ptr<ITimeBuffer>& buffer) const;

    std::vector<std::shared_ptr<ITimeBuffer>> m_pTimerBuffers;
    std::vector<std::shared_ptr<ITimeBuffer>> m_pTimerDeletes;
    /// The microseconds that did not make a whole millisecond.
    uint32_t m_nRemainder = 0;
};

} // namespace qv
