#pragma once

#include "desktop/CommandLine.h"
#include "engine/Engine.h"

namespace qv {

/// One run of the game on a desktop: the engine, the game started in it, and whatever stands in for the phone and the
/// servers. The window, the playtest and the tests differ only in how they feed it input and step it.
class DesktopHost {
public:
    /// Without a clock it runs by the real ones. Raises, with one line for the user, when the game cannot start.
    explicit DesktopHost(const LaunchOptions& options, const std::shared_ptr<const IClock>& clock = nullptr);

    /// The content that the build made, beside the folder of the programs.
    static std::filesystem::path ContentFolder();

    void Step(float seconds) { m_pEngine.Step(seconds); }
    void SetPaused(bool paused) { m_pEngine.SetPaused(paused); }

    /// Raises when none were started, because every server has an address of its own.
    LocalServices& Services() const;

private:
    /// Before the engine, so that they are there for its last frame.
    std::shared_ptr<LocalServices> m_pServices;
    Engine m_pEngine;
};

} // namespace qv
