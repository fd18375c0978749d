#pragma once

#include "core/host/ComponentSingleton.h"
#include "data/tables/ConfigLoaderBase.h"

#include <array>
#include <chrono>
#include <optional>

namespace qv {

/// Reads every designer table once, at start-up, and hands out the loaders afterwards. Documents are parsed on the
/// main thread. Their rows are read by three workers when the device has more than three processors, and otherwise
/// one table a frame. Only the second way takes the same number of frames in every run.
class ConfigManager final : public ComponentSingleton<ConfigManager> {
public:
    ConfigManager();
    ~ConfigManager() override;

    /// Makes loader classes known by their names. Each subsystem does so before the manager is created.
    template <class... Loader>
    static void Register() {
        (Register(TypeName<Loader>(), [] { return LoaderPtr(std::make_shared<Loader>()); }), ...);
    }

    /// Null before loading starts, for a class that is not registered, and after its release. Use it once `isDone`.
    template <class T>
    static T* Get() {
        return static_cast<T*>(Get(TypeName<T>()));
    }
    template <class T>
    static void Release() {
        Release(TypeName<T>());
    }

    /// True once every row of every table has been read.
    static bool isDone();
    /// The share of the loaders that have been handed out, which reaches 1 before `isDone`.
    static float progress();

    /// The table "xml/<name>", packed or plain. None when it is missing and, with a logged error, when it is damaged.
    static std::optional<XmlTable> GetDocument(std::string_view name);
    /// The same for the bytes of that table's file.
    static std::optional<XmlTable> ReadDocument(std::string_view name, std::string_view bytes);

private:
    using LoaderPtr = std::shared_ptr<ConfigLoaderBase>;
    struct ThreadInfo;
    struct State;

    using Clock = std::chrono::steady_clock;

    static constexpr int threadCount = 3;
    /// Of a frame, for handing out tables to the workers.
    static constexpr std::chrono::milliseconds kFeedTime{8};

    static void Register(std::string_view name, LoaderPtr (*create)());
    static ConfigLoaderBase* Get(std::string_view name);
    static void Release(std::string_view name);
    static void LoadConfigAsync(ThreadInfo& slot);

    void OnFirstFrame() override;
    Routine LoadConfig();
    /// Both take one frame's step, and tell whether all is read. The workers are fed in rounds, each of which gives
    /// every idle worker its next table. The first round always runs; no worker is waited for once `until` has come.
    bool ReadNextTable();
    bool FeedWorkers(Clock::time_point until);
    /// The next loader, with its documents parsed; null at the end.
    LoaderPtr GetLoader();

    bool useThread = true;
    /// The loaders still to be handed out, the next one last.
    std::vector<LoaderPtr> configEnumor;
    std::array<std::unique_ptr<ThreadInfo>, threadCount> loaderArray;
};

} // namespace qv
