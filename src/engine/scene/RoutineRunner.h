#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace qv {

/// Steps the routines that components have started, in the order of their starting.
class RoutineRunner {
public:
    RoutineId Start(const Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component& owner);

    /// Resumes the routines whose wait is over. One that yielded in this frame waits for the next.
    void RunFrame();
    /// Resumes those that wait for the frame's end, then frees the ones that have ended.
    void RunEndOfFrame();

private:
    struct Entry {
        RoutineId id;
        const Component* owner;
        /// The started routine, then each nested one that the one before it waits for.
        std::vector<Routine> stack;
        int64_t yieldFrame = 0;
        bool ended = false;
    };

    static void Resume(Entry& entry);

    std::vector<std::unique_ptr<Entry>> m_pEntries;
    uint64_t m_nLastId = 0;
};

} // namespace qv
