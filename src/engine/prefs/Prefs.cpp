/*
 * Serves preferences from memory and carries changes to an SQLite file. Reads and writes of values
 * touch only the shared store, which notes the changed keys. `Save` merely asks for a write, which
 * `EndFrame` performs, while `Flush` and the store's destructor write without being asked. `Open`
 * replaces the values in memory with those of the file, so it belongs before the first use.
 */
#include "engine/prefs/Prefs.h"

#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/prefs/PrefsFile.h"

#include <fmt/format.h>

#include <optional>
#include <utility>

namespace qv {
namespace {

struct Store {
    /// The write at quit. It comes this late so that what objects and newer statics set as they end is kept too.
    ~Store() { Write(false); }

    // A value of another type counts as missing: a key set as a float gives an int reader its
    // default.
    template <class T>
    const T* Find(std::string_view key) const {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : std::get_if<T>(&found->second);
    }

    void Set(std::string_view key, SqlValue value) {
        // Setting an equal value marks nothing, so repeated sets cause no write.
        const auto found = values.find(key);
        if (found != values.end() && found->second == value)
            return;
        values.insert_or_assign(std::string(key), std::move(value));
        changed.emplace(key);
    }

    void Load(const std::filesystem::path& path) {
        file.emplace(path);
        values = file->Read();
    }

    /// A frame's write may wait for a checkpoint to end, and then stays wanted.
    void Write(bool mayWait) {
        // Nothing may escape from here, since the destructor calls this too.
        try {
            if (file && !changed.empty()) {
                if (mayWait && file->ShouldHoldWrites())
                    return;
                // A changed key that has no entry in `values` is a deleted one.
                file->Write(values, changed);
            }
            // Reached only when the write did not throw; after a failure the keys stay marked for
            // the next attempt.
            changed.clear();
            saveWanted = failing = false;
        } catch (const std::exception& error) {
            // Makes `EndFrame` try again in the next frame, even if this write came from `Flush`.
            saveWanted = true;
            if (!std::exchange(failing, true))
                Log::Error(fmt::format("cannot save the preferences: {}", error.what()));
        }
    }

    PrefsFile::Values values;
    PrefsFile::Keys changed;
    std::optional<PrefsFile> file;
    bool saveWanted = false;
    bool failing = false; ///< A run of failures is logged once.
};

} // namespace

int Prefs::GetInt(std::string_view key, int defaultValue) {
    const auto* value = Static<Store>().Find<int64_t>(key);
    // A stored number beyond the range of int, such as 3000000000, gives the default instead of a
    // truncated value.
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    const auto* value = Static<Store>().Find<double>(key);
    return value ? static_cast<float>(*value) : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    const auto* value = Static<Store>().Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void Prefs::SetInt(std::string_view key, int value) {
    Static<Store>().Set(key, int64_t{value});
}

void Prefs::SetFloat(std::string_view key, float value) {
    Static<Store>().Set(key, double{value});
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Static<Store>().Set(key, std::string(value));
}

bool Prefs::HasKey(std::string_view key) {
    return Static<Store>().values.contains(key);
}

void Prefs::DeleteKey(std::string_view key) {
    Store& store = Static<Store>();
    // Only a key that existed is marked, so deleting an unknown one causes no write.
    if (store.values.erase(std::string(key)))
        store.changed.emplace(key);
}

void Prefs::DeleteAll() {
    Store& store = Static<Store>();
    // The keys must be noted before the values go, as they are read from there.
    for (const auto& [key, value] : store.values)
        store.changed.insert(key);
    store.values.clear();
}

void Prefs::Save() {
    Static<Store>().saveWanted = true;
}

void Prefs::Open(const std::filesystem::path& folder) {
    Store& store = Static<Store>();
    // Without a folder there is no file, and the values last only as long as the process.
    if (folder.empty())
        return;
    const std::filesystem::path path = folder / "prefs.sqlite";
    try {
        store.Load(path);
    } catch (const DatabaseError& error) {
        // Drops the file before it is moved aside, and on a rethrow leaves nothing that the write
        // at quit could reach.
        store.file.reset();
        if (!error.IsBadFile())
            throw std::runtime_error(fmt::format("cannot open {}: {}", path.string(), error.what()));
        // The move happens while this message is put together, and it has to precede the second
        // load, which uses the same path.
        Log::Warning(fmt::format("cannot read the save ({}); it is kept as {}", error.what(),
                                 PrefsFile::MoveAside(path).string()));
        // An error in this second attempt goes to the caller.
        store.Load(path);
    }
}

void Prefs::EndFrame() {
    if (Store& store = Static<Store>(); store.saveWanted)
        store.Write(true);
}

void Prefs::Flush() {
    Store& store = Static<Store>();
    // Does not wait for a running checkpoint, and writes even if `Save` was not called. The
    // checkpoint follows so that it takes in these changes.
    store.Write(false);
    if (store.file)
        store.file->Checkpoint();
}

} // namespace qv
