#pragma once

#include "engine/canvas/Pressable.h"

namespace qv {

/// Reports the clicks on its object's graphics and on those of its descendants.
class Button : public Pressable {
public:
    Signal<> onClick;

protected:
    void OnClicked() override { onClick.Emit(); }
};

} // namespace qv
