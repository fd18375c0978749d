#pragma once

#include "engine/scene/SceneObject.h"
#include "ui/widgets/Badge.h"

namespace qv {

/// The HUD's red dots: one for each feature, shown while that has something to collect.
class MainRedNotify final : public Component {
public:
    static void Fields(auto&& field) {
        field("Hookbadge", &MainRedNotify::Hookbadge);
        field("Taskbadge", &MainRedNotify::Taskbadge);
        field("Lotterybadge", &MainRedNotify::Lotterybadge);
        field("SuperMinerbadge", &MainRedNotify::SuperMinerbadge);
        field("redpackNotify", &MainRedNotify::redpackNotify);
        field("goldNotify", &MainRedNotify::goldNotify);
    }

private:
    Handle<Badge> Hookbadge;
    Handle<Badge> Taskbadge;
    Handle<Badge> Lotterybadge;
    Handle<Badge> SuperMinerbadge;
    Handle<SceneObject> redpackNotify;
    Handle<SceneObject> goldNotify;
};

} // namespace qv
