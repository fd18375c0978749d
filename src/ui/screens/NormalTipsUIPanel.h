#pragma once

#include "ui/panels/UIBase.h"
#include "ui/panels/UIManifest.h"

namespace qv {

struct NormalTipsUIPanelManifest : UIManifest {
    Control<Text> txtText{this, "Text"};
};

/// Shows one text for a while, and closes itself. Without `ShowTips` it stays until somebody closes it.
class NormalTipsUIPanel final : public UIBase {
public:
    /// `time` is in seconds. A count-down that is running starts again.
    void ShowTips(std::string_view tips, float time);

    NormalTipsUIPanelManifest Manifest;

private:
    void OnCreate() override;
    void OnUpdate() override;

    float totaltime = 0;
    /// No count-down is running.
    bool close = true;
};

} // namespace qv
