#pragma once

#include "engine/tween/Tween.h"

namespace qv {

/// Owns the running tweens and steps them in the order of their making.
class TweenRunner {
public:
    static TweenRunner& Get();

    Tween Start(std::shared_ptr<TweenNode> node);
    void KillAll(const Tracked& target);
    /// A tween that a callback starts takes its first step in the next frame.
    void Step();

private:
    std::vector<std::shared_ptr<TweenNode>> m_pNodes;
};

} // namespace qv
