#pragma once

#include "engine/resources/AssetRequest.h"

#include <map>

namespace qv {

/// One file that holds content files, named as in the content folder ("templates/hook.tpl"). Its scenes load through
/// `Scene::LoadAsync`. What its assets refer to comes from the application's content.
class Bundle final : public ContentSource, public std::enable_shared_from_this<Bundle> {
public:
    using Files = std::map<std::string, std::string, std::less<>>;

    /// The bytes of a bundle that holds those files.
    static std::string Pack(const Files& files);

    /// Null when the file is missing or is not a sound bundle.
    static Asset<Bundle> Open(const std::filesystem::path& file);
    /// The request's asset is a `Bundle`.
    static std::shared_ptr<AssetRequest> OpenAsync(std::filesystem::path file);

    std::optional<std::string> Read(std::string_view file) const override;

    /// Null when missing, and, with a logged error, when malformed. Each asset is loaded once.
    template <class T>
    Asset<T> Load(std::string_view path) const {
        return std::static_pointer_cast<const T>(
            Fetch(typeid(T), path, [&]() -> Asset<void> { return T::Load(*this, path); }));
    }

    template <class T>
    std::shared_ptr<AssetRequest> LoadAsync(std::string path) const {
        return AssetRequest::Start<T>([self = shared_from_this(), path] { return self->template Load<T>(path); });
    }

    /// Frees the files, so that nothing more loads from it. The assets already loaded stay usable.
    void Unload() const;
    static void UnloadAll();

private:
    explicit Bundle(Files files) : m_pFiles(std::move(files)) {}

    Asset<void> Fetch(std::type_index type, std::string_view path, const Delegate<Asset<void>()>& load) const;

    mutable Files m_pFiles;
    mutable std::map<std::pair<std::type_index, std::string>, Asset<void>> m_pAssets;
};

} // namespace qv
