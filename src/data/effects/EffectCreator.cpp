/*
 * Hands out instances of one effect, queueing requests while its template loads asynchronously.
 * `OnLoaded` builds the factory and then serves the queue in order. A disposal that comes too
 * early is just noted in `m_bDestory`, and `OnLoaded` carries it out after serving the queue.
 */
#include "data/effects/EffectCreator.h"

#include "core/log/Logger.h"
#include "core/text/Format.h"
#include "data/resources/ResHelper.h"

namespace qv {

std::shared_ptr<EffectCreator> EffectCreator::Make(std::string effectName, int poolSize, bool preload) {
    std::shared_ptr<EffectCreator> creator(new EffectCreator(std::move(effectName), poolSize));
    if (preload)
        creator->Load();
    return creator;
}

std::string EffectCreator::TemplatePath(std::string_view effectName) {
    return Format("{0}/{1}", EFFECT_PATH, effectName);
}

void EffectCreator::Create(Created done) {
    if (IsIdle()) {
        done(m_pFactory->Create());
        return;
    }
    // After a failed load the requests stay queued, and the next one starts the load again.
    m_pendings.push(std::move(done));
    if (!m_pFactory)
        Load();
}

void EffectCreator::Destroy(Handle<EffectObject> effect) {
    if (m_pFactory)
        m_pFactory->Destroy(effect);
    else if (effect)
        effect->Object().Destroy();
}

void EffectCreator::Dispose() {
    m_bDestory = !IsIdle();
    if (m_bDestory)
        return;
    m_pFactory->Dispose();
    m_pFactory.reset();
}

void EffectCreator::Load() {
    if (std::exchange(m_bLoadding, true))
        return;
    ResHelper::Instance()->LoadResourceAsync(
        TemplatePath(m_effectName), [self = shared_from_this()](Handle<SceneObject> root) { self->OnLoaded(root); });
}

void EffectCreator::OnLoaded(Handle<SceneObject> templateObject) {
    m_bLoadding = false;
    if (!templateObject)
        return;
    m_pFactory.emplace(templateObject, m_nCacheSize);
    // A callback may dispose the creator, which drops the factory, so each turn checks it anew.
    while (m_pFactory && !m_pendings.empty()) {
        const Created done = m_pendings.front().Take();
        // Popped before the call, so that a request made inside the last callback finds the
        // creator idle.
        m_pendings.pop();
        Logger::Guard([&] { done(m_pFactory->Create()); });
    }
    if (m_bDestory)
        Dispose();
}

} // namespace qv
