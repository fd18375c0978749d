#include "data/resources/AssetLoadOperation.h"

#include "core/log/Logger.h"
#include "data/resources/AssetLoadManager.h"
#include "engine/scene/Scene.h"

namespace qv {

bool BundleWait::Update() {
    if (m_Request)
        return false;
    if (const auto loaded = AssetLoadManager::GetLoadedAssetBundle(m_AssetBundleName, m_DownloadingError))
        m_Request = m_pIssue(loaded->assetBundle);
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

AssetBundleLoadAssetFullOperation::AssetBundleLoadAssetFullOperation(std::string assetBundleName, std::string assetName,
                                                                     AssetType type)
    : m_pWait(std::move(assetBundleName), [assetName = std::move(assetName), type](const Asset<Bundle>& bundle) {
          return type.loadAsync(*bundle, assetName);
      }) {}

AssetBundleLoadLevelOperation::AssetBundleLoadLevelOperation(std::string assetBundleName, std::string levelName,
                                                             bool isAdditive)
    : m_pWait(std::move(assetBundleName), [levelName = std::move(levelName), isAdditive](const Asset<Bundle>& bundle) {
          return Scene::LoadAsync(levelName, isAdditive ? ESceneLoadMode::Additive : ESceneLoadMode::Single, bundle);
      }) {}

} // namespace qv
