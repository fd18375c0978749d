#pragma once

#include "platform/launch/TimeOutManifest.h"
#include "ui/panels/UIAnimView.h"

namespace qv {

struct UpdateUIPanelManifest : TimeOutManifest {
    Control<Image> imgImage{this, "Image"};
    Control<Text> txtText{this, "Image/BG/BG/Text"};
    Control<Button> btnCancel{this, "Image/BG/BG/cancel"};
    Control<Text> txtExplain{this, "Image/BG/BG/explain"};
    Control<Button> btnSure{this, "Image/BG/BG/sure"};
    Control<Button> btnForce{this, "Image/BG/BG/force"};
};

/// Offers or demands a newer version, or offers to ask again when the question went unanswered. Unless the version is
/// demanded, it leads on to the consent or the loading screen.
class UpdateUIPanel final : public UIAnimView {
public:
    void ShowTimeOut();
    void SetUpdateForceInfo(std::string_view title, std::string_view desc, std::string_view url);
    void SetUpdateNotForceInfo(std::string_view title, std::string_view desc, std::string_view url);

    UpdateUIPanelManifest Manifest;

private:
    void OnCreate() override;
    void OnStart() override;

    /// False when there is no newer version.
    bool ShowUpgrade();
    void ShowNotice(std::string_view title, std::string_view desc, std::string_view url, bool forced);
    void RequestCallBack(bool success);
    void EnterLoading();

    void CancelClick();
    void SureClick();
    void ForceClick() { SureClick(); }
    void AgainClick();
    void CloseClick();
    void EmailClick() {}

    /// Where this channel's players get the new version.
    std::string _url;
};

} // namespace qv
