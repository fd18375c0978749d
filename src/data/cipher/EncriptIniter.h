#pragma once

#include <string_view>

namespace qv {

/// Fills `EncrptManager` with the three keys of the build's settings.
class EncriptIniter {
public:
    /// Runs once, before anything is encrypted or decrypted; later calls do nothing.
    static void Initialize();

private:
    /// Registers the key with its characters rearranged, so that the text in the program is not the key itself.
    static void SetKeyIV(int id, std::string_view key, std::string_view iv);
};

} // namespace qv
