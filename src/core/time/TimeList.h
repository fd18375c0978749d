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
    explicit TimeList(float duration) : m_fDuration(duration), m_fTimer(duration) {}

    void AddItem(std::shared_ptr<T> item) { m_pList.push_back(std::move(item)); }
    /// Drops the items that wait. It may be called from a `Show`.
    void Clear() { m_pList.clear(); }

    /// Once a frame. Items added meanwhile wait for a later one.
    void Update() {
        m_fTimer = m_pList.empty() ? m_fDuration : m_fTimer + Time::DeltaTime();
        for (size_t waiting = m_pList.size(); waiting > 0 && !m_pList.empty() && m_fTimer >= m_fDuration; --waiting) {
            // Taken out first, so that one that fails to show does not block the queue for good.
            const std::shared_ptr<T> item = std::move(m_pList.front());
            m_pList.pop_front();
            m_fTimer = 0;
            item->Show();
        }
    }

private:
    std::deque<std::shared_ptr<T>> m_pList;
    float m_fDuration;
    /// Since the last one was shown.
    float m_fTimer;
};

} // namespace qv
