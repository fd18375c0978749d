#pragma once

namespace qv {

/// A screen lies above every screen of a lower layer.
enum class UILAYER { LOW, NORMAL, HIGH };

/// The sorting orders of the layers. Nothing enforces the ends.
enum class UIORDER { LowStart = 0, LowEnd = 999, NormalStart = 1000, NormalEnd = 9999, HighStart = 10000 };

} // namespace qv
