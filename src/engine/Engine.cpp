#include "engine/Engine.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/base/Screen.h"
#include "engine/base/Statics.h"
#include "engine/base/Time.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/SpriteRenderer.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/Toggle.h"
#include "engine/input/Input.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/java/Java.h"
#include "engine/net/WebRequest.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/resources/AssetRequest.h"
#include "engine/scene/SceneGraph.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/TweenRunner.h"

namespace qv {

Engine::Engine(const EngineOptions& options) {
    ResetStatics();
    // These come first so that they end last: the final save is made while the folder is still held.
    Application::Start(options.application, options.dataFolder);
    Prefs::Open(options.dataFolder);
    if (options.clock)
        Time::SetClock(options.clock);
    Random::Shared() = Random(options.randomSeed);
    Web::SetTransport(options.transport);
    Java::SetBridge(options.javaBridge);
    Resources::SetFolder(options.contentFolder);
    Screen::SetSize(options.screenWidth, options.screenHeight);
    RegisterComponents<Camera, Canvas, CanvasScaler, CanvasGroup, Mask, Image, Text, SpriteRenderer>();
    RegisterComponents<AudioSource>();
    RegisterComponents<SkeletonGraphic, ParticleSystem>();
    RegisterComponents<CircleCollider, BoxCollider, PolygonCollider, KinematicBody>();
    RegisterComponents<Button, Toggle, ToggleGroup, Slider, ScrollRect, InputField>();
    RegisterComponents<GridLayout, LineLayout, IgnoreLayout, ContentSizeFitter>();
    if (options.audible)
        Audio::OpenDevice();
}

Engine::~Engine() {
    SceneGraph::Get().Shutdown();
    ResetStatics();
}

void Engine::Step(float seconds) {
    SceneGraph& scene = SceneGraph::Get();
    Time::BeginFrame(seconds);
    Input::BeginFrame();
    Audio::Advance(seconds);

    // What has arrived from outside: replies, loads, touches.
    Web::DeliverReplies();
    Java::DeliverMessages();
    AssetRequest::FinishAll();
    scene.FinishLoads();
    PointerDispatcher::Dispatch();

    // The game's own steps, then the motions that they started.
    scene.RunFrameSteps();
    TweenRunner::Get().Step();
    Physics::Step();

    scene.RunLateSteps();

    // The frame's end: layout, destruction, saving.
    scene.EndFrame();
    Prefs::EndFrame();
    // What the frame has sent goes on its way, and a reply that has come meanwhile is ready for the next frame.
    Web::CollectReplies();
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(m_bPaused, paused) == paused)
        return;
    Input::CancelTouches();
    Audio::SetApplicationPaused(paused);
    SceneGraph::Get().SetPaused(paused);
    if (paused)
        Prefs::Flush();
}

} // namespace qv
