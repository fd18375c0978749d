#pragma once

#include "gameplay/buffers/BufferPools.h"
#include "gameplay/buffers/TimeBuffer.h"

namespace qv {

/// The potion: adds its value to the machine's extra force when it starts, and takes it away when it stops.
class BufferMedicine final : public PooledBuffer<BufferMedicine, TimeBuffer> {
public:
    void SetValue(float force) { m_nValue = force; }

    bool Start() override;
    void Stop() override;
    bool Execute() override { return true; }

private:
    float m_nValue = 0;
};

} // namespace qv
