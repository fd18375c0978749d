#pragma once

#include "data/resources/AssetType.h"

#include <any>

namespace qv {

/// A load from a bundle that takes several frames. A routine can `co_yield` it, or step it like an enumerator.
class AssetLoadOperation : public AsyncOperation {
public:
    bool MoveNext() const { return !IsDone(); }
    std::nullptr_t Current() const { return nullptr; }
    void Reset() {}
    float Progress() const override { return 0; }

    /// True while it still waits for its bundle.
    virtual bool Update() = 0;
    /// Releases its reference to the bundle.
    virtual void Unload() = 0;
};

/// An operation that ends with an asset.
class AssetBundleLoadAssetOperation : public AssetLoadOperation {
public:
    /// None until it is done, and when the asset is missing or is not a `T`.
    template <class T>
    auto GetAsset() const {
        const AssetRequest* request = Request();
        const auto* simulated = std::any_cast<Asset<StoredAsset<T>>>(Simulated());
        return AssetForm<T>::Unwrap(request ? request->Get<StoredAsset<T>>() : simulated ? *simulated : nullptr);
    }

protected:
    virtual const AssetRequest* Request() const { return nullptr; }
    virtual const std::any* Simulated() const { return nullptr; }
};

/// Stands in for a bundle load with an asset that is at hand already.
class AssetBundleLoadAssetSimulationOperation final : public AssetBundleLoadAssetOperation {
public:
    template <class T>
    explicit AssetBundleLoadAssetSimulationOperation(Asset<T> asset) : simulatedObject(std::move(asset)) {}

    bool Update() override { return false; }
    bool IsDone() const override { return true; }
    void Unload() override {}

private:
    const std::any* Simulated() const override { return &simulatedObject; }

    std::any simulatedObject;
};

/// The course that asset and scene loads share: wait for the bundle, then issue one request and follow it.
class BundleWait {
public:
    using Issuer = Delegate<std::shared_ptr<AsyncOperation>(const Asset<Bundle>&)>;

    explicit BundleWait(std::string assetBundleName) : m_AssetBundleName(std::move(assetBundleName)) {}

    /// Issues the request with `issue` once the bundle is there.
    bool Update(const Issuer& issue);
    /// Logs the error, each time, when the bundle has failed.
    bool IsDone() const;
    float Progress() const { return m_Request ? m_Request->Progress() : 0; }
    void Unload() const;
    const AsyncOperation* Request() const { return m_Request.get(); }

private:
    std::string m_AssetBundleName;
    std::string m_DownloadingError;
    std::shared_ptr<AsyncOperation> m_Request;
};

/// Loads one asset once its bundle is there.
class AssetBundleLoadAssetFullOperation final : public AssetBundleLoadAssetOperation {
public:
    AssetBundleLoadAssetFullOperation(std::string assetBundleName, std::string assetName, AssetType type)
        : m_pWait(std::move(assetBundleName)), m_AssetName(std::move(assetName)), m_Type(type) {}

    bool Update() override;
    bool IsDone() const override { return m_pWait.IsDone(); }
    float Progress() const override { return m_pWait.Progress(); }
    void Unload() override { m_pWait.Unload(); }

private:
    const AssetRequest* Request() const override { return static_cast<const AssetRequest*>(m_pWait.Request()); }

    BundleWait m_pWait;
    std::string m_AssetName;
    AssetType m_Type;
};

/// Loads a scene once its bundle is there.
class AssetBundleLoadLevelOperation final : public AssetLoadOperation {
public:
    AssetBundleLoadLevelOperation(std::string assetBundleName, std::string levelName, bool isAdditive)
        : m_pWait(std::move(assetBundleName)), m_LevelName(std::move(levelName)), m_IsAdditive(isAdditive) {}

    bool Update() override;
    bool IsDone() const override { return m_pWait.IsDone(); }
    float Progress() const override { return m_pWait.Progress(); }
    void Unload() override { m_pWait.Unload(); }

private:
    BundleWait m_pWait;
    std::string m_LevelName;
    bool m_IsAdditive = false;
};

} // namespace qv
