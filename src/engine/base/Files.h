#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

/// The file's bytes; none when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces the file in one step, making its folders. Raises when it cannot.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace qv
