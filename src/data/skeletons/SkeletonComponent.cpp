#include "data/skeletons/SkeletonComponent.h"

#include "data/resources/ResHelper.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace qv {

Handle<TrackEntry> SkeletonComponent::PlaySkeletonAnim(std::string_view animation, bool loop, int trackIndex) const {
    SkeletonGraphic* graphic = Skeleton();
    return graphic ? graphic->GetSkeleton().Play(trackIndex, animation, loop) : nullptr;
}

void SkeletonComponent::SetSkeletonSkin(std::string_view skin) const {
    if (SkeletonGraphic* graphic = Skeleton())
        graphic->GetSkeleton().SetSkin(skin);
}

SkeletonGraphic* SkeletonComponent::Take(Handle<SkeletonGraphic>& held) const {
    if (!held)
        held = Object().Peek<SkeletonGraphic>();
    return held.Get();
}

void SkeletonUtil::LoadSkeletonAsset(Handle<SkeletonGraphic> graphic, std::string_view assetName) {
    if (Asset<SkeletonData> data = ResHelper::LoadAsset<SkeletonData>(assetName); data && graphic)
        graphic->SetData(std::move(data));
}

} // namespace qv
