/*
 * Lends out hints and their scene objects and takes them back, with kKinds as the table that joins
 * each hint type to its class, template and limit. CommonHintInstancePool fetches a hint from the
 * pool of its class and owns it in m_pInUse until ReleaseHint. CommonHintTemplatePool has a pool
 * of scene objects for each type, built on first use and disposed of by Clear. Creating from
 * either starts with FindKind, which gives null for a type that the table lacks.
 */
#include "ui/hints/CommonHintPools.h"

#include "data/resources/ResHelper.h"
#include "ui/hints/AnimationHints.h"
#include "ui/hints/CommonHintAnimHandle.h"
#include "ui/hints/DialogHint.h"
#include "ui/hints/TipsHint.h"
#include "ui/panels/PanelManager.h"

namespace qv {
namespace {

constexpr int kKeptHints = 10;

/// A kind of hint: its template, how many free objects are kept, and the pool of its class.
struct Kind {
    CommonHintType type;
    std::string_view templateName;
    int keptObjects;
    void (*initialize)(int kept);
    void (*clear)();
    std::shared_ptr<CommonHint> (*fetch)();
    void (*put)(const std::shared_ptr<CommonHint>&);
};

// The lambdas capture nothing, so they become plain function pointers and the whole table can be
// constexpr.
template <class T>
constexpr Kind KindOf(CommonHintType type, std::string_view templateName, int keptObjects) {
    return {type,
            templateName,
            keptObjects,
            &Pool<T>::Initialize,
            &Pool<T>::Clear,
            []() -> std::shared_ptr<CommonHint> { return Pool<T>::Fetch(); },
            [](const std::shared_ptr<CommonHint>& hint) { Pool<T>::Put(std::dynamic_pointer_cast<T>(hint)); }};
}

// ANIMATION and MULTIANIMATION share the "reward" template but not a pool, so each keeps its own
// number of free objects.
constexpr Kind kKinds[] = {
    KindOf<TipsHint>(CommonHintType::TIPS, "Tips", 10),
    KindOf<AnimationHint>(CommonHintType::ANIMATION, "reward", 10),
    KindOf<MultiAnimationHint>(CommonHintType::MULTIANIMATION, "reward", 30),
    KindOf<DialogHint>(CommonHintType::DIALOG, "Dialog", 10),
    KindOf<FloatingTextHint>(CommonHintType::FLOATINGTEXT, "floatingtext", 10),
};

const Kind* FindKind(CommonHintType type) {
    const Kind* kind = std::ranges::find(kKinds, type, &Kind::type);
    return kind == std::end(kKinds) ? nullptr : kind;
}

} // namespace

void CommonHintInstancePool::Initialize() {
    for (const Kind& kind : kKinds)
        kind.initialize(kKeptHints);
}

void CommonHintInstancePool::Clear() {
    for (const Kind& kind : kKinds)
        kind.clear();
}

std::shared_ptr<CommonHint> CommonHintInstancePool::CreatHint(CommonHintType type) {
    const Kind* kind = FindKind(type);
    if (!kind)
        return nullptr;
    std::shared_ptr<CommonHint> hint = Instance().m_pInUse.emplace_back(kind->fetch());
    hint->CanStepTweenWait = false;
    return hint;
}

void CommonHintInstancePool::ReleaseHint(CommonHintType type, CommonHint& hint) {
    auto& inUse = Instance().m_pInUse;
    const auto found = std::ranges::find_if(inUse, [&hint](const auto& each) { return each.get() == &hint; });
    const Kind* kind = FindKind(type);
    if (!kind || found == inUse.end())
        return;
    kind->put(*found);
    // This drops the owning pointer, so it has to follow the put; a hint that the pool did not
    // keep is destroyed here.
    inUse.erase(found);
}

Handle<SceneObject> CommonHintTemplatePool::CreatHintTemplate(CommonHintType type, Handle<SceneObject> parent) {
    const Kind* kind = FindKind(type);
    if (!kind || !parent)
        return nullptr;
    auto& pools = Instance().m_pPools;
    if (!pools.contains(type)) {
        // The template itself, where no step runs: a copy in the scene would hand on what its creation has changed.
        const auto prefab = ResHelper::LoadAsset<SceneObject>(PanelManager::TemplatePath(kind->templateName));
        // A failed load is not remembered, so the next call tries again.
        if (!prefab)
            return nullptr;
        pools.try_emplace(type, prefab, parent, false, kind->keptObjects, 0);
    }
    return pools.at(type).Create();
}

void CommonHintTemplatePool::RecycleHintTemplate(CommonHintType type, Handle<SceneObject> object,
                                                 CommonHintOverType overType) {
    if (!object)
        return;
    // Done before DoHide, so that whatever the hiding starts is not killed along with the old
    // tweens.
    Tween::KillAll(object);
    // Looks the pool up when it runs, not now: a fade may end after Clear has emptied the map, and
    // the object is then destroyed instead.
    const auto takeBack = [type, object] {
        auto& pools = Instance().m_pPools;
        if (const auto pool = pools.find(type); pool != pools.end())
            pool->second.Destroy(object);
        else
            object->Destroy();
    };
    CommonHintAnimHandle::DoHide(object, overType, {object.Get(), takeBack});
}

void CommonHintTemplatePool::Clear() {
    // The map is emptied before the first Dispose, so a lookup made meanwhile finds no pool.
    for (auto& [type, pool] : std::exchange(Instance().m_pPools, {}))
        pool.Dispose();
}

} // namespace qv
