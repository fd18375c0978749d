#pragma once

#include "gameplay/buffers/BufferPools.h"
#include "gameplay/buffers/TimeBuffer.h"

namespace qv {

/// Lends the clock of `Clock` to a buffer that has none. Without one to wrap, it starts and executes with false.
template <class Kind, class Clock>
class WrapperBuffer : public PooledBuffer<Kind, Clock> {
public:
    void SetBuffer(std::shared_ptr<IStageBuffer> buffer) { m_pRealBuffer = std::move(buffer); }

    bool Start() override { return Clock::Start() && m_pRealBuffer && m_pRealBuffer->Start(); }
    bool Execute() override { return m_pRealBuffer && m_pRealBuffer->Execute(); }

    void Stop() override {
        Clock::Stop();
        if (m_pRealBuffer)
            m_pRealBuffer->Stop();
    }

    void OnRecycle() override {
        Clock::OnRecycle();
        m_pRealBuffer = nullptr;
    }

private:
    std::shared_ptr<IStageBuffer> m_pRealBuffer;
};

class TimeWrapperBuffer final : public WrapperBuffer<TimeWrapperBuffer, TimeBuffer> {};
class PeriodWrapperBuffer final : public WrapperBuffer<PeriodWrapperBuffer, PeriodTimeBuffer> {};

} // namespace qv
