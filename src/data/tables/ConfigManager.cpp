#include "data/tables/ConfigManager.h"

#include "data/pack/ResPacker.h"
#include "engine/system/Application.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace qv {

struct ConfigManager::State {
    std::map<std::string_view, LoaderPtr (*)()> factories;
    std::map<std::string_view, LoaderPtr> m_configLoaders;
    float totalnum = 0;
    float loadednum = 0;
    bool isDone = false;
};

/// One worker. Its slot stays occupied until the whole table is read, so an empty slot means an idle worker.
struct ConfigManager::ThreadInfo {
    std::mutex lockItem; ///< Guards `loader` and `isFinish`.
    /// Told when a table is handed over or read, and when the worker is to finish.
    std::condition_variable changed;
    LoaderPtr loader;
    bool isFinish = false;
    std::thread thread;

    /// The game may end in the middle of loading.
    ~ThreadInfo() {
        {
            const std::lock_guard lock(lockItem);
            isFinish = true;
        }
        changed.notify_all();
        if (thread.joinable())
            thread.join();
    }
};

ConfigManager::ConfigManager() = default;
ConfigManager::~ConfigManager() = default;

void ConfigManager::Register(std::string_view name, LoaderPtr (*create)()) {
    Static<State>().factories[name] = create;
}

ConfigLoaderBase* ConfigManager::Get(std::string_view name) {
    const auto& loaders = Static<State>().m_configLoaders;
    const auto found = loaders.find(name);
    return found == loaders.end() ? nullptr : found->second.get();
}

void ConfigManager::Release(std::string_view name) {
    if (const auto released = Static<State>().m_configLoaders.extract(name))
        released.mapped()->Unload(false);
}

bool ConfigManager::isDone() {
    return Static<State>().isDone;
}

float ConfigManager::progress() {
    const State& state = Static<State>();
    return state.totalnum > 0 ? state.loadednum / state.totalnum : 0;
}

std::optional<XmlTable> ConfigManager::GetDocument(std::string_view name) {
    const Asset<TextAsset> text = Resources::Load<TextAsset>(Format("xml/{0}", name));
    return text ? ReadDocument(name, text->bytes) : std::nullopt;
}

std::optional<XmlTable> ConfigManager::ReadDocument(std::string_view name, std::string_view bytes) {
    try {
        return XmlTable::Parse(ResPacker::Unpack(bytes).value_or(std::string(bytes)));
    } catch (const std::exception& error) {
        Logger::LogException(std::runtime_error(Format("table {0} is damaged: {1}", name, error.what())));
        return std::nullopt;
    }
}

void ConfigManager::OnFirstFrame() {
    State& state = Static<State>();
    for (const auto& [name, create] : state.factories)
        configEnumor.insert(configEnumor.begin(), state.m_configLoaders[name] = create());
    state.totalnum = static_cast<float>(configEnumor.size());

    useThread = Application::ProcessorCount() > threadCount;
    if (useThread) {
        for (std::unique_ptr<ThreadInfo>& slot : loaderArray) {
            slot = std::make_unique<ThreadInfo>();
            slot->thread = std::thread(&LoadConfigAsync, std::ref(*slot));
        }
    }
    // Its first step runs at once and gives each worker its first table.
    StartRoutine(LoadConfig());
}

Routine ConfigManager::LoadConfig() {
    // The first step only hands out a table to each worker: its time has come before its first round ends. Later ones
    // go on handing out tables as the workers finish them, for part of the frame, since a table takes the workers far
    // less than a frame.
    Clock::time_point until = Clock::now();
    while (!(useThread ? FeedWorkers(until) : ReadNextTable())) {
        co_yield Wait::Frame();
        until = Clock::now() + kFeedTime;
    }
    loaderArray = {};
    Static<State>().isDone = true;
}

bool ConfigManager::ReadNextTable() {
    const LoaderPtr loader = GetLoader();
    if (loader)
        Logger::Guard([&] { loader->DoUnpacker(); });
    return !loader;
}

bool ConfigManager::FeedWorkers(Clock::time_point until) {
    for (;;) {
        bool allFinished = true;
        ThreadInfo* busy = nullptr;
        for (const std::unique_ptr<ThreadInfo>& slot : loaderArray) {
            const std::lock_guard lock(slot->lockItem);
            if (!slot->loader) {
                slot->loader = GetLoader();
                slot->isFinish = !slot->loader;
                slot->changed.notify_all();
            }
            allFinished = allFinished && slot->isFinish;
            busy = slot->loader ? slot.get() : busy;
        }
        // Checked before the wait, which ends at once, however late, when the worker has read its table already.
        if (allFinished || !busy || Clock::now() >= until)
            return allFinished;
        std::unique_lock lock(busy->lockItem);
        if (!busy->changed.wait_until(lock, until, [busy] { return !busy->loader; }))
            return false;
    }
}

ConfigManager::LoaderPtr ConfigManager::GetLoader() {
    if (configEnumor.empty())
        return nullptr;
    LoaderPtr loader = std::move(configEnumor.back());
    configEnumor.pop_back();
    Logger::Guard([&] { loader->Load(); });
    ++Static<State>().loadednum;
    return loader;
}

void ConfigManager::LoadConfigAsync(ThreadInfo& slot) {
    std::unique_lock lock(slot.lockItem);
    for (;;) {
        slot.changed.wait(lock, [&slot] { return slot.isFinish || slot.loader; });
        if (slot.isFinish)
            return;
        const LoaderPtr loader = slot.loader;
        lock.unlock();
        Logger::Guard([&] { loader->DoUnpacker(); });
        lock.lock();
        slot.loader = nullptr;
        slot.changed.notify_all();
    }
}

} // namespace qv
