/*
 * Moves a pooled reward through its states and flags, and writes int and float values as text.
 */
#include "progression/rewards/Reward.h"

#include <fmt/format.h>

namespace qv {

void Reward::OnRecycle() {
    m_eState = ERewardState::READY;
    m_eFlags = ERewardFlags::NORMAL;
    m_nResult = 0;
}

void Reward::OnPresentativeDone() {
    // EXECUTE alone leaves the reward waiting for its grant. With EXECTUTE_FIRST, or without
    // EXECUTE, nothing remains to do.
    m_eState = IsExecute() && !IsExecuteFirst() ? ERewardState::WAIT_EXECUTE : ERewardState::DONE;
}

void Reward::SetFlag(ERewardFlags flag, bool on) {
    m_eFlags = on ? m_eFlags | flag : static_cast<ERewardFlags>(static_cast<int>(m_eFlags) & ~static_cast<int>(flag));
}

template <class T>
std::string TReward<T>::ValueString() const {
    return fmt::to_string(m_value);
}

template class TReward<int>;
template class TReward<float>;

} // namespace qv
