#pragma once

namespace qv {

/// Opens the addresses of the SDK configuration's user service in the player's own programs.
class SupportLinks {
public:
    /// These two do nothing without the configuration.
    static void OpenPrivacyPolicy();
    static void OpenUserAgreement();
    /// A mail whose subject tells the version, the device and the user.
    static void OpenFeedbackMail();
};

} // namespace qv
