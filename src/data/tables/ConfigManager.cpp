#include "data/tables/ConfigManager.h"

#include "data/pack/ResPacker.h"
#include "engine/system/Application.h"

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
    LoaderPtr loader;
    bool isFinish = false;
    std::thread thread;

    /// The game may end in the middle of loading.
    ~ThreadInfo() {
        {
            const std::lock_guard lock(lockItem);
            isFinish = true;
        }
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
    if (!text)
        return std::nullopt;
    try {
        return XmlTable::Parse(ResPacker::Unpack(text->bytes).value_or(text->bytes));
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
    while (!(useThread ? FeedWorkers() : ReadNextTable()))
        co_yield Wait::Frame();
    loaderArray = {};
    Static<State>().isDone = true;
}

bool ConfigManager::ReadNextTable() {
    const LoaderPtr loader = GetLoader();
    if (loader)
        Logger::Guard([&] { loader->DoUnpacker(); });
    return !loader;
}

bool ConfigManager::FeedWorkers() {
    bool allFinished = true;
    for (const std::unique_ptr<ThreadInfo>& slot : loaderArray) {
        const std::lock_guard lock(slot->lockItem);
        if (!slot->loader) {
            slot->loader = GetLoader();
            slot->isFinish = !slot->loader;
        }
        allFinished = allFinished && slot->isFinish;
    }
    return allFinished;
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
    while (!slot.isFinish) {
        const LoaderPtr loader = slot.loader;
        lock.unlock();
        if (loader)
            Logger::Guard([&] { loader->DoUnpacker(); });
        else
            std::this_thread::yield();
        lock.lock();
        if (loader)
            slot.loader = nullptr;
    }
}

} // namespace qv
