#pragma once

#include "engine/base/Delegate.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace qv {

enum class EPlatform { Linux, Android, IPhone, Windows, MacOs, WebGl };

/// What the host tells the engine about the application and its device.
struct ApplicationOptions {
    std::string productName = "Quorvane";
    std::string version = "1.0.1";
    EPlatform platform = EPlatform::Linux;
    /// 0: as many as the device has.
    int processorCount = 0;
    /// None: the desktop's own opener.
    Delegate<void(const std::string& url)> openUrl;
};

/// The running application, and the device that it runs on.
class Application {
public:
    static const std::string& ProductName();
    static const std::string& Version();
    static EPlatform Platform();
    static std::string_view PlatformName();

    /// Writable, and kept between runs. Empty when the engine runs without one.
    static const std::filesystem::path& DataFolder();
    /// The read-only files that ship as they are: "streaming" in the content.
    static std::filesystem::path StreamingFolder();

    /// 32 random hex digits, kept in the data folder apart from the preferences.
    static const std::string& DeviceIdentifier();
    static int ProcessorCount();
    /// Its name and version, such as "Linux 6.1.0 x86_64".
    static std::string OperatingSystem();

    /// Shows an http, https or mailto address in the user's own program. Any other is refused with a warning.
    static void OpenUrl(std::string_view url);

    /// Asks the host to end the run after this frame.
    static void Quit();
    static bool IsQuitRequested();

    /// Frames a second that the host aims at; 0 or less leaves it to the display.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    /// False until the game reports its first screen. Until then nothing on screen needs an even pace, so the host may
    /// run the frames of the start back to back.
    static bool IsFirstScreenUp();
    static void ReportFirstScreenUp();
    /// Display refreshes a frame; 0 does not wait for the display.
    static int VSyncCount();
    static void SetVSyncCount(int count);

    /// Makes the data folder and holds it for this run. Raises, with one line for the user, when it cannot be written
    /// or another copy holds it.
    static void Start(const ApplicationOptions& options, const std::filesystem::path& dataFolder);
};

} // namespace qv
