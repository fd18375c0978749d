/*
 * Runs the game frame by frame and turns paths into taps. Waiting and typing pass time through
 * Step, which is also handed to the finger for its gestures. On the manual clock each step first
 * waits for the network and then moves time by a fixed frame; in real time the pacer sets the
 * length. The clock's last value goes to a file in the data folder, from which the next run
 * starts.
 */
#include "playtest/Playtest.h"

#include "core/text/StringUtil.h"
#include "engine/base/Files.h"
#include "engine/base/Time.h"
#include "engine/canvas/InputField.h"
#include "engine/input/Input.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/system/Application.h"

#include <fmt/format.h>

#include <istream>
#include <ostream>

namespace qv {
namespace {

/// The same for every new data folder, so that a script needs no flags to be repeatable.
constexpr int64_t kDefaultEpochSeconds = 1'800'000'000;
constexpr int64_t kSecondsBetweenRuns = 60;

/// Empty when nothing is kept.
std::filesystem::path ClockFile(const std::filesystem::path& dataFolder) {
    return dataFolder.empty() ? dataFolder : dataFolder / "playtest-clock";
}

/// A later run goes on from the last one. Were time to repeat, so would the ids of ads, which pay only once.
int64_t DefaultStart(const std::filesystem::path& dataFolder) {
    uint32_t lastEnd = 0;
    const bool ranBefore = StringUtil::TryToUInt(ReadFile(ClockFile(dataFolder)).value_or(""), lastEnd);
    // A run that ended at 1800000100 is followed by one from 1800000160. A file that is missing or
    // holds no number gives the default start.
    return ranBefore ? lastEnd + kSecondsBetweenRuns : kDefaultEpochSeconds;
}

std::shared_ptr<ManualClock> ClockFor(const LaunchOptions& options) {
    // Without a clock the playtest runs in real time; Step and the destructor go by that.
    if (options.realtime)
        return nullptr;
    const int64_t now = options.nowEpochSeconds.value_or(DefaultStart(options.dataFolder));
    return std::make_shared<ManualClock>(now, SystemClock().UtcOffsetSeconds(now));
}

LaunchOptions Seeded(LaunchOptions options) {
    options.seed = options.seed.value_or(0);
    return options;
}

bool EndsWith(const SceneObject& object, std::string_view path) {
    // Works from the tail up. For Bg/CloseButton the object's name is cut off, which leaves Bg/
    // for the parent to match without the slash. For MyCloseButton it leaves My, which has no
    // slash, so half a name does not match.
    if (!path.ends_with(object.Name()))
        return false;
    path.remove_suffix(object.Name().size());
    if (path.empty())
        return true;
    return path.ends_with('/') && object.Parent() && EndsWith(*object.Parent(), path.substr(0, path.size() - 1));
}

void Collect(const std::vector<std::unique_ptr<SceneObject>>& objects, std::string_view path,
             std::vector<Handle<SceneObject>>& found) {
    for (const auto& object : objects) {
        // An inactive object hides its whole subtree, whatever state its children are in.
        if (!object->ActiveSelf())
            continue;
        if (path.empty() || EndsWith(*object, path))
            found.emplace_back(object.get());
        Collect(object->Children(), path, found);
    }
}

} // namespace

// The clock's member is declared before the host, so it exists when the host is built on it.
Playtest::Playtest(const LaunchOptions& options) : m_pClock(ClockFor(options)), m_pHost(Seeded(options), m_pClock) {}

Playtest::~Playtest() {
    // A run in real time leaves the file as it was. Whole seconds are written, as DefaultStart
    // reads them.
    if (const std::filesystem::path file = ClockFile(Application::DataFolder()); m_pClock && !file.empty())
        Guarded([&] { WriteFile(file, std::to_string(m_pClock->EpochMilliseconds() / 1000)); });
}

bool Playtest::Serve(std::istream& commands, std::ostream& answers) {
    bool allOk = true;
    for (std::string line; std::getline(commands, line);) {
        if (const size_t first = line.find_first_not_of(" \t\r"); first == std::string::npos || line[first] == '#')
            continue;
        const PlaytestAnswer answer = Execute(line);
        // The flush matters: a program at the other end of a pipe may wait for this answer before
        // it sends the next command.
        answers << answer.json << std::endl;
        // A failure is remembered but does not end the session.
        allOk &= answer.ok;
    }
    return allOk;
}

void Playtest::Step() {
    if (Application::IsQuitRequested())
        return;
    if (m_pClock) {
        // Replies are awaited before time moves, so a slow network does not change the frame in
        // which they arrive.
        Web::WaitForReplies();
        m_pClock->Advance(kFrameSeconds);
        m_pHost.Step(kFrameSeconds);
    } else {
        m_pHost.Step(m_pPacer.WaitForFrame());
    }
    if (afterStep)
        afterStep();
}

void Playtest::RunFor(double seconds) {
    (void)StepUntil([] { return false; }, seconds);
}

bool Playtest::StepUntil(const Delegate<bool()>& condition, double maxSeconds) {
    // Half a frame is taken off so that rounding in the sum of frames cannot add one. 0.6 s gives
    // 36 frames: after 35 the time is 0.583, still below 0.592, and after 36 it is past it. 0 s
    // gives none.
    const double end = Time::RealtimeSinceStartup() + maxSeconds - kFrameSeconds / 2;
    // The condition comes before the time, so it is checked at least once, even for 0 s, and still
    // counts if it comes true on the last frame.
    while (!condition()) {
        if (Time::RealtimeSinceStartup() > end || Application::IsQuitRequested())
            return false;
        Step();
    }
    return true;
}

std::vector<Handle<SceneObject>> Playtest::FindAll(std::string_view path) {
    // Something may have changed since the last frame, and callers go on to use the positions of
    // what is found.
    Scene::UpdateLayout();
    std::vector<Handle<SceneObject>> found;
    Collect(Scene::Roots(), path, found);
    return found;
}

std::vector<Handle<SceneObject>> Playtest::Require(std::string_view path) {
    std::vector<Handle<SceneObject>> found = FindAll(path);
    if (found.empty())
        throw std::runtime_error(fmt::format("no active object is at '{}'", path));
    return found;
}

std::string Playtest::Obstacle(SceneObject& object) {
    if (!PointerDispatcher::Enabled())
        return "input is switched off";
    const Vec2 point = Gestures::CenterOf(object);
    const std::vector<Handle<SceneObject>> hits = PointerDispatcher::RaycastAll(point);
    if (hits.empty())
        return "nothing takes a tap there";

    // A button's label is as good as the button, but a button on a panel is not the panel.
    const Handle<SceneObject>& top = hits.front();
    const Handle<SceneObject> receiver = PointerDispatcher::ClickReceiverOf(top);
    // Equal receivers are not enough when there are none, as two unrelated pictures would then
    // seem the same; in that case what is hit has to lie inside the object.
    if (receiver != PointerDispatcher::ClickReceiverOf(&object) || (!receiver && !top->IsInside(object)))
        return fmt::format("'{}' takes the tap", top->Path());
    return PointerDispatcher::TargetAt(point) ? "" : "it is in a group that is not interactable";
}

void Playtest::Tap(std::string_view path) {
    const std::vector<Handle<SceneObject>> objects = Require(path);
    const auto reached = std::ranges::find_if(objects, [](const auto& object) { return Obstacle(*object).empty(); });
    // Several objects may share the path; the reason given is that of the first.
    if (reached == objects.end())
        throw std::runtime_error(fmt::format("cannot tap '{}': {}", path, Obstacle(*objects.front())));
    // No frame has passed since the check, so this is the very point that Obstacle tested.
    Tap(Gestures::CenterOf(**reached));
}

void Playtest::Tap(Vec2 point) {
    m_pFinger.Tap(point);
}

void Playtest::Drag(Vec2 from, Vec2 to) {
    m_pFinger.Drag(from, to);
}

void Playtest::Type(std::string_view text) {
    if (!InputField::Focused())
        throw std::runtime_error("no input field has the keyboard; tap one first");
    while (!text.empty()) {
        // Each line and each line break gets a frame of its own: ab, a break and cd take three. At
        // a break the line is empty, and the 1 below then removes the break itself, without which
        // the loop would not end.
        const std::string_view line = text.substr(0, text.find('\n'));
        Input::Feed(line.empty() ? Keystroke{EKey::Return} : Keystroke{.text = std::string(line)});
        text.remove_prefix(std::max<size_t>(line.size(), 1));
        Step();
    }
}

void Playtest::Shot(const std::filesystem::path& file) {
    // Made for the first picture and kept, so a run that takes none has no renderer.
    if (!m_pRenderer)
        m_pRenderer = std::make_unique<Renderer>();
    WriteFile(file, m_pRenderer->Capture().EncodePng());
}

} // namespace qv
