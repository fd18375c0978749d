#pragma once

#include "engine/base/Handle.h"

namespace qv {

/// A full-screen pass: while it lives, the finished picture is multiplied by its factor.
class ScreenPass final : public Tracked {
public:
    ScreenPass();

    float Factor() const { return m_fFactor; }
    /// From 0, black, to 1, the picture unchanged.
    void SetFactor(float factor) { m_fFactor = factor; }

    /// The product of all living passes.
    static float CombinedFactor();

private:
    float m_fFactor = 1;
};

} // namespace qv
