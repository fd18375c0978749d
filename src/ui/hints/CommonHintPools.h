#pragma once

#include "core/host/Singleton.h"
#include "core/pools/Pool.h"
#include "core/pools/SceneObjectPools.h"
#include "ui/hints/CommonHint.h"

#include <map>

namespace qv {

/// The records of the hints.
class CommonHintInfoPool {
public:
    static void Initialize() { Pool<CommonHintInfo>::Initialize(kKept); }
    static std::shared_ptr<CommonHintInfo> Creat() { return Pool<CommonHintInfo>::Fetch(); }
    static void Release(std::shared_ptr<CommonHintInfo> info) { Pool<CommonHintInfo>::Put(std::move(info)); }
    static void Clear() { Pool<CommonHintInfo>::Clear(); }

private:
    static constexpr int kKept = 10;
};

/// The hints of every kind. It also owns those that are out.
class CommonHintInstancePool : public Singleton<CommonHintInstancePool> {
public:
    static void Initialize();
    /// Drops the free hints.
    static void Clear();
    /// Null for a kind outside the enumeration.
    static std::shared_ptr<CommonHint> CreatHint(CommonHintType type);
    static void ReleaseHint(CommonHintType type, CommonHint& hint);
    /// Oldest first.
    static std::vector<std::shared_ptr<CommonHint>> HintsInUse() { return Instance().m_pInUse; }

private:
    std::vector<std::shared_ptr<CommonHint>> m_pInUse;
};

/// The scene objects of the hints: one pool for each kind, which lasts as long as the scene.
class CommonHintTemplatePool : public Singleton<CommonHintTemplatePool> {
public:
    /// An active object; none without a `parent`, without a template, or for a kind outside the enumeration. The first
    /// caller's `parent` holds every object of the kind.
    static Handle<SceneObject> CreatHintTemplate(CommonHintType type, Handle<SceneObject> parent);
    /// Kills the object's tweens, and takes it back once it has left in that way.
    static void RecycleHintTemplate(CommonHintType type, Handle<SceneObject> object, CommonHintOverType overType);
    static void Clear();

private:
    std::map<CommonHintType, SceneObjectPools> m_pPools;
};

} // namespace qv
