/*
 * Reads, writes and copies files and pictures, and loads XML tables from the resources. Failures
 * are reported in different ways: an unreadable picture raises, a missing folder in GetFilesByType
 * gives nullopt, and a table that is missing or fails to parse gives an empty optional.
 * GetDocument uses the unpacker that SetUnpacker stored last.
 */
#include "core/files/FileUility.h"

#include "engine/base/Files.h"
#include "engine/base/Statics.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/system/Application.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

struct Hooks {
    FileUility::Unpacker unpack;
};

fs::path PngFile(const fs::path& folder, std::string_view name) {
    // Adds the ending itself, so callers pass "icon" and not "icon.png".
    return folder / Format("{0}.png", name);
}

bool Holds(const fs::path& path, std::string_view text) {
    // Finds the text anywhere, not just at the end, and minds its case: ".xml" is also found in
    // "a.xml.bak".
    return path.native().find(text) != std::string::npos;
}

} // namespace

fs::path FileUility::imgSavePath() {
    return Application::DataFolder() / "ImageCache";
}

Picture FileUility::GetTextureFromPNG(const Path& path, std::string_view pngName) {
    const fs::path file = PngFile(path, pngName);
    const std::optional<std::string> bytes = ReadFile(file);
    if (!bytes)
        throw std::runtime_error("cannot read " + file.string());
    return Picture::DecodePng(*bytes, file.string());
}

void FileUility::SaveTextureToPNG(const Picture& texture, const Path& path, std::string_view pngName) {
    WriteFile(PngFile(path, pngName), texture.EncodePng());
    Logger::LogDebug("图片保存成功");
}

bool FileUility::SaveRenderTextureToPNG(Renderer& rt, const Path& path, std::string_view pngName) {
    // A failure can show only as an exception, since the result is true whenever the call returns.
    WriteFile(PngFile(path, pngName), rt.Capture().EncodePng());
    return true;
}

void FileUility::DeleteFolder(const Path& dir) {
    // Empties the folder but keeps the folder itself. A missing folder raises.
    for (const fs::directory_entry& entry : fs::directory_iterator(dir))
        fs::remove_all(entry.path());
}

void FileUility::CopyDirectory(const Path& sourcePath, const Path& destinationPath,
                               const std::vector<std::string>& excludeFiles) {
    fs::create_directories(destinationPath);
    for (const fs::directory_entry& entry : fs::directory_iterator(sourcePath)) {
        const std::string name = entry.path().filename();
        // Compares bare names, at every depth and for folders too: excluding "temp" skips each
        // file or folder of that name, with all it holds.
        if (std::find(excludeFiles.begin(), excludeFiles.end(), name) != excludeFiles.end())
            continue;
        if (entry.is_directory())
            CopyDirectory(entry.path(), destinationPath / name, excludeFiles);
        else
            fs::copy_file(entry.path(), destinationPath / name, fs::copy_options::overwrite_existing);
    }
}

void FileUility::CopyDirectory(std::string_view needGets, const Path& sourcePath, const Path& destinationPath) {
    // Flattens the tree: "a/b/x.json" lands as "x.json" directly in the destination, and of two
    // files with one name the later visited wins. The destination must exist already, as it is not
    // created here.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sourcePath)) {
        const fs::path name = entry.path().filename();
        if (entry.is_regular_file() && Holds(name, needGets))
            fs::copy_file(entry.path(), destinationPath / name, fs::copy_options::overwrite_existing);
    }
}

std::optional<std::vector<std::string>> FileUility::GetFilesByType(const Path& path, std::string_view fileType) {
    // Callers can tell a missing folder, nullopt, from one without matches, an empty list.
    if (!fs::is_directory(path)) {
        Logger::LogWarning("current path is not find..." + path.string());
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
        // The ".meta" test is needed because "icon.png.meta" also contains ".png".
        if (!entry.is_regular_file() || Holds(entry.path(), ".meta") || !Holds(entry.path(), Format(".{0}", fileType)))
            continue;
        const std::string name = entry.path().filename();
        if (std::find(names.begin(), names.end(), name) != names.end())
            Logger::LogWarning("same file in this directory..." + name);
        else
            names.push_back(name);
    }
    return names;
}

void FileUility::SetUnpacker(Unpacker unpacker) {
    Static<Hooks>().unpack = std::move(unpacker);
}

std::optional<XmlTable> FileUility::GetDocument(std::string_view name) {
    std::optional<XmlTable> doc;
    // When the unpacker gives nothing, the bytes are parsed as they are, so tables that are not
    // packed load too. A failure inside the guard leaves doc empty.
    if (const Asset<TextAsset> text = Resources::Load<TextAsset>(Format("xml/{0}", name)))
        Logger::Guard([&] { doc = XmlTable::Parse(Static<Hooks>().unpack(text->bytes).value_or(text->bytes)); });
    return doc;
}

} // namespace qv
