#include "engine/base/Statics.h"

#include <mutex>
#include <vector>

namespace qv {
namespace {

struct Entry {
    std::atomic<void*>* slot;
    void (*destroy)(void*);
};

struct Registry {
    std::recursive_mutex mutex; // A constructor may ask for other statics.
    std::vector<Entry> entries;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

void* detail::CreateStatic(std::atomic<void*>& slot, void* (*make)(), void (*destroy)(void*)) {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    if (!slot.load()) {
        slot.store(make());
        registry.entries.push_back({&slot, destroy});
    }
    return slot.load();
}

void ResetStatics() {
    // A destructor may bring back a static that is already gone; it joins the list and goes in turn.
    std::vector<Entry>& entries = TheRegistry().entries;
    while (!entries.empty()) {
        const Entry entry = entries.back();
        entries.pop_back();
        entry.destroy(entry.slot->exchange(nullptr));
    }
}

} // namespace qv
