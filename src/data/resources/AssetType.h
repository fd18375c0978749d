#pragma once

#include "engine/resources/Bundle.h"
#include "engine/scene/Template.h"

namespace qv {

/// How a `T` is stored and how callers receive it. Both are the asset itself, but for `SceneObject`, which is stored
/// as a template and received as that template's root, ready to be cloned.
template <class T>
struct AssetForm {
    using Stored = T;
    static Asset<T> Unwrap(Asset<T> asset) { return asset; }
};

template <>
struct AssetForm<SceneObject> {
    using Stored = Template;
    static Handle<SceneObject> Unwrap(const Asset<Template>& asset) { return asset ? asset->Root() : nullptr; }
};

template <class T>
using StoredAsset = typename AssetForm<T>::Stored;

/// The type to ask a bundle for, as a value.
struct AssetType {
    template <class T>
    static AssetType Of() {
        return {[](const Bundle& bundle, const std::string& name) -> Asset<void> {
                    return bundle.Load<StoredAsset<T>>(name);
                },
                [](const Bundle& bundle, const std::string& name) { return bundle.LoadAsync<StoredAsset<T>>(name); }};
    }

    Asset<void> (*load)(const Bundle& bundle, const std::string& name);
    std::shared_ptr<AssetRequest> (*loadAsync)(const Bundle& bundle, const std::string& name);
};

} // namespace qv
