/*
 * Routes each play to the creator of its name, making one when needed, and sends each return back
 * by the name of the instance's object. `m_pCreators` holds the creators in use, while
 * `m_pCacheOrder` lists just those that plays made, numbered by `m_nSortId` so that its first
 * entry is the oldest.
 */
#include "data/effects/EffectManager.h"

#include "data/effects/EffectCreator.h"

namespace qv {

void EffectManager::PlayEffect(const std::string& name, std::shared_ptr<const EffectTarget> target,
                               EffectRecycleStrategy strategy, float recycleTime) {
    CreatorFor(name)->Create([=, target = std::move(target)](Handle<EffectObject> effect) {
        if (effect) {
            effect->strategy = strategy;
            effect->recycleTime = recycleTime;
            // Comes before the target, since a target that refuses the effect returns it through
            // `DestroyEffect`, which ignores instances that are not valid yet.
            effect->Initialize();
        }
        if (target)
            target->PlayEffect(effect);
    });
}

void EffectManager::PreLoadEffect(const std::string& name, int poolSize) {
    if (!m_pCreators.contains(name))
        m_pCreators.emplace(name, EffectCreator::Make(name, poolSize, true));
}

void EffectManager::DestroyEffect(Handle<EffectObject> effect) {
    if (!effect || !effect->IsValid() || effect->EffectName().empty())
        return;
    // Once the creator has been evicted or cleared there is no pool to go to, so the object is
    // destroyed.
    if (const auto found = m_pCreators.find(effect->EffectName()); found != m_pCreators.end())
        found->second->Destroy(effect);
    else
        effect->Object().Destroy();
}

void EffectManager::Clear() {
    for (const auto& [name, creator] : std::exchange(m_pCreators, {}))
        creator->Dispose();
    m_pCacheOrder.clear();
}

void EffectManager::SetCacheSize(int cacheSize, int cacheObjectSize) {
    m_nCacheSize = cacheSize;
    m_nCacheObjectSize = cacheObjectSize;
}

void EffectManager::OnDestroy() {
    ComponentSingleton::OnDestroy();
    Clear();
}

std::shared_ptr<EffectCreator> EffectManager::CreatorFor(const std::string& name) {
    if (const auto found = m_pCreators.find(name); found != m_pCreators.end())
        return found->second;
    // With a size of 10 the eleventh name evicts the first; preloaded names do not count. Playing
    // a known name again does not renew its place.
    if (!m_pCacheOrder.empty() && std::ssize(m_pCacheOrder) >= m_nCacheSize)
        EvictOldest();
    m_pCacheOrder.emplace(m_nSortId, name);
    // Past the largest value the number wraps to 0, which would sort new names before older ones.
    if (++m_nSortId == 0)
        Renumber();
    return m_pCreators[name] = EffectCreator::Make(name, m_nCacheObjectSize, true);
}

void EffectManager::EvictOldest() {
    const auto oldest = m_pCacheOrder.extract(m_pCacheOrder.begin());
    if (const auto creator = m_pCreators.extract(oldest.mapped()))
        creator.mapped()->Dispose();
}

// Numbers the names from 1 again in the same order: three names get 1, 2 and 3, and the next one
// gets 4.
void EffectManager::Renumber() {
    m_nSortId = 1;
    for (const auto& [number, name] : std::exchange(m_pCacheOrder, {}))
        m_pCacheOrder.emplace(m_nSortId++, name);
}

} // namespace qv
