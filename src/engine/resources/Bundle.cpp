/*
 * Packs named files into one string of bytes and serves them again as a content source. Open
 * unpacks the whole file into memory and notes the bundle on a shelf of weak pointers, through
 * which UnloadAll reaches those still alive. Load goes through Fetch, which keeps each asset under
 * its type and path. Bundles are handed out as const, so the files and the kept assets are
 * mutable.
 */
#include "engine/resources/Bundle.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/scene/Template.h"

namespace qv {
namespace {

// The file is the magic, the count of files, then each file's name and bytes, each behind its length.
// Numbers are four bytes, the lowest first.
constexpr std::string_view kMagic = "QVB1";
constexpr size_t kNumberBytes = 4;

struct Shelf {
    std::vector<std::weak_ptr<const Bundle>> open;
    /// They outlast their bundles, since handles to their objects do not hold them.
    std::vector<Asset<void>> templates;
};

// The number 258 becomes the bytes 2, 1, 0, 0. Anything beyond 32 bits raises, since its upper
// part would be lost.
void AppendNumber(std::string& bytes, size_t number) {
    if (number > UINT32_MAX)
        throw std::length_error("too large for a bundle");
    for (size_t i = 0; i < kNumberBytes; ++i)
        bytes += static_cast<char>(number >> 8 * i);
}

/// Takes fields off the front of some bytes. Reading past their end gives empty fields and marks the failure.
struct Reader {
    std::string_view Take(size_t count) {
        // A failure sticks: every later field is empty as well, so a caller may read on and check
        // once at the end.
        failed = failed || count > rest.size();
        const std::string_view field = rest.substr(0, failed ? 0 : count);
        rest.remove_prefix(field.size());
        return field;
    }

    size_t Number() {
        const std::string_view field = Take(kNumberBytes);
        size_t number = 0;
        // Without the cast to unsigned char, a byte of 128 or more could turn negative and spoil
        // the higher bits.
        for (size_t i = 0; i < field.size(); ++i)
            number |= size_t{static_cast<unsigned char>(field[i])} << 8 * i;
        return number;
    }

    std::string_view rest;
    bool failed = false;
};

std::optional<Bundle::Files> Unpack(std::string_view bytes) {
    Reader reader{bytes};
    if (reader.Take(kMagic.size()) != kMagic)
        return std::nullopt;
    Bundle::Files files;
    // Stopping at the first failure keeps a damaged count from driving billions of empty rounds.
    for (size_t count = reader.Number(); count > 0 && !reader.failed; --count) {
        const std::string_view name = reader.Take(reader.Number());
        // Should a name come twice, the first content stays.
        files.emplace(name, reader.Take(reader.Number()));
    }
    // Bytes left over after the last file make the bundle unsound too.
    if (reader.failed || !reader.rest.empty())
        return std::nullopt;
    return files;
}

} // namespace

std::string Bundle::Pack(const Files& files) {
    std::string bytes(kMagic);
    AppendNumber(bytes, files.size());
    // The map is sorted by name, so the same files give the same bytes.
    for (const auto& [name, content] : files) {
        AppendNumber(bytes, name.size());
        bytes += name;
        AppendNumber(bytes, content.size());
        bytes += content;
    }
    return bytes;
}

Asset<Bundle> Bundle::Open(const std::filesystem::path& file) {
    std::optional<Files> files = Unpack(ReadFile(file).value_or(""));
    if (!files)
        return nullptr;
    Asset<Bundle> bundle(new Bundle(std::move(*files)));
    auto& open = Static<Shelf>().open;
    // Bundles that are gone leave their entries behind; they are swept out here so that the list
    // does not grow with every opening.
    std::erase_if(open, [](const auto& other) { return other.expired(); });
    open.push_back(bundle);
    return bundle;
}

std::shared_ptr<AssetRequest> Bundle::OpenAsync(std::filesystem::path file) {
    return AssetRequest::Start<Bundle>([file = std::move(file)] { return Open(file); });
}

std::optional<std::string> Bundle::Read(std::string_view file) const {
    const auto found = m_pFiles.find(file);
    return found == m_pFiles.end() ? std::nullopt : std::optional(found->second);
}

Asset<void> Bundle::Fetch(std::type_index type, std::string_view path, const Delegate<Asset<void>()>& load) const {
    // The type is part of the key, so one path can name assets of different types.
    const std::pair key(type, std::string(path));
    if (const auto found = m_pAssets.find(key); found != m_pAssets.end())
        return found->second;

    Asset<void> asset;
    Guarded([&] { asset = load(); });
    // Null is not kept: a missing or malformed asset is tried again, and its error logged again,
    // at the next request.
    if (asset) {
        m_pAssets.emplace(key, asset);
        if (type == typeid(Template))
            Static<Shelf>().templates.push_back(asset);
    }
    return asset;
}

void Bundle::Unload() const {
    // From here on Read finds nothing. With the kept assets gone too, asking again for one loaded
    // earlier also starts a fresh load.
    m_pFiles.clear();
    m_pAssets.clear();
}

void Bundle::UnloadAll() {
    for (const auto& open : std::exchange(Static<Shelf>().open, {})) {
        if (const Asset<Bundle> bundle = open.lock())
            bundle->Unload();
    }
}

} // namespace qv
