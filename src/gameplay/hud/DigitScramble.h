#pragma once

#include "engine/scene/Component.h"

namespace qv {

class Text;

/// Rolls a text to a number: the digits spin, and come to rest from left to right. It replaces the text's tweens.
void ScrambleDigitsTo(Handle<Text> text, int number, float seconds);

} // namespace qv
