/*
 * Draws test ads over the game: two strips that can be placed and hidden, and a full-screen ad
 * with a progress bar. Showing a strip makes its object active; from then on the late frame fades
 * it in, or out while its card covers a button that a tap could reach. A faded strip stays active,
 * so it is checked further and comes back once the button is gone.
 */
#include "desktop/standins/TestAdScreen.h"

#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Pressable.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace qv {
namespace {

constexpr float kFadeSeconds = 0.15f;
constexpr float kCheckSeconds = 0.25f;
/// Anything taller that takes taps is a backdrop or the play field.
constexpr float kTallestButton = 960;

// Tries one point, the centre of the overlap: for a button from x 0 to 100 and an area from 60 to
// 200, that is x 80. A button hidden there under something else that takes the tap does not count.
bool IsReachedIn(SceneObject& button, const Rect& area) {
    const Rect bounds = button.WorldBounds();
    const Rect overlap = bounds.Intersection(area);
    if (overlap.IsEmpty() || bounds.height > kTallestButton)
        return false;
    const std::vector<Handle<SceneObject>> hits =
        PointerDispatcher::RaycastAll(Screen::WorldToScreen(overlap.Center()));
    return !hits.empty() && PointerDispatcher::ClickReceiverOf(hits.front()).Get() == &button;
}

bool HasButtonIn(const Rect& area) {
    return std::ranges::any_of(Scene::Roots(), [&area](const std::unique_ptr<SceneObject>& root) {
        return std::ranges::any_of(root->GetAllInChildren<Pressable>(), [&area](const Handle<Pressable>& button) {
            return IsReachedIn(button->Object(), area);
        });
    });
}

} // namespace

Handle<TestAdScreen> TestAdScreen::Create() {
    const Handle<SceneObject> root = Resources::Require<Template>("standins/test_ads")->Instantiate();
    // The object outlives scene changes, so the ads do not vanish with the scene that was open.
    root->MakePersistent();
    return root->Add<TestAdScreen>();
}

void TestAdScreen::OnCreate() {
    StripOf(EStrip::Banner).object = Object().Find("Banner");
    StripOf(EStrip::Native).object = Object().Find("Native");
    m_pFullScreen = Object().Find("FullScreen");
}

void TestAdScreen::ShowStrip(EStrip which, const Rect& area) {
    Strip& strip = StripOf(which);
    // A hidden strip starts from clear and fades in. One already on show keeps its alpha, so
    // moving it does not make it blink.
    if (!strip.object->ActiveSelf())
        strip.object->Get<CanvasGroup>()->SetAlpha(0);
    strip.object->SetAnchoredPosition(area.Min());
    strip.object->SetSize(area.Size());
    strip.object->SetActive(true);
    // Makes the next late frame check the new place at once, before it changes the alpha.
    strip.secondsToCheck = 0;
}

void TestAdScreen::HideStrip(EStrip which) {
    StripOf(which).object->SetActive(false);
}

void TestAdScreen::OnLateFrame() {
    // Unscaled, so fades and checks go on while the game's time is slowed or stopped.
    const float seconds = Time::UnscaledDeltaTime();
    for (Strip& strip : m_pStrips) {
        if (!strip.object->ActiveSelf())
            continue;
        strip.secondsToCheck -= seconds;
        if (strip.secondsToCheck <= 0) {
            // The check searches the whole scene, so it runs about four times a second and its
            // result is reused in between.
            strip.secondsToCheck = kCheckSeconds;
            strip.coversButton = HasButtonIn(strip.object->Find("Card")->WorldBounds());
        }
        CanvasGroup& group = *strip.object->Get<CanvasGroup>();
        // A full fade takes 0.15 seconds: a frame of 0.03 moves the alpha by 0.2, so five frames
        // do it. The clamp stops it at either end.
        group.SetAlpha(Clamp01(group.Alpha() + (strip.coversButton ? -seconds : seconds) / kFadeSeconds));
    }
}

void TestAdScreen::ShowFullScreen(std::string_view title, std::string_view icon) {
    Bind<Text>(*m_pFullScreen, "Title")->SetText(title);
    Bind<Image>(*m_pFullScreen, "Picture/Icon")->SetSprite(Resources::Require<Sprite>(icon));
    m_pFullScreen->SetActive(true);
}

void TestAdScreen::SetProgress(float share) {
    Bind<Slider>(*m_pFullScreen, "Progress")->SetValue(share);
}

void TestAdScreen::HideFullScreen() {
    m_pFullScreen->SetActive(false);
}

} // namespace qv
