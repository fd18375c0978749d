/*
 * Lists the living passes, which join in their constructor, and multiplies their clamped factors
 * into one.
 */
#include "engine/render/ScreenPass.h"

#include "engine/base/Math.h"
#include "engine/base/Statics.h"

#include <vector>

namespace qv {
namespace {

struct Passes : std::vector<Handle<ScreenPass>> {};

} // namespace

ScreenPass::ScreenPass() {
    // Clears out handles of destroyed passes, so that the list does not keep growing.
    std::erase(Static<Passes>(), nullptr);
    Static<Passes>().emplace_back(this);
}

float ScreenPass::CombinedFactor() {
    float factor = 1;
    for (const Handle<ScreenPass>& pass : Static<Passes>())
        factor *= pass ? Clamp01(pass->m_fFactor) : 1;
    return factor;
}

} // namespace qv
