#include "core/host/FSM.h"

#include <algorithm>
#include <utility>

namespace qv {

bool FSM::AddState(std::string_view name, State state) {
    if (!state || !state->Initialize())
        return false;
    if (const auto taken = std::ranges::find(m_pStates, name, &Entry::name); taken != m_pStates.end())
        taken->state = std::move(state);
    else
        m_pStates.push_back({std::string(name), std::move(state)});
    return true;
}

void FSM::RemoveState(std::string_view name) {
    const State state = GetState(name);
    if (!state)
        return;
    m_pStates.erase(std::ranges::find(m_pStates, name, &Entry::name));
    if (state == m_pCurState) {
        state->Exit();
        m_pCurState = nullptr;
    }
    if (state == m_pNextState)
        m_pNextState = nullptr;
    state->Finalise();
}

FSM::State FSM::GetState(std::string_view name) const {
    const auto found = std::ranges::find(m_pStates, name, &Entry::name);
    return found != m_pStates.end() ? found->state : nullptr;
}

void FSM::RunState(State state) {
    if (state != m_pCurState)
        m_pNextState = std::move(state);
}

void FSM::Tick(float delta) {
    // States are called through copies, because one may remove itself.
    const State current = m_pCurState;
    if (m_pNextState) {
        if (current)
            current->Exit();
        m_pCurState = std::exchange(m_pNextState, nullptr);
        if (const State entered = m_pCurState)
            entered->Enter();
    } else if (current) {
        current->Tick(delta);
    }
}

void FSM::Dispose() {
    for (const Entry& entry : std::vector(m_pStates))
        entry.state->Finalise();
    m_pCurState = m_pNextState = nullptr;
    m_pStates.clear();
}

} // namespace qv
