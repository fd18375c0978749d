/*
 * Turns a text argument into a world position, trying it first as a buried item's number and then
 * as the name of a scene object.
 */
#include "progression/guide/GuideUtil.h"

#include "core/text/StringUtil.h"
#include "engine/scene/Scene.h"
#include "gameplay/actors/BuriedItem.h"
#include "gameplay/level/LevelSceneManager.h"
#include "gameplay/scene/LevelScene.h"

namespace qv {

Vec3 GuideUtil::GetGuidePos(std::string_view arg) {
    // A whole number is not tried as a name as well, even when no such item is found.
    if (int buryId = 0; StringUtil::TryToInt(arg, buryId)) {
        const Handle<BuriedItem> item = FindBuried(buryId);
        return item ? item->Object().Position() : Vec3{};
    }
    const Handle<SceneObject> object = Scene::Find(arg);
    return object ? object->Position() : Vec3{};
}

Handle<BuriedItem> GuideUtil::FindBuried(int buryId) {
    const Handle<LevelScene> scene = LevelSceneManager::Instance()->Scene();
    return scene ? scene->GetBuried(buryId) : nullptr;
}

} // namespace qv
