#include "core/time/CustomRoutineManager.h"

#include <algorithm>

namespace qv {

void CustomRoutineManager::RoutineWrapper::Update() {
    if (!m_bIsEnd)
        m_bIsEnd = !Advance(m_pRoutine);
}

bool CustomRoutineManager::RoutineWrapper::Advance(Routine& routine) {
    if (!routine)
        return false;
    const Wait& wait = routine.Current();
    if (wait.routine && Advance(*wait.routine))
        return true;
    if (wait.operation && !wait.operation->IsDone())
        return true;
    return routine.Advance();
}

CustomRoutineManager::Wrapper CustomRoutineManager::StartRoutine(Routine routine) {
    return m_pToAdd.emplace_back(std::make_shared<RoutineWrapper>(std::move(routine)));
}

void CustomRoutineManager::StopRoutine(Wrapper wrapper) {
    if (wrapper)
        m_pToRemove.push_back(std::move(wrapper));
}

bool CustomRoutineManager::Update() {
    m_pCurrent.insert(m_pCurrent.end(), m_pToAdd.begin(), m_pToAdd.end());
    m_pToAdd.clear();

    for (const Wrapper& wrapper : m_pCurrent)
        wrapper->Update();

    // One that was started and stopped within this update is still waiting to be added.
    const auto isOver = [&](const Wrapper& wrapper) {
        return wrapper->IsEnd() || std::ranges::count(m_pToRemove, wrapper) > 0;
    };
    std::erase_if(m_pCurrent, isOver);
    std::erase_if(m_pToAdd, isOver);
    m_pToRemove.clear();
    return !m_pCurrent.empty();
}

} // namespace qv
