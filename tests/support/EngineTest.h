#pragma once

#include "engine/Engine.h"
#include "engine/base/Delegate.h"
#include "engine/input/Gestures.h"
#include "engine/scene/SceneObject.h"
#include "support/FakeTransport.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace qv {

/// The content that the build made, beside the folder of the programs.
std::filesystem::path BuiltContentFolder();

/// A running engine on a manual clock. Its content folder starts empty; `Boot` starts it again with other options.
/// Its data folder lasts from one boot to the next. Requests go to `m_pTransport`, and links are only recorded.
/// A test fails when it ends with an error or warning in the log that it has not taken.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrameSeconds = 1.f / 60;

    EngineTest();
    ~EngineTest() override;

    EngineOptions DefaultOptions() const;
    /// Ends the running engine, resetting every static, and starts a new one.
    void Boot(const EngineOptions& options);
    void Boot() { Boot(DefaultOptions()); }
    /// Boots on the game's real content.
    void BootWithBuiltContent();

    void WriteContent(std::string_view file, std::string_view bytes) const;
    /// Clones a template given as text.
    static Handle<SceneObject> Spawn(std::string_view text, Handle<SceneObject> parent = nullptr);

    void Step(int frames = 1);
    void RunFor(float seconds);
    /// Steps until the condition holds; false when it does not within that much game time.
    [[nodiscard]] bool StepUntil(const Delegate<bool()>& condition, float maxSeconds = 10);

    /// A real press and release on the object's centre, whatever lies on top of it; two frames.
    void Tap(Handle<SceneObject> object) { m_pFinger.Tap(Gestures::CenterOf(*object)); }
    /// A real drag from the object's centre by that many pixels, which rests before it lets go.
    void Drag(Handle<SceneObject> object, Vec2 pixels);

    Gestures m_pFinger{[this] { Step(); }};
    LogCapture m_pLog;
    TempFolder m_pFolder;
    std::shared_ptr<ManualClock> m_pClock = std::make_shared<ManualClock>();
    std::shared_ptr<FakeTransport> m_pTransport = std::make_shared<FakeTransport>();
    mutable std::vector<std::string> m_pOpenedUrls;
    std::unique_ptr<Engine> m_pEngine;
};

} // namespace qv
