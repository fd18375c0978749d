#pragma once

#include "engine/canvas/InputField.h"
#include "ui/panels/UIBase.h"
#include "ui/panels/UIManifest.h"

namespace qv {

struct CommandUIPanelManifest : UIManifest {
    Control<Text> txtResponse{this, "Scroll View/Viewport/Content/Response"};
    Control<InputField> inputCommandline{this, "CommandLine"};
    Control<Button> btnSend{this, "Send"};
    Control<Button> btnClose{this, "Close"};
};

/// Where a tester types console lines and reads the replies. Nothing in the game opens it; see `Commands::ShowUI`.
class CommandUIPanel final : public UIBase {
public:
    void SetResponse(std::string_view text) { Manifest.txtResponse->SetText(text); }

    CommandUIPanelManifest Manifest;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void OnClickSendCommand();
    void OnClickClose();
};

} // namespace qv
