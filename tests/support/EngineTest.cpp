/*
 * Boots an engine on a manual clock, a scripted transport and temporary folders, and drives it
 * frame by frame. Game time passes only in `Step`, which the timed helpers and the finger's
 * gestures all go through.
 */
#include "support/EngineTest.h"

#include "engine/base/Files.h"
#include "engine/scene/Template.h"

namespace qv {

std::filesystem::path BuiltContentFolder() {
    // Goes up twice: a program at `build/bin/tests` finds `build/content`.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

EngineTest::EngineTest() {
    Boot();
}

EngineTest::~EngineTest() {
    // The engine ends first, so that problems logged during its shutdown count too.
    m_pEngine.reset();
    EXPECT_EQ(m_pLog.TakeProblems(), "");
}

EngineOptions EngineTest::DefaultOptions() const {
    EngineOptions options;
    options.contentFolder = m_pFolder.Path() / "content";
    options.dataFolder = m_pFolder.Path() / "data";
    options.clock = m_pClock;
    options.transport = m_pTransport;
    options.application.processorCount = 2;
    options.application.openUrl = [this](const std::string& url) { m_pOpenedUrls.push_back(url); };
    return options;
}

void EngineTest::Boot(const EngineOptions& options) {
    // Without this the new engine would be built while the old one still lives, because the
    // assignment destroys the old one last.
    m_pEngine.reset();
    m_pEngine = std::make_unique<Engine>(options);
}

void EngineTest::BootWithBuiltContent() {
    EngineOptions options = DefaultOptions();
    options.contentFolder = BuiltContentFolder();
    Boot(options);
}

void EngineTest::WriteContent(std::string_view file, std::string_view bytes) const {
    WriteFile(m_pFolder.Path() / "content" / file, bytes);
}

Handle<SceneObject> EngineTest::Spawn(std::string_view text, Handle<SceneObject> parent) {
    return Template::Parse(text)->Instantiate(parent);
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves first, so the frame already sees its new time.
        m_pClock->Advance(kFrameSeconds);
        m_pEngine->Step(kFrameSeconds);
    }
}

void EngineTest::RunFor(float seconds) {
    // Rounding keeps a float error from losing a frame: half a second is 30 frames even if the
    // division gives slightly less.
    Step(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

void EngineTest::Drag(Handle<SceneObject> object, Vec2 pixels) {
    const Vec2 from = Gestures::CenterOf(*object);
    m_pFinger.Drag(from, from + pixels);
}

bool EngineTest::StepUntil(const Delegate<bool()>& condition, float maxSeconds) {
    // The condition is tested before the first frame, so one that already holds costs no game
    // time.
    for (float seconds = 0; !condition(); seconds += kFrameSeconds) {
        if (seconds > maxSeconds)
            return false;
        Step();
    }
    return true;
}

} // namespace qv
