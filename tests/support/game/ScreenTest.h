#pragma once

#include "support/game/GameTest.h"

namespace qv {

/// A `GameTest` in an otherwise empty scene with the camera and the canvas, where screens open and hints show. There
/// is still no host: a test starts the modules that its screen needs with `StartHost`.
class ScreenTest : public GameTest {
protected:
    ScreenTest() { EnterScene(); }

    /// Leaves the scene, if there is one, for a new one, as the game does. Call it after a boot, too.
    void EnterScene();

    /// The active object whose path ends in `tail`, such as "Bg/CloseButton"; of several, the last in the tree.
    /// None when there is no such object.
    static Handle<SceneObject> Visible(std::string_view tail);
    /// These raise when it is not visible. The text is that of the object or of the first below it that has one.
    static std::string TextAt(std::string_view tail);
    void TapAt(std::string_view tail);

    /// Writes the screen as a PNG. A relative path goes into the folder that QUORVANE_SHOTS names, and without that
    /// variable nothing is drawn, so a test may keep such calls.
    static void Shot(const std::filesystem::path& file);

private:
    Handle<SceneObject> m_pCamera;
    Handle<SceneObject> m_pCanvas;
};

} // namespace qv
