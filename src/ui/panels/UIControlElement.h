#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace qv {

// Markers for those who edit templates and manifests. Nothing reads them at run time.

enum class UIControlElementType { NONE, TEXT, IMAGE, SLIDER, BUTTON, TOGGLE, SCROLLRECT, GRID, INPUT, Transform };

/// Marks an object as a control of its screen's manifest.
class UIControlElement final : public Component {};

/// Marks the root of a part that has a manifest of its own.
class UISubPanel final : public Component {};

/// Names the component class of a manifest's field.
struct UIComponentManifestAttribute {
    const ComponentType* type = nullptr;
};

/// A remark on a manifest's field.
struct UIManifestComment {
    std::string comment;
};

} // namespace qv
