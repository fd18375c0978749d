#pragma once

#include "core/records/GameTools.h"
#include "core/records/XmlTable.h"
#include "engine/base/Delegate.h"

#include <filesystem>
#include <optional>

namespace qv {

class Picture;
class Renderer;

/// Pictures, folders and packaged tables. The file system's errors are raised to the caller.
class FileUility {
public:
    using Path = std::filesystem::path;
    /// Gives the payload of a packed file, and none for any other bytes.
    using Unpacker = Delegate<std::optional<std::string>(std::string_view bytes)>;

    static Path imgSavePath();

    static Picture GetTextureFromPNG(const Path& path, std::string_view pngName);
    static void SaveTextureToPNG(const Picture& texture, const Path& path, std::string_view pngName);
    static bool SaveRenderTextureToPNG(Renderer& rt, const Path& path, std::string_view pngName);

    /// Empties the folder, which itself stays. A symbolic link is removed, never followed.
    static void DeleteFolder(const Path& dir);
    /// Copies a tree, skipping the excluded names at every depth.
    static void CopyDirectory(const Path& sourcePath, const Path& destinationPath,
                              const std::vector<std::string>& excludeFiles);
    /// Copies every file of the tree whose name holds `needGets` straight into one existing folder.
    static void CopyDirectory(std::string_view needGets, const Path& sourcePath, const Path& destinationPath);
    /// The names of the files whose path holds "." and the type but not ".meta"; none when the folder is missing.
    static std::optional<std::vector<std::string>> GetFilesByType(const Path& path, std::string_view fileType);

    /// The packed format belongs to the data layer, which hands its reader down.
    static void SetUnpacker(Unpacker unpacker);
    /// The packaged table "xml/<name>"; none when it is missing and, with a logged error, when it is damaged.
    static std::optional<XmlTable> GetDocument(std::string_view name);

    /// Hands every row of a packaged table to the handler; a bad field is logged and keeps its default. False when
    /// the table is missing or malformed.
    template <HasFields T, class Handler>
    static bool ReadConfig(std::string_view name, Handler&& rowHandler) {
        return ReadPlainXml<T>(name, rowHandler);
    }

private:
    template <class T, class Handler>
    static bool ReadPlainXml(std::string_view name, Handler& rowHandler) {
        const std::optional<XmlTable> doc = GetDocument(name);
        if (!doc || !doc->hasRoot)
            return false;
        for (size_t row = 0; row < doc->rows.size(); ++row) {
            T record{};
            int column = 0;
            for (const auto& [field, value] : doc->rows[row].attributes) {
                try {
                    GameTools::SetField(field, record, value);
                } catch (const std::exception&) {
                    Logger::LogErrorFormat("Data row{0} attribs{1} Error 属性名称{2} 属性值{3}", row, column, field,
                                           value);
                }
                ++column;
            }
            rowHandler(std::move(record));
        }
        return true;
    }
};

} // namespace qv
