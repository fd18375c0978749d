#pragma once

#include "core/time/Counters.h"
#include "engine/scene/Component.h"

namespace qv {

/// An aim marker, which can blink and hide by itself. Times are milliseconds.
class CollimatorController final : public Component {
public:
    /// A pending auto-hide runs first.
    void Show();
    void Hide();
    void SetAutoHide(int nDuration);
    /// Shows it for `nDuration`, fading out and in again over `nIntval` each way.
    void Flash(int nDuration, int nIntval);

private:
    void OnDestroy() override;
    void OnAutoHide();

    Countdowner m_pCountdowner;
    bool m_bFlashTween = false;
};

} // namespace qv
