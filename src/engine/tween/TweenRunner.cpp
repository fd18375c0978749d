/*
 * Keeps the started tweens in one list, which `Step` advances by the frame's time and then clears
 * of those that are over or now belong to a sequence.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/base/Statics.h"
#include "engine/base/Time.h"
#include "engine/tween/TweenNode.h"

namespace qv {

TweenRunner& TweenRunner::Get() {
    return Static<TweenRunner>();
}

Tween TweenRunner::Start(std::shared_ptr<TweenNode> node) {
    return Tween(m_pNodes.emplace_back(std::move(node)));
}

void TweenRunner::KillAll(const Tracked& target) {
    for (const auto& node : m_pNodes) {
        if (!node->IsNested() && node->Involves(target))
            node->Kill();
    }
}

void TweenRunner::Step() {
    // Callbacks may append to the list, so it is walked by index and only up to its first size.
    for (size_t i = 0, count = m_pNodes.size(); i < count; ++i) {
        TweenNode& node = *m_pNodes[i];
        if (!node.IsNested() && !node.settings.paused)
            node.Advance(node.settings.unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    }
    std::erase_if(m_pNodes, [](const auto& node) { return node->IsNested() || node->IsOver(); });
}

} // namespace qv
