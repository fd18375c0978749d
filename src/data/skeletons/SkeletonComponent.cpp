#include "data/skeletons/SkeletonComponent.h"

#include "data/resources/ResHelper.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace qv {

// The graphic is looked up at each call, so that an object that has never been active can be set up too.
Handle<TrackEntry> SkeletonComponent::PlaySkeletonAnim(std::string_view animation, bool loop, int trackIndex) const {
    SkeletonGraphic* graphic = Object().Peek<SkeletonGraphic>();
    return graphic ? graphic->GetSkeleton().Play(trackIndex, animation, loop) : nullptr;
}

void SkeletonComponent::SetSkeletonSkin(std::string_view skin) const {
    if (SkeletonGraphic* graphic = Object().Peek<SkeletonGraphic>())
        graphic->GetSkeleton().SetSkin(skin);
}

void SkeletonUtil::LoadSkeletonAsset(Handle<SkeletonGraphic> graphic, std::string_view assetName) {
    if (Asset<SkeletonData> data = ResHelper::LoadAsset<SkeletonData>(assetName); data && graphic)
        graphic->SetData(std::move(data));
}

} // namespace qv
