/*
 * Runs timed buffers off the frame clock, and applies instant changes through pooled one-shot
 * buffers. Tick steps the buffers on a copy of the list and then ends the finished ones in a
 * second pass.
 */
#include "gameplay/buffers/BufferModule.h"

#include "engine/base/Math.h"
#include "gameplay/buffers/OneShotBuffers.h"

namespace qv {
namespace {

template <class Kind, class T>
void Apply(void (Kind::*setValue)(T), T value) {
    const std::shared_ptr<Kind> buffer = Kind::Create();
    ((*buffer).*setValue)(value);
    buffer->Execute();
    buffer->Release();
}

} // namespace

void BufferModule::Tick(float delta) {
    const int64_t microseconds = int64_t{SaturateCast(delta * 1'000'000)} + m_nRemainder;
    // At 0.0625 s a frame, the first frame gives 62 ms and carries 500 µs; the next gives 63 ms
    // and carries none.
    m_nRemainder = static_cast<uint32_t>(microseconds % 1000);
    const auto milliseconds = static_cast<int>(microseconds / 1000);

    // The list starts as a copy, since a step may add or remove buffers; the finished ones stay in it.
    m_pTimerDeletes = m_pTimerBuffers;
    for (auto& buffer : m_pTimerDeletes) {
        // The step of an earlier buffer may have removed this one, so membership is checked again.
        // Null marks an entry with nothing to end.
        if (!IsRunning(buffer) || !buffer->Step(milliseconds))
            buffer = nullptr;
    }
    for (const auto& buffer : m_pTimerDeletes) {
        // AddTimerBuffer dereferences what it adds, so null is never in the running list and
        // cleared entries drop out here. So does a buffer that another one's Stop has removed.
        if (IsRunning(buffer)) {
            RemoveTimerBuffer(buffer);
            buffer->Release();
        }
    }
    m_pTimerDeletes.clear();
}

bool BufferModule::IsRunning(const std::shared_ptr<ITimeBuffer>& buffer) const {
    return std::ranges::find(m_pTimerBuffers, buffer) != m_pTimerBuffers.end();
}

void BufferModule::AddTimerBuffer(std::shared_ptr<ITimeBuffer> buffer) {
    buffer->Start();
    m_pTimerBuffers.push_back(std::move(buffer));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a reference could name an element that the erasure moves.
void BufferModule::RemoveTimerBuffer(std::shared_ptr<ITimeBuffer> buffer) {
    buffer->Stop();
    std::erase(m_pTimerBuffers, buffer);
}

void BufferModule::RemoveAllTimerBuffer() {
    // The member is emptied first, so a Stop that adds or removes buffers cannot disturb this
    // loop.
    for (const auto& buffer : std::exchange(m_pTimerBuffers, {})) {
        buffer->Stop();
        buffer->Release();
    }
}

void BufferModule::DoGoldBuffer(int gold) {
    Apply(&BufferGold::SetGold, gold);
}

void BufferModule::DoPowerBuffer(int power) {
    if (power > 0)
        Apply(&BufferPower::SetPower, power);
}

void BufferModule::DoDamageBuffer(float energy) {
    if (energy > 0)
        Apply(&BufferDamage::SetDamage, energy);
}

void BufferModule::DoTreatmentBuffer(float energy) {
    if (energy > 0)
        Apply(&BufferTreatment::SetTreatmentValue, energy);
}

} // namespace qv
