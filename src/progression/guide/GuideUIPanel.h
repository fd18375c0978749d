#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/tween/Tween.h"
#include "ui/panels/UIAnimView.h"
#include "ui/panels/UIManifest.h"

namespace qv {

struct GuideUIPanelManifest : UIManifest {
    Control<Image> imgMask{this, "mask"};
    Control<Image> imgDialogueFixed{this, "dialogue_fixed"};
    Control<Image> imgMiner{this, "dialogue_fixed/miner"};
    Control<Text> txtFixed{this, "dialogue_fixed/txt1"};
    Control<SceneObject> traSkipFixed{this, "dialogue_fixed/skip_fixed"};
    Control<SceneObject> traDialogueLeft{this, "dialogue_left"};
    Control<Image> imgIconLeft{this, "dialogue_left/icon"};
    Control<Text> txtLeft{this, "dialogue_left/txtBG/txtleft"};
    Control<SceneObject> traSkipLeft{this, "dialogue_left/skip_left"};
    Control<SceneObject> traDialogueRight{this, "dialogue_right"};
    Control<Image> imgIconRight{this, "dialogue_right/icon1"};
    Control<Text> txtRight{this, "dialogue_right/txtBG/txtright"};
    Control<SceneObject> traSkipRight{this, "dialogue_right/skip_right"};
    Control<SceneObject> traHand{this, "hand"};
};

/// The tutorial's overlay: a dark mask, the old miner's dialog and two bubbles, and a pointing hand. Every part starts
/// hidden, and the guide's actions show and hide them. It takes each tap that nothing above it does, and fires
/// `GuideScreenClickEvent`. Positions are in the world; `show` asks for the mark that says "tap to go on".
///
/// A dialog stands whole on the screen with the picture of its speaker, however tall the screen and wherever it is
/// asked to stand: it moves the least way that brings it inside the margin that the HUD keeps.
///
/// A pop-up opens above the guide, and the player reads one screen at a time: while another screen stands above this
/// one, open or still closing, or a dialog of the common hints, the whole guide fades out and takes no taps. It comes
/// back once they have gone, and if coins are still flying then, once they have landed and the HUD has counted them
/// in, so that what the guide points at already shows them. It takes taps again once it stands whole in sight.
class GuideUIPanel final : public UIAnimView {
public:
    /// The mark comes after `interval` seconds, even if the dialog has been hidden meanwhile.
    void ShowFixedDialog(const std::string& dialog, bool show, float interval);
    void HideFixedDialog();
    /// The bubble stands at `pos`, or as near to it as the screen allows.
    void ShowLeftDialog(const std::string& dialog, Vec3 pos, bool show);
    void HideLeftDialog();
    void ShowRightDialog(const std::string& dialog, Vec3 pos, bool show);
    void HideRightDialog();
    /// The hand, with its fingertip at `pos`.
    void ShowHind(Vec3 pos);
    void HideHind();
    void ShowMask();
    void HideMask();

    GuideUIPanelManifest Manifest;

private:
    /// The seconds in which a dialog grows.
    static constexpr float m_intervaltime = 0.2f;
    /// As far as the HUD keeps its columns of buttons from the screen's sides, in canvas units.
    static constexpr float kScreenMargin = 20;

    void OnCreate() override;
    void OnLateUpdate() override;
    /// A tap anywhere on the screen.
    static void TouchScreenClick();

    /// Moves the least way that brings the dialog and its speaker inside the margin, both at their full size.
    static void KeepOnScreen(SceneObject& dialog, const Handle<Image>& speaker);
    /// From nothing to its full size.
    static void GrowIn(SceneObject& dialog);

    /// Whether a screen or a dialog stands above the guide.
    bool IsCovered() const;

    /// Seconds: the fade out of sight and back, the longest wait for coins to land once nothing stands above the
    /// guide, and the wait after the last one, in which the HUD counts up to the new amount.
    static constexpr float kCoverFadeSeconds = 0.2f;
    static constexpr double kLandingSeconds = 3;
    static constexpr double kCountingSeconds = 1;

    /// Whether the guide is out of sight. While it waits for coins, it comes back at `m_dLatestReturn` at the latest,
    /// and not before `m_dCountedAt`.
    bool m_bHidden = false;
    double m_dLatestReturn = 0;
    double m_dCountedAt = 0;
    /// Its own, beside the one that the showing uses to hold taps back.
    Handle<CanvasGroup> m_pCover;
    Tween m_pCoverFade;
};

} // namespace qv
