#pragma once

namespace qv {

struct StepContext;

/// Turns "content/art/<folder>/<name>.svg" into the sprite "<folder>/<name>": "atlas/index.txt" and its pages.
void BuildAtlas(StepContext& context);

} // namespace qv
