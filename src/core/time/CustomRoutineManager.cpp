#include "core/time/CustomRoutineManager.h"

#include <algorithm>

namespace qv {

void CustomRoutineManager::RoutineWrapper::Update() {
    if (!m_bIsEnd)
        m_bIsEnd = !Advance(_enumerator);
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
    return iteratorsToAdd.emplace_back(std::make_shared<RoutineWrapper>(std::move(routine)));
}

void CustomRoutineManager::StopRoutine(Wrapper wrapper) {
    if (wrapper)
        iteratorsToRemove.push_back(std::move(wrapper));
}

bool CustomRoutineManager::Update() {
    currentIterators.insert(currentIterators.end(), iteratorsToAdd.begin(), iteratorsToAdd.end());
    iteratorsToAdd.clear();

    for (const Wrapper& wrapper : currentIterators)
        wrapper->Update();

    // One that was started and stopped within this update is still waiting to be added.
    const auto isOver = [&](const Wrapper& wrapper) {
        return wrapper->isEnd() || std::ranges::count(iteratorsToRemove, wrapper) > 0;
    };
    std::erase_if(currentIterators, isOver);
    std::erase_if(iteratorsToAdd, isOver);
    iteratorsToRemove.clear();
    return !currentIterators.empty();
}

} // namespace qv
