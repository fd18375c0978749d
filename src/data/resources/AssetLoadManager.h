#pragma once

#include "core/host/ComponentSingleton.h"
#include "data/resources/AssetLoadOperation.h"

namespace qv {

struct LoadedAssetBundle {
    Asset<Bundle> assetBundle;
    int referencedCount = 1;
};

/// The bundles that ship with the game, as a text file of one line: `record assets=a;b assetsLength=2`.
struct RecordAssetData {
    std::vector<std::string> assets;
    int assetsLength = 0; ///< How many of them count.

    static void Fields(auto&& field) {
        field("assets", &RecordAssetData::assets);
        field("assetsLength", &RecordAssetData::assetsLength);
    }
    static Asset<RecordAssetData> Load(const ContentSource& source, std::string_view path);
};

/// Each bundle's direct dependencies.
using AssetBundleManifest = std::map<std::string, std::vector<std::string>>;

/// Loads bundles with their dependencies and counts the references to them. Every load takes one reference, which
/// `UnLoadAssetBundle` gives back. A bundle that fails stays failed for the rest of the run.
class AssetLoadManager final : public ComponentSingleton<AssetLoadManager> {
public:
    using AssetOperation = std::shared_ptr<AssetBundleLoadAssetOperation>;
    using LoadedBundle = std::shared_ptr<const LoadedAssetBundle>;

    /// The game always reads real bundle files.
    static constexpr bool m_SimulateAssetBundleInEditor = false;
    static constexpr bool SimulateAssetBundleInEditor() { return m_SimulateAssetBundleInEditor; }
    /// Without one, no bundle has dependencies.
    static void SetManifest(AssetBundleManifest manifest);

    static AssetOperation LoadAssetAsync(const std::string& bundleName, const std::string& assetName, AssetType type);
    static std::shared_ptr<AssetLoadOperation> LoadLevelAsync(const std::string& bundleName,
                                                              const std::string& levelName, bool isAdditive);
    /// None, with a logged error, when the bundle has failed.
    static LoadedBundle LoadAssetBundle(const std::string& bundleName);
    static Asset<void> LoadAsset(const std::string& bundleName, const std::string& assetName, AssetType type);
    template <class T>
    static auto LoadAsset(const std::string& bundleName, const std::string& assetName) {
        return AssetForm<T>::Unwrap(
            std::static_pointer_cast<const StoredAsset<T>>(LoadAsset(bundleName, assetName, AssetType::Of<T>())));
    }

    /// The same loads, after pinning the bundle and all that it depends on: no release unloads those.
    static AssetOperation PreSaveLoadAssetAsync(const std::string& bundleName, const std::string& assetName,
                                                AssetType type);
    static Asset<void> PreSaveLoadAsset(const std::string& bundleName, const std::string& assetName, AssetType type);
    static LoadedBundle PreSaveLoadAssetBundle(const std::string& bundleName);

    /// Takes no reference. `error` is the text of a failed load, or else empty.
    static LoadedBundle GetLoadedAssetBundle(const std::string& bundleName, std::string& error);
    /// Whether its file is waiting to be read, or being read.
    static bool IsPending(const std::string& bundleName);
    static void UnLoadAssetBundle(const std::string& bundleName);
    /// Unloads every bundle, whatever its references. The assets already loaded stay usable.
    static void UnloadAll();

    /// Whether the bundle ships with the game or has been downloaded.
    static bool AssetBundleFileExists(const std::string& bundleName);
    static void OnDispose();
    void InitRecordAssetData();

    /// Advances the pending loads; a second call in a frame does no harm.
    void Update();

private:
    void OnFrame() override { Update(); }
};

} // namespace qv
