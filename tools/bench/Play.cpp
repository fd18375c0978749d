/*
 * Steps a busy level frame by frame to count allocations and time the logic, and draws it now and
 * then to find the highest batch count. The last scene is then drawn repeatedly for a median time,
 * which is divided by the time for one screen-sized picture, so that the limit depends less on the
 * machine's speed. One renderer serves both scenes, and the game is quit before the picture's
 * engine is made.
 */
#include "bench/Allocations.h"
#include "bench/Measurements.h"
#include "engine/Engine.h"
#include "engine/base/Screen.h"
#include "engine/canvas/Image.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "playtest/Playthrough.h"

#include <fmt/format.h>

namespace qv {
namespace {

constexpr int kBusyLevel = 1078;
// With a tap every 240 frames, 1800 frames hold eight taps, at frames 0, 240 and so on up to 1680.
constexpr int kFrames = 1800;
constexpr int kFramesPerThrow = 240;
constexpr int kDrawnFrames = 40;
constexpr PixelSize kPhoneScreen{1080, 1920};

/// The median of that many draws of the engine's scene as it stands.
double DrawSeconds(Renderer& renderer) {
    renderer.Draw(); // The textures go to the device first.
    std::vector<double> seconds;
    seconds.reserve(kDrawnFrames);
    for (int i = 0; i < kDrawnFrames; ++i)
        seconds.push_back(MeasureSeconds({&renderer, &Renderer::Draw}));
    return Percentile(seconds, 0.5);
}

/// What the screen's pixels cost alone: one picture over all of them, which shows through.
double QuadSeconds(Renderer& renderer) {
    EngineOptions options;
    options.screenWidth = kPhoneScreen.width;
    options.screenHeight = kPhoneScreen.height;
    const Engine engine(options);
    const Handle<SceneObject> root = Template::Parse(fmt::format("node root\n    Camera\n    node quad size={},{}\n"
                                                                 "        Image",
                                                                 kPhoneScreen.width, kPhoneScreen.height))
                                         ->Instantiate(nullptr);
    // An alpha of 128 out of 255 makes the picture blend with what is behind it, instead of just
    // replacing it.
    root->Find("quad")->Get<Image>()->SetSprite(
        Sprite::FromPicture(Picture(kPhoneScreen.width, kPhoneScreen.height, Pixel{200, 150, 60, 128})));
    // Two opposite corners stand for the whole screen. The picture's red is 200, so a corner with
    // no red was not covered.
    const Picture shot = renderer.Capture();
    if (shot.At(0, 0).r == 0 || shot.At(shot.Width() - 1, shot.Height() - 1).r == 0)
        throw std::runtime_error("the picture does not cover the screen");
    return DrawSeconds(renderer);
}

Figures Measure(Playthrough& player, Renderer& renderer) {
    player.EnterLevel(kBusyLevel);
    player.Play("run 3");
    Playtest& game = player.Game();
    const Action frame = [&game] { game.Host().Step(Playtest::kFrameSeconds); };

    // Allocations are counted in a loop of their own, which keeps the cost of counting out of the
    // times below. The median has to be 0, so at least 120 of the 240 frames must allocate
    // nothing.
    std::vector<double> allocations;
    allocations.reserve(kFramesPerThrow);
    for (int i = 0; i < kFramesPerThrow; ++i)
        allocations.push_back(static_cast<double>(CountAllocations(frame)));

    int batches = 0;
    std::vector<double> milliseconds;
    for (int i = 0; i < kFrames; ++i) {
        if (i % kFramesPerThrow == 0)
            game.Tap(Camera::MainView().WorldToScreen({0, -200}));
        // Waiting for replies stays outside the timed call, as do the tap and the draw.
        Web::WaitForReplies();
        milliseconds.push_back(MeasureSeconds(frame) * 1000);
        if (i % 60 == 0) {
            renderer.Draw();
            batches = std::max(batches, renderer.Statistics().batches);
        }
    }
    // The comparison with the picture holds only when both are drawn at the same size.
    if (Screen::Width() != kPhoneScreen.width || Screen::Height() != kPhoneScreen.height)
        throw std::logic_error("the level is not on a phone's screen");

    // The drawing time has to stay last, because MeasurePlay takes it with back().
    return {
        {"logic_p99_ms", Percentile(milliseconds, 0.99), 0.5},
        {"allocations_per_frame", Percentile(allocations, 0.5), 0},
        {"draw_batches", static_cast<double>(batches), 30},
        {"texture_mib", static_cast<double>(renderer.Statistics().textureBytes) / (1 << 20), 64},
        {"frame_draw_ms", DrawSeconds(renderer) * 1000},
    };
}

} // namespace

Figures MeasurePlay() {
    const auto folder = EmptyFolder("play");
    Playthrough player(folder);
    player.options.size = kPhoneScreen;
    Renderer renderer;
    Figures figures = Measure(player, renderer);
    player.Quit();
    std::filesystem::remove_all(folder);

    const double frame = figures.back().value / 1000;
    const double quad = QuadSeconds(renderer);
    figures.push_back({"quad_draw_ms", quad * 1000});
    // A frame of 6 ms against a picture of 2 ms gives 3, which still passes.
    figures.push_back({"frame_to_quad", frame / quad, 3});
    return figures;
}

} // namespace qv
