#pragma once

#include "desktop/DesktopHost.h"
#include "desktop/FramePacer.h"
#include "engine/input/Gestures.h"
#include "engine/scene/SceneObject.h"

#include <iosfwd>

namespace qv {

class Renderer;

struct PlaytestAnswer {
    bool ok = false;
    /// One line, without its end.
    std::string json;
};

/// The real game without a window, driven through the real input path. Frames are 1/60 s on a manual clock, are drawn
/// only for a picture, and wait for the requests in flight, so a run is fast and repeatable.
///
/// Points are screen pixels from the lower left corner. A path is the tail of an object's path, in whole names. What
/// cannot be done raises, with a message for the answer.
class Playtest {
public:
    static constexpr float kFrameSeconds = 1.f / 60;

    explicit Playtest(const LaunchOptions& options = {});
    ~Playtest();

    /// Runs one line of the commands in PlaytestCommands.cpp. It never raises.
    PlaytestAnswer Execute(std::string_view line);
    /// Answers every line but blank ones and "#" comments. False when a command failed.
    bool Serve(std::istream& commands, std::ostream& answers);

    /// Does nothing once the game has quit.
    void Step();
    void RunFor(double seconds);
    /// False when the condition does not hold within that much game time.
    [[nodiscard]] bool StepUntil(const Delegate<bool()>& condition, double maxSeconds);

    /// The active objects at that path, in the order of the tree; all of them for the empty path.
    static std::vector<Handle<SceneObject>> FindAll(std::string_view path);
    /// The same, but raises when there is none.
    static std::vector<Handle<SceneObject>> Require(std::string_view path);
    /// Why a tap on the object's centre would not reach it; empty when it would.
    static std::string Obstacle(SceneObject& object);

    /// Taps the first object at that path that a tap reaches.
    void Tap(std::string_view path);
    void Tap(Vec2 point);
    /// Rests before it lets go, so a list moves by just that much.
    void Drag(Vec2 from, Vec2 to);
    /// A line break is the Return key.
    void Type(std::string_view text);
    void Shot(const std::filesystem::path& file);

    DesktopHost& Host() { return m_pHost; }

    /// Runs after each frame, for a test that watches every one.
    Action afterStep;

private:
    /// None in real time.
    std::shared_ptr<ManualClock> m_pClock;
    FramePacer m_pPacer;
    DesktopHost m_pHost;
    Gestures m_pFinger{{this, &Playtest::Step}};
    std::unique_ptr<Renderer> m_pRenderer;
};

} // namespace qv
