#pragma once

#include "core/host/ComponentSingleton.h"
#include "engine/base/Math.h"

#include <map>

namespace qv {

/// One instance that `EffectUtil` has made.
struct EffectObjec {
    Handle<SceneObject> sceneObject;
    bool active = false;
    float endtime = 0; ///< Game time, in seconds.

    /// Draws it just above `order`.
    void SetEffectSortOrder(int order) const;
    void Dispose() const;
};

/// Plays simple timed effects at once, without targets, and reuses them without limit.
class EffectUtil final : public ComponentSingleton<EffectUtil> {
public:
    /// None when there is no such template.
    std::shared_ptr<EffectObjec> PlayEffect(const std::string& name, Vec3 worldPosition, float duration);
    void RecycleEffectobj(EffectObjec& effect);

private:
    void OnFrame() override;
    void OnDestroy() override;
    std::shared_ptr<EffectObjec> TakeFree(const std::string& name);

    std::map<std::string, std::vector<std::shared_ptr<EffectObjec>>> effectDic;
};

} // namespace qv
