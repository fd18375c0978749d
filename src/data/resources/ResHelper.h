#pragma once

#include "core/host/ComponentSingleton.h"
#include "data/resources/AssetLoadOperation.h"

namespace qv {

class Image;

/// The door to the game's content: built-in resources, bundles, and the files of the data and streaming folders. An
/// asynchronous load calls back once, from this component's frame step, even across a change of scene.
class ResHelper final : public ComponentSingleton<ResHelper> {
public:
    /// Gets a template's root, to be cloned; none when the load failed.
    using ObjectLoaded = Delegate<void(Handle<SceneObject>)>;
    using LevelLoaded = Delegate<void(AssetLoadOperation&)>;
    /// `content` is empty unless `ok`.
    using FileLoaded = Delegate<void(bool ok, const std::string& content)>;

    /// An `Asset<T>`, or for `SceneObject` the handle of a template's root; none when it is missing.
    template <class T>
    static auto LoadAsset(std::string_view path) {
        return AssetForm<T>::Unwrap(Resources::Load<StoredAsset<T>>(path));
    }
    /// A missing sprite clears the image.
    static void BindImage(Handle<Image> image, std::string_view spritePath, const Action& done = nullptr);

    void LoadResourceAsync(std::string path, ObjectLoaded done);
    void LoadAssetAsync(const std::string& bundleName, const std::string& assetName, AssetType type, ObjectLoaded done);
    template <class T>
    void LoadAssetAsync(const std::string& bundleName, const std::string& assetName, ObjectLoaded done) {
        LoadAssetAsync(bundleName, assetName, AssetType::Of<T>(), std::move(done));
    }
    void LoadLevelAsync(const std::string& bundleName, const std::string& levelName, bool isAdditive, LevelLoaded done);

    // Files. One that cannot be read, or whose name leads out of its folder, is logged and gives none.

    static std::optional<std::string> LoadPersistentData(const std::string& name);
    static std::optional<std::string> LoadPersistentString(const std::string& name);
    static std::optional<std::string> LoadStreamingData(const std::string& name);
    static std::optional<std::string> LoadStreamingString(const std::string& name);
    void LoadPersistentDataAsync(std::string name, FileLoaded done);
    void LoadPersistentStringAsync(std::string name, FileLoaded done);
    void LoadStreamingDataAsync(std::string name, FileLoaded done);
    void LoadStreamingStringAsync(std::string name, FileLoaded done);

    // The persistent file when there is one, or else the built-in text of that name without its extension.

    static std::optional<std::string> LoadResData(const std::string& name);
    static std::optional<std::string> LoadResString(const std::string& name);
    void LoadResDataAsync(const std::string& name, FileLoaded done);
    void LoadResStringAsync(const std::string& name, FileLoaded done);

    /// Forgets the built-in resources that nothing holds.
    static void UnloadResourceUnusedAssets();
    /// Unloads every bundle; what was loaded from them stays usable.
    static void UnloadUnusedAssets();

private:
    /// Requests in the order of their starting, each with what to do at its end.
    using Loads = std::vector<std::pair<std::shared_ptr<AsyncOperation>, Action>>;

    void OnFrame() override;
    void LoadBuiltInTextAsync(const std::string& name, FileLoaded done);
    /// Takes the finished ones out into `removed`, calls them back, and clears it.
    static void CallBackFinished(Loads& loads, std::vector<Action>& removed);

    Loads m_levelLoading;
    Loads m_assetLoading;
    Loads m_resLoading;
    std::vector<Action> m_removedLevels;
    std::vector<Action> m_removedAssets;
    std::vector<Action> m_removedResources;
};

} // namespace qv
