#pragma once

#include "ui/hints/CommonHint.h"

namespace qv {

/// A line of text that rests at the root of the tips, then rises by its own height and vanishes.
class TipsHint : public CommonHint {
public:
    /// The gap that it rises beyond its height.
    static constexpr float offectY = 20;

    TipsHint() : TipsHint(CommonHintType::TIPS) {}

    void Show() override;
    void StepTweenWait() override;
    void OnRecycle() override { Yoffect = 0; }

protected:
    explicit TipsHint(CommonHintType type) : CommonHint(type) {}

    void OnReady() override;

    /// The world y that it rises to.
    float Yoffect = 0;

private:
    void Rise();
};

/// A name, an icon and a value, outlined in one colour, that move like a tip from one place to another.
class FloatingTextHint final : public TipsHint {
public:
    FloatingTextHint() : TipsHint(CommonHintType::FLOATINGTEXT) {}

private:
    void OnReady() override;
};

} // namespace qv
