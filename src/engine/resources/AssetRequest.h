#pragma once

#include "engine/base/AsyncOperation.h"
#include "engine/base/Delegate.h"
#include "engine/resources/Resources.h"

namespace qv {

/// An asset on its way. It is loaded at the start of the next frame, unless nobody holds the request by then.
class AssetRequest final : public AsyncOperation {
public:
    /// From the application's content.
    template <class T>
    static std::shared_ptr<AssetRequest> Start(std::string path) {
        return Start<T>([path = std::move(path)] { return Resources::Load<T>(path); });
    }

    /// From wherever `load` takes it. An exception is logged and gives no asset.
    template <class T>
    static std::shared_ptr<AssetRequest> Start(Delegate<Asset<T>()> load) {
        return Enqueue(typeid(T), std::move(load));
    }

    bool IsDone() const override { return m_bDone; }

    /// Null until it is done, and when the asset is missing or is not a `T`.
    template <class T>
    Asset<T> Get() const {
        return m_pType == typeid(T) ? std::static_pointer_cast<const T>(m_pAsset) : nullptr;
    }

    /// Loads what was asked for before this call.
    static void FinishAll();

private:
    using Loader = Delegate<Asset<void>()>;

    AssetRequest(std::type_index type, Loader load) : m_pType(type), m_pLoad(std::move(load)) {}

    static std::shared_ptr<AssetRequest> Enqueue(std::type_index type, Loader load);

    std::type_index m_pType;
    Loader m_pLoad;
    Asset<void> m_pAsset;
    bool m_bDone = false;
};

} // namespace qv
