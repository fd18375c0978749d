/*
 * Serves sprites and skeletons from maps, loading them through `ResHelper` on a miss, and hands
 * them to widgets.
 */
#include "data/resources/IconManager.h"

#include "core/text/Format.h"
#include "data/resources/ResHelper.h"
#include "engine/canvas/Image.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace qv {

void IconManager::LoadIcon(Handle<Image> image, std::string_view spriteName) {
    const auto kept = spriteDic.find(spriteName);
    const Asset<Sprite> sprite = kept == spriteDic.end() ? ResHelper::LoadAsset<Sprite>(spriteName) : kept->second;
    if (!sprite || !image)
        return;
    // A sprite that failed to load is not kept, so the next call tries again.
    if (kept == spriteDic.end())
        spriteDic.emplace(spriteName, sprite);
    image->Object().SetActive(true);
    image->SetOverrideSprite(sprite);
}

void IconManager::LoadSkeleton(int skeletonId, Handle<SkeletonGraphic> graphic) {
    const auto [entry, isNew] = skeleton_Asset_Dic.try_emplace(skeletonId);
    Asset<SkeletonData>& data = entry->second;
    // Id 7 loads `skeleton/cat/7/7_SkeletonData`. `data` refers to the map's entry, so even a null
    // result is kept and not tried again.
    if (isNew)
        data = ResHelper::LoadAsset<SkeletonData>(Format("skeleton/cat/{0}/{1}_SkeletonData", skeletonId, skeletonId));
    if (!data || !graphic)
        return;
    graphic->SetData(data);
    graphic->Initialize();
}

} // namespace qv
