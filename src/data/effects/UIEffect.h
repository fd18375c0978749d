#pragma once

#include "engine/canvas/Image.h"
#include "engine/scene/SceneObject.h"

namespace qv {

/// Lays an effect between a screen and one of its images.
class UIEffect final : public Component {
public:
    static void Fields(auto&& field) {
        field("uiname", &UIEffect::uiname);
        field("targetimg", &UIEffect::targetimg);
        field("particle", &UIEffect::particle);
        field("offect", &UIEffect::offect);
    }

    /// For its screen to call. Does nothing unless that is open.
    void Init();

private:
    std::string uiname;
    Handle<Image> targetimg;
    Handle<SceneObject> particle; ///< The effect's root.
    Vec3 offect;                  ///< From the image to the effect.
};

} // namespace qv
