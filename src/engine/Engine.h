#pragma once

#include "engine/base/Clock.h"
#include "engine/system/Application.h"

#include <filesystem>
#include <memory>

namespace qv {

class IJavaBridge;
class IWebTransport;

/// Everything that the engine takes from outside.
struct EngineOptions {
    /// The built content.
    std::filesystem::path contentFolder;
    /// Where the preferences and the device identifier are kept. None: in memory.
    std::filesystem::path dataFolder;
    int screenWidth = 1080;
    int screenHeight = 1920;
    uint64_t randomSeed = 0;
    /// Whether to open the sound device. Without it sounds still count as playing for as long as they last.
    bool audible = false;
    /// None: the real clocks.
    std::shared_ptr<const IClock> clock;
    /// None: the real network.
    std::shared_ptr<IWebTransport> transport;
    /// None: no Java class is found.
    std::shared_ptr<IJavaBridge> javaBridge;
    ApplicationOptions application;
};

/// One run of the engine. It sets the facilities up, steps them in a fixed order, and on destruction ends every
/// object and resets every static, so that another can follow it in the same process. There is one at a time.
class Engine {
public:
    /// Raises, with one line for the user, when the data folder cannot be used.
    explicit Engine(const EngineOptions& options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Runs the logic of one frame of that length. Nothing is drawn.
    void Step(float seconds);

    /// The application goes to the background, or comes back.
    void SetPaused(bool paused);

private:
    bool m_bPaused = false;
};

} // namespace qv
