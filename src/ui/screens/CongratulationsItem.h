/*
 * Binds one reward's icon and text controls to the component's object on creation; `SetInfo` then
 * fills them. On recycling only the text is blanked, and the icon stays until the next `SetInfo`.
 */
#pragma once

#include "core/pools/IRecyclable.h"
#include "ui/panels/UIManifest.h"

namespace qv {

struct CongratulationsItemManifest : UIManifest {
    Control<Image> imgIcon{this, "Icon"};
    Control<Text> txtText{this, "Text"};
};

/// One reward on the common reward screen.
class CongratulationsItem final : public Component, public IRecyclable {
public:
    void SetInfo(std::string_view icon, const std::string& rewardNum);
    void OnRecycle() override { Manifest.txtText->SetText(""); }

    CongratulationsItemManifest Manifest;

private:
    void OnCreate() override { Manifest.Init(Object()); }
};

} // namespace qv
