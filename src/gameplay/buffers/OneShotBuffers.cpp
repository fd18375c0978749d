/*
 * Turns a stored amount into one call on the shared game state. Gold and power choose between
 * adding and taking by the sign; damage and treatment do nothing at zero or below.
 */
#include "gameplay/buffers/OneShotBuffers.h"

#include "data/state/GameState.h"
#include "engine/base/Math.h"

namespace qv {
namespace {

int Magnitude(int negative) {
    // Negating the lowest int would overflow. As a double it becomes 2147483648, which is then
    // capped at 2147483647.
    return SaturateCast(-static_cast<double>(negative));
}

} // namespace

bool BufferGold::Execute() {
    if (m_nGoldValue > 0)
        GameState::Instance().AddGold(m_nGoldValue);
    else
        GameState::Instance().DecGold(Magnitude(m_nGoldValue));
    return true;
}

bool BufferPower::Execute() {
    if (m_nValue > 0)
        GameState::Instance().AddMachinePower(m_nValue);
    else
        GameState::Instance().DecMachinePower(Magnitude(m_nValue));
    return true;
}

bool BufferDamage::Execute() {
    if (m_fDamageValue > 0)
        GameState::Instance().DecMachineHP(m_fDamageValue);
    return true;
}

bool BufferTreatment::Execute() {
    if (m_fValue > 0)
        GameState::Instance().AddMachineHP(m_fValue);
    return true;
}

} // namespace qv
