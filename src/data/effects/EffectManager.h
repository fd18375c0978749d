#pragma once

#include "core/host/ComponentSingleton.h"
#include "data/effects/EffectTarget.h"

#include <map>

namespace qv {

class EffectCreator;

/// Plays effects by name, from pools. It keeps the creators of the last few names that plays brought in; preloaded
/// ones stay until `Clear`.
class EffectManager final : public ComponentSingleton<EffectManager> {
public:
    /// The first play of a name shows a frame later, once its template has loaded. `target` may be null; the instance
    /// is reported through its `OnPlayEvent`. `recycleTime` is seconds.
    void PlayEffect(const std::string& name, std::shared_ptr<const EffectTarget> target, EffectRecycleStrategy strategy,
                    float recycleTime);
    void PreLoadEffect(const std::string& name, int poolSize);
    /// Returns a played instance now. One that is gone or was returned already is left alone.
    void DestroyEffect(Handle<EffectObject> effect);
    /// Drops every creator. Instances that are out live on, and are destroyed when they return.
    void Clear();
    /// For the creators made from now on.
    void SetCacheSize(int cacheSize, int cacheObjectSize);

private:
    void OnDestroy() override;
    std::shared_ptr<EffectCreator> CreatorFor(const std::string& name);
    void EvictOldest();
    void Renumber();

    int m_nCacheSize = 10;
    int m_nCacheObjectSize = 1;
    uint32_t m_nSortId = 1;
    std::map<std::string, std::shared_ptr<EffectCreator>> m_pCreators;
    /// The names that may be evicted, by their order of creation.
    std::map<uint32_t, std::string> m_pCacheOrder;
};

} // namespace qv
