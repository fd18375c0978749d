/*
 * Changes the shared extra force by a relative amount, so what others have added to it survives.
 */
#include "gameplay/buffers/BufferMedicine.h"

#include "data/state/GameState.h"

namespace qv {
namespace {

void AddForce(float force) {
    GameState& state = GameState::Instance();
    state.SetMachineAdditionalForceValue(state.MachineAdditionalForceValue() + force);
}

} // namespace

bool BufferMedicine::Start() {
    AddForce(m_nValue);
    return TimeBuffer::Start();
}

void BufferMedicine::Stop() {
    TimeBuffer::Stop();
    // Cancels Start only if the value has not been set anew since.
    AddForce(-m_nValue);
}

} // namespace qv
