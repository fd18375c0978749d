/*
 * Moves bundles between three tables: pending tasks, loaded bundles with a reference count, and
 * errors. `Collect` visits a bundle's dependencies before the bundle and adds a reference to each,
 * opening missing ones at once through `LoadNow` or queuing them through `LoadLater`. `Update`
 * advances the queue, passes finished files to `Enter`, and then lets waiting operations issue
 * their requests. `UnLoadAssetBundle` walks the same dependencies to give the references back. All
 * of this works on one shared `State`, and the manifest must be set before the first load that
 * relies on dependencies.
 */
#include "data/resources/AssetLoadManager.h"

#include "core/files/Utility.h"
#include "core/log/Logger.h"
#include "core/text/Format.h"

#include <algorithm>
#include <set>

namespace qv {
namespace {

using Names = std::vector<std::string>;

/// A bundle file on its way. It is asked for once none of its dependencies is pending.
struct AssetBundleLoadTask {
    std::string assetBundleName;
    Names dependencies;
    // Null until the file is asked for, and again after `UnloadAll`.
    std::shared_ptr<AssetRequest> request;
    // Becomes the count of the loaded bundle, so references taken while it was pending are not
    // lost.
    int referencedCount = 1;
};

struct State {
    // True once a bundle is known to exist. A false entry is only a placeholder and is checked
    // again on the next call.
    std::map<std::string, bool> m_assets;
    AssetBundleManifest m_AssetBundleManifest;
    std::map<std::string, std::shared_ptr<LoadedAssetBundle>> m_LoadedAssetBundles;
    std::map<std::string, AssetBundleLoadTask> m_LoadAssetBundleTasks;
    std::map<std::string, std::string> m_DownloadingErrors;
    std::vector<std::shared_ptr<AssetLoadOperation>> m_InProgressOperations;
    // The dependency lists in use. An entry stays as it was first copied from the manifest until
    // its bundle is unloaded, so a release walks the list that the load walked even if
    // `SetManifest` has been called in between.
    std::map<std::string, Names> m_Dependencies;
    // Pinned names, which are never taken out. Only `UnLoadAssetBundle` heeds them; `UnloadAll`
    // does not.
    std::set<std::string> m_PresaveAssetBundleNames;
    /// The tasks that the update under way has finished.
    Names m_keysToRemove;
};

// Returns a copy, so a caller's loop does not depend on the table, from which `UnLoadAssetBundle`
// erases entries as it recurses. An unknown name has no dependencies.
Names Lookup(const std::map<std::string, Names>& table, const std::string& name) {
    const auto found = table.find(name);
    return found == table.end() ? Names() : found->second;
}

/// Ends the load of a bundle file, which `references` callers have asked for.
void Enter(const std::string& name, const Asset<Bundle>& bundle, int references) {
    State& state = Static<State>();
    if (bundle)
        state.m_LoadedAssetBundles[name] = std::make_shared<LoadedAssetBundle>(LoadedAssetBundle{bundle, references});
    else
        state.m_DownloadingErrors[name] = Format("[AssetLoadManager]:{0} is not a valid asset bundle.", name);
}

// Queues the file with one reference, or adds one to the task already queued. The file is not
// asked for until an `Update`.
void LoadLater(const std::string& name) {
    State& state = Static<State>();
    const auto [task, isNew] =
        state.m_LoadAssetBundleTasks.try_emplace(name, AssetBundleLoadTask{name, Lookup(state.m_Dependencies, name)});
    if (!isNew)
        ++task->second.referencedCount;
}

void LoadNow(const std::string& name) {
    // This load overtakes a pending one, and so takes over its references.
    const auto task = Static<State>().m_LoadAssetBundleTasks.extract(name);
    // A pending task with 2 references gives a loaded bundle with 3; without a task the count is
    // 1. Operations that waited for the task find the loaded bundle at their next update.
    Enter(name, Bundle::Open(Utility::GetAssetBundleDiskPath(name)), 1 + (task ? task.mapped().referencedCount : 0));
}

/// Takes a reference to the bundle and to all that it depends on, using `load` for those that are not loaded.
void Collect(const std::string& name, void (*load)(const std::string&)) {
    State& state = Static<State>();
    // A failed bundle ends the walk here, so this call adds no references to its dependencies.
    if (state.m_DownloadingErrors.contains(name)) {
        Logger::LogErrorFormat("[AssetLoadManager]:load {0} error", name);
        return;
    }
    if (const auto listed = state.m_AssetBundleManifest.find(name); listed != state.m_AssetBundleManifest.end())
        state.m_Dependencies.insert(*listed);
    // Dependencies come first, so `LoadNow` opens them before the bundle that needs them. They are
    // counted on every load, even of a loaded bundle, because every release gives them back: if A
    // needs B, two loads of A leave both at 2. The recursion relies on a manifest without cycles.
    for (const std::string& dependency : Lookup(state.m_Dependencies, name))
        Collect(dependency, load);

    if (const auto loaded = state.m_LoadedAssetBundles.find(name); loaded != state.m_LoadedAssetBundles.end())
        ++loaded->second->referencedCount;
    else
        load(name);
}

void Pin(const std::string& name) {
    State& state = Static<State>();
    // A name already pinned ends the walk, and its dependencies are not visited again. The
    // manifest must therefore be set before the first pin.
    if (!state.m_PresaveAssetBundleNames.insert(name).second)
        return;
    for (const std::string& dependency : Lookup(state.m_AssetBundleManifest, name))
        Pin(dependency);
}

template <class Operation>
std::shared_ptr<Operation> Begin(const std::string& bundleName, const auto&... arguments) {
    // This has to precede the operation's first update: a bundle that is neither loaded, pending
    // nor failed would end its wait with an error.
    Collect(bundleName, LoadLater);
    auto operation = std::make_shared<Operation>(bundleName, arguments...);
    Static<State>().m_InProgressOperations.push_back(operation);
    return operation;
}

/// True once the task has ended.
bool Advance(AssetBundleLoadTask& task) {
    if (task.request) {
        if (task.request->IsDone())
            Enter(task.assetBundleName, task.request->Get<Bundle>(), task.referencedCount);
        return task.request->IsDone();
    }
    // A failed dependency is no longer pending, so it does not hold this bundle back. One that
    // finishes during the current `Update` still counts as pending until the loop there is over.
    if (std::ranges::none_of(task.dependencies, AssetLoadManager::IsPending)) {
        const std::string path = Utility::GetAssetBundleDiskPath(task.assetBundleName);
        Logger::Log("url  : " + path);
        task.request = Bundle::OpenAsync(path);
    }
    return false;
}

} // namespace

Asset<RecordAssetData> RecordAssetData::Load(const ContentSource& source, std::string_view path) {
    // The path `recordAsset` reads `text/recordAsset`, and all lines of the file fill the same
    // record.
    const std::optional<Outline> file = source.ReadOutline(Format("text/{0}", path));
    if (!file)
        return nullptr;
    auto record = std::make_shared<RecordAssetData>();
    for (const Outline& line : file->children)
        ReadFields(line, *record);
    return record;
}

void AssetLoadManager::SetManifest(AssetBundleManifest manifest) {
    Static<State>().m_AssetBundleManifest = std::move(manifest);
}

AssetLoadManager::AssetOperation AssetLoadManager::LoadAssetAsync(const std::string& bundleName,
                                                                  const std::string& assetName, AssetType type) {
    Logger::LogFormat("LoadAssetAsync {0} {1}", bundleName, assetName);
    return Begin<AssetBundleLoadAssetFullOperation>(bundleName, assetName, type);
}

std::shared_ptr<AssetLoadOperation> AssetLoadManager::LoadLevelAsync(const std::string& bundleName,
                                                                     const std::string& levelName, bool isAdditive) {
    return Begin<AssetBundleLoadLevelOperation>(bundleName, levelName, isAdditive);
}

AssetLoadManager::LoadedBundle AssetLoadManager::LoadAssetBundle(const std::string& bundleName) {
    Collect(bundleName, LoadNow);
    std::string error;
    LoadedBundle loaded = GetLoadedAssetBundle(bundleName, error);
    if (!loaded)
        Logger::LogErrorFormat("[AssetLoadManager]:Failed to load assetbundle. {0}", error);
    return loaded;
}

Asset<void> AssetLoadManager::LoadAsset(const std::string& bundleName, const std::string& assetName, AssetType type) {
    Logger::LogFormat("LoadAsset {0} {1}", bundleName, assetName);
    const LoadedBundle loaded = LoadAssetBundle(bundleName);
    // The reference to the bundle stays taken even when the asset is not found in it.
    return loaded ? type.load(*loaded->assetBundle, assetName) : nullptr;
}

AssetLoadManager::AssetOperation AssetLoadManager::PreSaveLoadAssetAsync(const std::string& bundleName,
                                                                         const std::string& assetName, AssetType type) {
    Pin(bundleName);
    return LoadAssetAsync(bundleName, assetName, type);
}

Asset<void> AssetLoadManager::PreSaveLoadAsset(const std::string& bundleName, const std::string& assetName,
                                               AssetType type) {
    Pin(bundleName);
    return LoadAsset(bundleName, assetName, type);
}

AssetLoadManager::LoadedBundle AssetLoadManager::PreSaveLoadAssetBundle(const std::string& bundleName) {
    Pin(bundleName);
    return LoadAssetBundle(bundleName);
}

AssetLoadManager::LoadedBundle AssetLoadManager::GetLoadedAssetBundle(const std::string& bundleName,
                                                                      std::string& error) {
    const State& state = Static<State>();
    const auto failure = state.m_DownloadingErrors.find(bundleName);
    error = failure == state.m_DownloadingErrors.end() ? "" : failure->second;
    const auto loaded = state.m_LoadedAssetBundles.find(bundleName);
    return loaded == state.m_LoadedAssetBundles.end() ? nullptr : loaded->second;
}

bool AssetLoadManager::IsPending(const std::string& bundleName) {
    return Static<State>().m_LoadAssetBundleTasks.contains(bundleName);
}

void AssetLoadManager::UnLoadAssetBundle(const std::string& bundleName) {
    State& state = Static<State>();
    // Leaving before the loop is right for the dependencies too, since `Pin` has pinned them as
    // well.
    if (state.m_PresaveAssetBundleNames.contains(bundleName))
        return;
    // Each release gives back one reference per dependency, even if the bundle itself stays
    // loaded, to mirror `Collect`.
    for (const std::string& dependency : Lookup(state.m_Dependencies, bundleName))
        UnLoadAssetBundle(dependency);

    const auto loaded = state.m_LoadedAssetBundles.find(bundleName);
    // A count of 2 drops to 1 and the bundle stays; a count of 1 drops to 0 and it goes.
    if (loaded == state.m_LoadedAssetBundles.end() || --loaded->second->referencedCount > 0)
        return;
    loaded->second->assetBundle->Unload();
    state.m_LoadedAssetBundles.erase(loaded);
    state.m_Dependencies.erase(bundleName);
    Logger::LogFormat("[AssetLoadManager]:{0} has been unloaded successfully", bundleName);
}

void AssetLoadManager::UnloadAll() {
    State& state = Static<State>();
    Bundle::UnloadAll();
    // Only the lists of loaded bundles go. Pending tasks keep their own lists and references, as
    // their loads go on.
    for (const auto& loaded : std::exchange(state.m_LoadedAssetBundles, {}))
        state.m_Dependencies.erase(loaded.first);
    // A file that was read in this very frame has just been unloaded too, so every task asks again.
    for (auto& [name, task] : state.m_LoadAssetBundleTasks)
        task.request = nullptr;
}

bool AssetLoadManager::AssetBundleFileExists(const std::string& bundleName) {
    // Only a true result is final. A missing bundle is looked for on each call, so one downloaded
    // later is found.
    bool& exists = Static<State>().m_assets[bundleName];
    exists = exists || Utility::ExistsAssetBundle(bundleName);
    return exists;
}

void AssetLoadManager::OnDispose() {
    Resources::UnloadUnused();
}

void AssetLoadManager::InitRecordAssetData() {
    const Asset<RecordAssetData> record = Resources::Load<RecordAssetData>("recordAsset");
    // Both limits apply: with `assetsLength` 2 and three names, the first two count, and a length
    // beyond the list stops at its end. Without a record nothing is added.
    for (int i = 0; record && i < record->assetsLength && i < std::ssize(record->assets); ++i)
        Static<State>().m_assets.emplace(record->assets[static_cast<size_t>(i)], true);
}

void AssetLoadManager::Update() {
    State& state = Static<State>();
    state.m_keysToRemove.clear();
    for (auto& [name, task] : state.m_LoadAssetBundleTasks) {
        if (Advance(task))
            state.m_keysToRemove.push_back(name);
    }
    // Erased after the loop, which would otherwise lose its place in the map, and before the
    // operations update, so that they no longer see these bundles as pending.
    for (const std::string& name : state.m_keysToRemove)
        state.m_LoadAssetBundleTasks.erase(name);
    state.m_keysToRemove.clear();
    // An operation leaves the list once it has issued its request or failed. From then on only its
    // other holders keep it alive.
    std::erase_if(state.m_InProgressOperations, [](const auto& operation) { return !operation->Update(); });
}

} // namespace qv
