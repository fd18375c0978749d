#pragma once

#include <string_view>

namespace qv {

inline constexpr char32_t kReplacementCharacter = 0xfffd;

/// Removes the first character from a UTF-8 text that is not empty, and gives it. A byte that starts no sound
/// sequence goes alone, as `kReplacementCharacter`.
char32_t TakeCharacter(std::string_view& text);

} // namespace qv
