#pragma once

#include "engine/canvas/Pressable.h"

namespace qv {

/// Reports the clicks on its object's rectangle, and on those of its descendants that take taps.
class Button : public Pressable {
public:
    Signal<> onClick;

protected:
    void OnClicked() override { onClick.Emit(); }
};

} // namespace qv
