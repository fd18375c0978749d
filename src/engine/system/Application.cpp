/*
 * Keeps the state of the running application in one static `Run` and answers questions about it
 * and the device. `Start` fills it in, so the names, the data folder and the device identifier
 * mean something only after that call. The quit request, frame rate and first screen are plain
 * values stored here, without any action of their own. Links go to the host's opener or, without
 * one, to the desktop's.
 */
#include "engine/system/Application.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/net/Url.h"
#include "engine/resources/Resources.h"
#include "engine/system/FolderLock.h"

#include <fmt/format.h>

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <random>
#include <thread>

namespace qv {
namespace {

constexpr size_t kIdentifierDigits = 32;

struct Run {
    ApplicationOptions options;
    std::filesystem::path dataFolder;
    // Empty without a data folder. Otherwise it holds the folder for as long as this object keeps
    // it.
    std::optional<FolderLock> lock;
    std::string deviceIdentifier;
    bool quitRequested = false;
    int targetFrameRate = 60;
    bool firstScreenUp = false;
    int vSyncCount = 1;
};

/// Not from the game's random source: equal seeds must not make equal devices.
std::string NewIdentifier() {
    std::random_device random;
    // Four numbers of 8 hex digits each make the 32 of `kIdentifierDigits`.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

std::string KeptIdentifier(const std::filesystem::path& file) {
    // The cut drops the line end that is written below. A missing, short or otherwise malformed
    // file leads to a new identifier, which replaces it.
    std::string identifier = ReadFile(file).value_or("").substr(0, kIdentifierDigits);
    if (identifier.size() < kIdentifierDigits ||
        identifier.find_first_not_of("0123456789abcdef") != std::string::npos) {
        identifier = NewIdentifier();
        WriteFile(file, identifier + "\n");
    }
    return identifier;
}

/// The address is one argument of the opener; no shell sees it.
void OpenOnDesktop(std::string url) {
    std::string opener = "xdg-open";
    // The array of arguments wants writable characters and ends with a null pointer.
    const std::array<char*, 3> arguments{opener.data(), url.data(), nullptr};
    // The thread below copies this id and waits for the process, which would otherwise remain as a
    // zombie after its end.
    pid_t child = 0;
    // The call returns its error number rather than setting `errno`.
    if (const int error = posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        Log::Warning(fmt::format("cannot open a link with {}: {}", opener, std::generic_category().message(error)));
        return;
    }
    // The opener may last as long as the browser that it starts.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

} // namespace

const std::string& Application::ProductName() {
    return Static<Run>().options.productName;
}

const std::string& Application::Version() {
    return Static<Run>().options.version;
}

EPlatform Application::Platform() {
    return Static<Run>().options.platform;
}

std::string_view Application::PlatformName() {
    // In the order of `EPlatform`, whose value is the index: `WebGl` is 5 and gives "WebGL". A new
    // platform needs its name at the same place.
    static constexpr std::array kNames{"Linux", "Android", "iPhone", "Windows", "macOS", "WebGL"};
    return kNames.at(static_cast<size_t>(Platform()));
}

const std::filesystem::path& Application::DataFolder() {
    return Static<Run>().dataFolder;
}

std::filesystem::path Application::StreamingFolder() {
    return Resources::Content().Path() / "streaming";
}

const std::string& Application::DeviceIdentifier() {
    return Static<Run>().deviceIdentifier;
}

int Application::ProcessorCount() {
    const int given = Static<Run>().options.processorCount;
    // The system may report 0 when it does not know the number; at least 1 comes out.
    return given > 0 ? given : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

std::string Application::OperatingSystem() {
    utsname system{};
    if (uname(&system) != 0)
        return std::string(PlatformName());
    return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

void Application::OpenUrl(std::string_view url) {
    // Addresses come from servers too, and an opener would as readily run a local file or take an option.
    const std::string scheme = Url::Scheme(url);
    // Tested before either opener is chosen, so the host's own function gets only these three
    // schemes as well.
    if (scheme != "http" && scheme != "https" && scheme != "mailto")
        Log::Warning("refused to open a link that is not http, https or mailto");
    else if (const auto& opener = Static<Run>().options.openUrl)
        opener(std::string(url));
    else
        OpenOnDesktop(std::string(url));
}

void Application::Quit() {
    Static<Run>().quitRequested = true;
}

bool Application::IsQuitRequested() {
    return Static<Run>().quitRequested;
}

int Application::TargetFrameRate() {
    return Static<Run>().targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    Static<Run>().targetFrameRate = framesPerSecond;
}

bool Application::IsFirstScreenUp() {
    return Static<Run>().firstScreenUp;
}

void Application::ReportFirstScreenUp() {
    Static<Run>().firstScreenUp = true;
}

int Application::VSyncCount() {
    return Static<Run>().vSyncCount;
}

void Application::SetVSyncCount(int count) {
    Static<Run>().vSyncCount = count;
}

void Application::Start(const ApplicationOptions& options, const std::filesystem::path& dataFolder) {
    Run& run = Static<Run>();
    run.options = options;
    run.dataFolder = dataFolder;
    // The lock comes before the identifier, since it makes the folder that `device-id` is written
    // to and keeps other copies out meanwhile. Without a folder nothing is locked, and each start
    // gets a new identifier.
    if (!dataFolder.empty())
        run.lock.emplace(dataFolder);
    run.deviceIdentifier = dataFolder.empty() ? NewIdentifier() : KeptIdentifier(dataFolder / "device-id");
}

} // namespace qv
