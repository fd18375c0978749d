#pragma once

#include "engine/base/Time.h"

#include <deque>
#include <memory>

namespace qv {

/// A paced queue: it calls `Show` on its items in turn, at least `duration` seconds apart. An item that finds the
/// queue idle is shown at the next update.
template <class T>
class TimeList {
public:
    explicit TimeList(float seconds) : duration(seconds), timer(seconds) {}

    void AddItem(std::shared_ptr<T> item) { list.push_back(std::move(item)); }
    /// Drops the items that wait. It may be called from a `Show`.
    void Clear() { list.clear(); }

    /// Once a frame. Items added meanwhile wait for a later one.
    void Update() {
        timer = list.empty() ? duration : timer + Time::DeltaTime();
        for (size_t waiting = list.size(); waiting > 0 && !list.empty() && timer >= duration; --waiting) {
            // Taken out first, so that one that fails to show does not block the queue for good.
            const std::shared_ptr<T> item = std::move(list.front());
            list.pop_front();
            timer = 0;
            item->Show();
        }
    }

private:
    std::deque<std::shared_ptr<T>> list;
    float duration;
    /// Since the last one was shown.
    float timer;
};

} // namespace qv
