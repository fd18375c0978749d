#pragma once

#include "ui/hints/CommonHint.h"

#include <optional>

namespace qv {

/// A question or a notice with one or two buttons. Like a screen, it tells the main HUD that it covers it.
class DialogHint final : public CommonHint {
public:
    DialogHint() : CommonHint(CommonHintType::DIALOG) {}

    void Show() override;
    /// The player has chosen nothing, and what asked is gone with the scene: it does not answer.
    void Abandon() override;

private:
    void OnReady() override;
    void Release() override;

    /// Without `shown` the button stays as its template has it.
    void BindButton(std::string_view path, bool answer, std::optional<bool> shown = {});
    void Appear();
};

} // namespace qv
