#pragma once

#include "engine/base/TypeName.h"
#include "engine/resources/ContentSource.h"
#include "engine/text/Values.h"

#include <memory>
#include <typeindex>

namespace qv {

/// A loaded sprite, sound, skeleton, text or template, shared by all who use it.
template <class T>
using Asset = std::shared_ptr<const T>;

/// The application's content, loaded by path and kept. A type becomes loadable by offering
///
///     static Asset<T> Load(const ContentSource& source, std::string_view path);
///
/// which gives null when there is no such asset and raises `ContentError` when it is malformed.
class Resources {
public:
    static void SetFolder(std::filesystem::path folder);
    static const ContentFolder& Content();

    /// Null when missing, and, with a logged error, when malformed.
    template <class T>
    static Asset<T> Load(std::string_view path) {
        return std::static_pointer_cast<const T>(Fetch(KindOf<T>(), path, false));
    }

    /// Raises when missing or malformed.
    template <class T>
    static Asset<T> Require(std::string_view path) {
        return std::static_pointer_cast<const T>(Fetch(KindOf<T>(), path, true));
    }

    /// Forgets the assets that nobody holds. Templates stay, since handles to their objects do not count as holding.
    static void UnloadUnused();

private:
    struct Kind {
        std::type_index type;
        std::string_view name;
        Asset<void> (*load)(const ContentSource&, std::string_view);
    };

    template <class T>
    static Kind KindOf() {
        return {typeid(T), TypeName<T>(), [](const ContentSource& source, std::string_view path) -> Asset<void> {
                    return T::Load(source, path);
                }};
    }

    static Asset<void> Fetch(const Kind& kind, std::string_view path, bool required);
};

/// In content an asset is written as its path; the empty text is none.
template <class T>
void ReadValue(const ValueText& source, Asset<T>& asset) {
    asset = source.text.empty() ? nullptr : Resources::Require<T>(source.text);
}

/// A file under "text/", as it stands. Its path has no extension: "xml/level_config".
struct TextAsset {
    std::string bytes;

    static Asset<TextAsset> Load(const ContentSource& source, std::string_view path);
};

} // namespace qv
