/*
 * Loads files from the data and streaming folders, built-in resources, and assets or scenes from
 * bundles, at once or with a callback. File reads with a callback run as routines that wait a
 * frame. The other asynchronous loads join one of three lists, each paired with its callback, and
 * `OnFrame` polls these lists after updating `AssetLoadManager`. Bundle loads give their reference
 * back right after the callback.
 */
#include "data/resources/ResHelper.h"

#include "core/log/Logger.h"
#include "core/text/Format.h"
#include "data/resources/AssetLoadManager.h"
#include "engine/canvas/Image.h"
#include "engine/system/Application.h"

namespace qv {
namespace {

/// The read of one file, announced in the log as "data" or as a "string".
struct FileRead {
    std::filesystem::path folder;
    std::string name;

    // `relative_path` drops a leading slash, since joining an absolute name would discard the
    // folder: `/data` and `/a/b.txt` give `/data/a/b.txt`, not `/a/b.txt`.
    std::string Path() const { return (folder / std::filesystem::path(name).relative_path()).string(); }

    std::optional<std::string> Finish() const {
        std::optional<std::string> content = ContentFolder(folder).Read(name);
        if (!content)
            Logger::LogErrorFormat("load '{0}' failed!!!", Path());
        return content;
    }
};

FileRead BeginRead(std::string_view kind, std::filesystem::path folder, std::string name) {
    FileRead read{std::move(folder), std::move(name)};
    Logger::Log(Format("load {0} by path:{1}", kind, read.Path()));
    return read;
}

// The parameters are taken by value because the routine outlives its caller; references could
// dangle after the first yield.
Routine FinishNextFrame(FileRead read, ResHelper::FileLoaded done) {
    co_yield Wait::Frame();
    // The read itself still blocks; only its start is put off by a frame. A failure reaches the
    // callback as false with an empty text.
    const std::optional<std::string> content = read.Finish();
    done(content.has_value(), content.value_or(""));
}

bool PersistentFileExists(const std::string& name) {
    std::error_code unreadable;
    // With an empty data folder the name alone would be looked up in the working directory. The
    // error code makes a path that cannot be examined count as absent instead of raising.
    return !Application::DataFolder().empty() &&
           std::filesystem::is_regular_file(FileRead{Application::DataFolder(), name}.Path(), unreadable);
}

// Built-in assets are asked for without extension: `config/level.json` becomes `config/level`.
// Only the last extension goes, so `a.b.txt` becomes `a.b`.
std::string WithoutExtension(const std::string& name) {
    return std::filesystem::path(name).replace_extension().string();
}

std::optional<std::string> LoadBuiltInText(const std::string& name) {
    const Asset<TextAsset> text = ResHelper::LoadAsset<TextAsset>(WithoutExtension(name));
    return text ? std::optional(text->bytes) : std::nullopt;
}

} // namespace

void ResHelper::BindImage(Handle<Image> image, std::string_view spritePath, const Action& done) {
    if (image)
        image->SetSprite(LoadAsset<Sprite>(spritePath));
    // Runs even without an image, so a caller can count on it to continue.
    done();
}

void ResHelper::LoadResourceAsync(std::string path, ObjectLoaded done) {
    const auto request = AssetRequest::Start<Template>(std::move(path));
    // The callback holds the request too, so the result is still there after the entry has left
    // the list.
    m_resLoading.emplace_back(request, [=] { done(AssetForm<SceneObject>::Unwrap(request->Get<Template>())); });
}

// `type` must be one that is stored as a `Template`, because the result is read as a
// `SceneObject`.
void ResHelper::LoadAssetAsync(const std::string& bundleName, const std::string& assetName, AssetType type,
                               ObjectLoaded done) {
    const auto operation = AssetLoadManager::LoadAssetAsync(bundleName, assetName, type);
    m_assetLoading.emplace_back(operation, [=] {
        // The guard keeps an exception in `done` from skipping the release below. The release
        // follows at once, so a caller that needs the bundle for longer must hold a reference of
        // its own or pin it.
        Logger::Guard([&] { done(operation->GetAsset<SceneObject>()); });
        operation->Unload();
    });
}

void ResHelper::LoadLevelAsync(const std::string& bundleName, const std::string& levelName, bool isAdditive,
                               LevelLoaded done) {
    const auto operation = AssetLoadManager::LoadLevelAsync(bundleName, levelName, isAdditive);
    m_levelLoading.emplace_back(operation, [=] {
        // Also called when the bundle has failed, since a failed operation counts as done.
        Logger::Guard([&] { done(*operation); });
        operation->Unload();
    });
}

std::optional<std::string> ResHelper::LoadPersistentData(const std::string& name) {
    return BeginRead("data", Application::DataFolder(), name).Finish();
}

// Differs from `LoadPersistentData` only in the word that is logged; the content is returned in
// the same way.
std::optional<std::string> ResHelper::LoadPersistentString(const std::string& name) {
    return BeginRead("string", Application::DataFolder(), name).Finish();
}

std::optional<std::string> ResHelper::LoadStreamingData(const std::string& name) {
    return BeginRead("data", Application::StreamingFolder(), name).Finish();
}

std::optional<std::string> ResHelper::LoadStreamingString(const std::string& name) {
    return BeginRead("string", Application::StreamingFolder(), name).Finish();
}

void ResHelper::LoadPersistentDataAsync(std::string name, FileLoaded done) {
    StartRoutine(FinishNextFrame(BeginRead("data", Application::DataFolder(), std::move(name)), std::move(done)));
}

void ResHelper::LoadPersistentStringAsync(std::string name, FileLoaded done) {
    StartRoutine(FinishNextFrame(BeginRead("string", Application::DataFolder(), std::move(name)), std::move(done)));
}

void ResHelper::LoadStreamingDataAsync(std::string name, FileLoaded done) {
    StartRoutine(FinishNextFrame(BeginRead("data", Application::StreamingFolder(), std::move(name)), std::move(done)));
}

void ResHelper::LoadStreamingStringAsync(std::string name, FileLoaded done) {
    StartRoutine(
        FinishNextFrame(BeginRead("string", Application::StreamingFolder(), std::move(name)), std::move(done)));
}

std::optional<std::string> ResHelper::LoadResData(const std::string& name) {
    // A file in the data folder takes precedence over the built-in text. If it exists but cannot
    // be read, the result is empty, with no fallback to the built-in one.
    return PersistentFileExists(name) ? LoadPersistentData(name) : LoadBuiltInText(name);
}

std::optional<std::string> ResHelper::LoadResString(const std::string& name) {
    return PersistentFileExists(name) ? LoadPersistentString(name) : LoadBuiltInText(name);
}

void ResHelper::LoadResDataAsync(const std::string& name, FileLoaded done) {
    // The source is chosen now, though the file is read a frame later; if it has gone by then, the
    // callback gets false.
    if (PersistentFileExists(name))
        LoadPersistentDataAsync(name, std::move(done));
    else
        LoadBuiltInTextAsync(name, std::move(done));
}

void ResHelper::LoadResStringAsync(const std::string& name, FileLoaded done) {
    if (PersistentFileExists(name))
        LoadPersistentStringAsync(name, std::move(done));
    else
        LoadBuiltInTextAsync(name, std::move(done));
}

void ResHelper::UnloadResourceUnusedAssets() {
    Resources::UnloadUnused();
}

// Despite its name, unloads every bundle, whether in use or not. Pending bundle loads start over.
void ResHelper::UnloadUnusedAssets() {
    AssetLoadManager::UnloadAll();
}

void ResHelper::OnFrame() {
    // The manager goes first, so a load that this update completes can have its callback in the
    // same frame.
    if (const Handle<AssetLoadManager> manager = AssetLoadManager::Instance())
        manager->Update();
    CallBackFinished(m_resLoading, m_removedResources);
    CallBackFinished(m_assetLoading, m_removedAssets);
    CallBackFinished(m_levelLoading, m_removedLevels);
}

void ResHelper::LoadBuiltInTextAsync(const std::string& name, FileLoaded done) {
    const auto request = AssetRequest::Start<TextAsset>(WithoutExtension(name));
    m_resLoading.emplace_back(request, [=] {
        const Asset<TextAsset> text = request->Get<TextAsset>();
        done(text != nullptr, text ? text->bytes : "");
    });
}

// The finished ones leave the list first, since a callback may add to it.
void ResHelper::CallBackFinished(Loads& loads, std::vector<Action>& removed) {
    // A load that a callback adds to this same list is first polled in the next frame.
    std::erase_if(loads, [&](const auto& load) {
        const bool isDone = load.first->IsDone();
        if (isDone)
            removed.push_back(load.second);
        return isDone;
    });
    // Each callback is guarded by itself, so one that raises does not keep the rest from running.
    for (const Action& callBack : removed)
        Logger::Guard(callBack);
    // Drops the callbacks, and with them their hold on the captured requests and operations.
    removed.clear();
}

} // namespace qv
