#pragma once

#include "core/pools/SceneObjectPools.h"
#include "data/effects/EffectObject.h"

#include <queue>

namespace qv {

/// The pool of one effect's instances.
class EffectFactory {
public:
    EffectFactory(Handle<SceneObject> templateObject, int poolSize)
        : m_pools(templateObject, nullptr, false, poolSize, 0) {}

    /// Active; none when the template's root has no `EffectObject`.
    Handle<EffectObject> Create() { return m_pools.Create(); }
    void Destroy(Handle<EffectObject> effect) { m_pools.Destroy(effect); }
    void Dispose() { m_pools.Dispose(); }

private:
    SceneObjectPoolsEx<EffectObject> m_pools;
};

/// Makes the instances of one effect. Requests wait, in order, until its template has loaded, and are served even if
/// the creator was disposed meanwhile: the load keeps it alive.
class EffectCreator : public std::enable_shared_from_this<EffectCreator> {
public:
    using Created = Delegate<void(Handle<EffectObject>)>;

    static constexpr std::string_view EFFECT_PATH = "effect/template";

    /// With `preload` the template starts loading now, rather than at the first request.
    static std::shared_ptr<EffectCreator> Make(std::string effectName, int poolSize, bool preload);
    static std::string TemplatePath(std::string_view effectName);

    void Create(Created done);
    void Destroy(Handle<EffectObject> effect);
    void Dispose();

private:
    EffectCreator(std::string effectName, int poolSize) : m_effectName(std::move(effectName)), m_nCacheSize(poolSize) {}

    void Load();
    void OnLoaded(Handle<SceneObject> templateObject);
    /// The template is there and no earlier request waits.
    bool IsIdle() const { return m_pFactory && m_pendings.empty(); }

    std::optional<EffectFactory> m_pFactory;
    std::string m_effectName;
    int m_nCacheSize;
    bool m_bLoadding = false;
    bool m_bDestory = false;
    std::queue<Created> m_pendings;
};

} // namespace qv
