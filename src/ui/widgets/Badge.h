#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace qv {

class Text;

/// A counter in a red dot: the text on its object, or the first below it.
class Badge final : public Component {
public:
    static void Fields(auto&& field) {
        field("showZeroMark", &Badge::showZeroMark);
        field("zeroMark", &Badge::zeroMark);
    }

    /// 0 or less shows nothing, or the `zeroMark` when that is asked for.
    void SetValue(int nValue);

private:
    void OnCreate() override;

    bool showZeroMark = false;
    std::string zeroMark = "0";
    Handle<Text> badgeText;
};

} // namespace qv
