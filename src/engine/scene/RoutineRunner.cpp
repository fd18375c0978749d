#include "engine/scene/RoutineRunner.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace qv {

RoutineId RoutineRunner::Start(const Component& owner, Routine routine) {
    Entry& entry = *m_pEntries.emplace_back(std::make_unique<Entry>(Entry{RoutineId{++m_nLastId}, &owner}));
    entry.stack.push_back(std::move(routine));
    Resume(entry);
    return entry.id;
}

// Stopping only marks: the routine may be the one that is running.
void RoutineRunner::Stop(RoutineId id) {
    for (const auto& entry : m_pEntries)
        entry->ended |= entry->id == id;
}

void RoutineRunner::StopAll(const Component& owner) {
    for (const auto& entry : m_pEntries)
        entry->ended |= entry->owner == &owner;
}

void RoutineRunner::RunFrame() {
    for (size_t i = 0; i < m_pEntries.size(); ++i) {
        Entry& entry = *m_pEntries[i];
        if (entry.ended || entry.yieldFrame == Time::FrameCount())
            continue;
        Guarded([&entry] {
            Wait& wait = entry.stack.back().Current();
            wait.seconds -= Time::DeltaTime();
            if (!wait.endOfFrame && wait.seconds <= 0 && (!wait.operation || wait.operation->IsDone()))
                Resume(entry);
        });
    }
}

void RoutineRunner::RunEndOfFrame() {
    for (size_t i = 0, count = m_pEntries.size(); i < count; ++i) {
        Entry& entry = *m_pEntries[i];
        if (!entry.ended && entry.stack.back().Current().endOfFrame)
            Resume(entry);
    }
    // The ended ones are freed last, because a routine's locals may start or stop routines as they go.
    std::vector<std::unique_ptr<Entry>> ended;
    for (auto& entry : m_pEntries) {
        if (entry->ended)
            ended.push_back(std::move(entry));
    }
    std::erase(m_pEntries, nullptr);
}

// A nested routine starts at once, and its caller goes on as soon as it ends.
void RoutineRunner::Resume(Entry& entry) {
    entry.yieldFrame = Time::FrameCount();
    const bool survived = Guarded([&entry] {
        while (!entry.ended && !entry.stack.empty()) {
            if (!entry.stack.back().Advance())
                entry.stack.pop_back();
            else if (const auto nested = std::move(entry.stack.back().Current().routine))
                entry.stack.push_back(std::move(*nested));
            else
                return;
        }
    });
    entry.ended |= !survived || entry.stack.empty();
}

} // namespace qv
