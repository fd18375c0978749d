#pragma once

namespace qv {

struct StepContext;

/// Turns each "content/sounds/<path>.sound" into "sounds/<path>.wav".
void BuildSounds(StepContext& context);

} // namespace qv
