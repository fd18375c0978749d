/*
 * Passes typed lines to `Commands::Execute` and shows its reply; the Return key works like the
 * Send button.
 */
#include "console/CommandUIPanel.h"

#include "console/Commands.h"
#include "engine/input/Input.h"

namespace qv {

void CommandUIPanel::OnCreate() {
    UIBase::OnCreate();
    Manifest.Init(Object());
    Manifest.btnSend->onClick.Add({this, &CommandUIPanel::OnClickSendCommand});
    Manifest.btnClose->onClick.Add({this, &CommandUIPanel::OnClickClose});
}

void CommandUIPanel::OnUpdate() {
    if (Input::KeyWentDown(EKey::Return))
        OnClickSendCommand();
}

void CommandUIPanel::OnClickSendCommand() {
    const std::string line = Manifest.inputCommandline->Value();
    // A refused line stays in the field, where it can be corrected. One that starts with @ is
    // cleared before it runs.
    if (!line.starts_with('@')) {
        SetResponse(line.empty() ? "content is empty" : "content format error");
        return;
    }
    Manifest.inputCommandline->SetValue("");
    SetResponse(Commands::Execute(line));
}

void CommandUIPanel::OnClickClose() {
    Commands::HideUI();
}

} // namespace qv
