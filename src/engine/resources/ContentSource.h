#pragma once

#include "engine/text/Outline.h"

#include <filesystem>
#include <optional>
#include <string>

namespace qv {

/// Named files to load assets from: the application's content, or a bundle.
class ContentSource {
public:
    virtual ~ContentSource() = default;

    /// The bytes of a file such as "scenes/main.scene"; none when there is no such file.
    virtual std::optional<std::string> Read(std::string_view file) const = 0;

    /// The file, parsed; none when there is no such file. Raises `ContentError`.
    std::optional<Outline> ReadOutline(std::string_view file) const;
};

/// The files under a folder. A name that would lead out of it finds nothing.
class ContentFolder final : public ContentSource {
public:
    explicit ContentFolder(std::filesystem::path folder = {}) : m_pFolder(std::move(folder)) {}

    const std::filesystem::path& Path() const { return m_pFolder; }
    std::optional<std::string> Read(std::string_view file) const override;

private:
    std::filesystem::path m_pFolder;
};

} // namespace qv
