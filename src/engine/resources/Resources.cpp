/*
 * Keeps the application's content folder and the assets loaded from it, by type and path. Load and
 * Require both end in Fetch, which looks among the kept assets before it calls the type's own
 * loader.
 */
#include "engine/resources/Resources.h"

#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/scene/Template.h"

#include <fmt/format.h>

#include <map>

namespace qv {
namespace {

struct Library {
    ContentFolder content;
    std::map<std::type_index, std::map<std::string, Asset<void>, std::less<>>> assets;
};

} // namespace

void Resources::SetFolder(std::filesystem::path folder) {
    // Replaces the whole library, so assets kept from the former folder are forgotten with it.
    Static<Library>() = {ContentFolder(std::move(folder))};
}

const ContentFolder& Resources::Content() {
    return Static<Library>().content;
}

Asset<void> Resources::Fetch(const Kind& kind, std::string_view path, bool required) {
    // A loader may itself fetch other assets. This reference survives that, since adding to a
    // std::map moves none of its entries.
    auto& loaded = Static<Library>().assets[kind.type];
    if (const auto found = loaded.find(path); found != loaded.end())
        return found->second;

    Asset<void> asset;
    const auto load = [&] { asset = kind.load(Content(), path); };
    if (required)
        load();
    else
        Guarded(load);

    if (asset)
        loaded.emplace(path, asset);
    else if (required)
        throw std::runtime_error(fmt::format("there is no {} named '{}'", kind.name, path));
    return asset;
}

void Resources::UnloadUnused() {
    for (auto& [type, loaded] : Static<Library>().assets) {
        // A count of 1 is the library's own reference. An asset held only by another that is
        // forgotten later in the same pass stays until the next call.
        if (type != typeid(Template))
            std::erase_if(loaded, [](const auto& entry) { return entry.second.use_count() == 1; });
    }
}

Asset<TextAsset> TextAsset::Load(const ContentSource& source, std::string_view path) {
    std::optional<std::string> bytes = source.Read(fmt::format("text/{}", path));
    return bytes ? std::make_shared<TextAsset>(TextAsset{std::move(*bytes)}) : nullptr;
}

} // namespace qv
