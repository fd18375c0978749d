#pragma once

#include "engine/scene/Routine.h"

#include <vector>

namespace qv {

/// Steps routines that belong to no component, once for each `Update`. A routine can wait for another routine or for
/// an operation; any other wait lasts one update. A failure inside a routine reaches the caller of `Update`.
class CustomRoutineManager {
public:
    /// One started routine.
    class RoutineWrapper {
    public:
        explicit RoutineWrapper(Routine routine) : _enumerator(std::move(routine)), m_bIsEnd(!_enumerator) {}

        void Update();
        bool isEnd() const { return m_bIsEnd; }

    private:
        /// False once the routine has finished.
        static bool Advance(Routine& routine);

        Routine _enumerator;
        bool m_bIsEnd;
    };
    using Wrapper = std::shared_ptr<RoutineWrapper>;

    /// It takes its first step in the next update.
    Wrapper StartRoutine(Routine routine);
    /// It leaves at the end of the next update, or of the one under way, so it may take one more step.
    void StopRoutine(Wrapper wrapper);
    /// True while any routine is still running.
    bool Update();

private:
    std::vector<Wrapper> currentIterators;
    std::vector<Wrapper> iteratorsToAdd;
    std::vector<Wrapper> iteratorsToRemove;
};

} // namespace qv
