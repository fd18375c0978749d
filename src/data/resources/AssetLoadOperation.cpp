/*
 * Makes asset and scene loads wait for a bundle by asking `AssetLoadManager` for it on each
 * `Update`, until a request is issued or an error ends the wait.
 */
#include "data/resources/AssetLoadOperation.h"

#include "core/log/Logger.h"
#include "data/resources/AssetLoadManager.h"
#include "engine/scene/Scene.h"

namespace qv {

bool BundleWait::Update(const Issuer& issue) {
    if (m_Request)
        return false;
    // A bundle that is neither loaded, failed nor pending will not arrive by itself, as when it is
    // unloaded just before this update. Setting an error here keeps the operation from waiting for
    // ever.
    if (const auto loaded = AssetLoadManager::GetLoadedAssetBundle(m_AssetBundleName, m_DownloadingError))
        m_Request = issue(loaded->assetBundle);
    else if (m_DownloadingError.empty() && !AssetLoadManager::IsPending(m_AssetBundleName))
        m_DownloadingError = m_AssetBundleName + " was unloaded before it could be read.";
    return !m_Request && m_DownloadingError.empty();
}

bool BundleWait::IsDone() const {
    if (m_Request)
        return m_Request->IsDone();
    if (m_DownloadingError.empty())
        return false;
    Logger::LogErrorFormat("[AssetLoadManager]:{0}", m_DownloadingError);
    return true;
}

void BundleWait::Unload() const {
    AssetLoadManager::UnLoadAssetBundle(m_AssetBundleName);
}

bool AssetBundleLoadAssetFullOperation::Update() {
    // `loadAsync` returns an `AssetRequest`, which is what allows the unchecked cast in `Request`.
    return m_pWait.Update([this](const Asset<Bundle>& bundle) { return m_Type.loadAsync(*bundle, m_AssetName); });
}

bool AssetBundleLoadLevelOperation::Update() {
    return m_pWait.Update([this](const Asset<Bundle>& bundle) {
        return Scene::LoadAsync(m_LevelName, m_IsAdditive ? ESceneLoadMode::Additive : ESceneLoadMode::Single, bundle);
    });
}

} // namespace qv
