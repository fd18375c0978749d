#pragma once

#include "data/effects/EffectObject.h"
#include "engine/base/Math.h"

namespace qv {

/// Says where a played effect goes. This one leaves it where it is.
class EffectTarget {
public:
    virtual ~EffectTarget() = default;

    /// Places the effect, or returns it to its pool when it has no place, and then reports.
    void PlayEffect(Handle<EffectObject> effect) const;

    /// Gets the placed effect; none when it was refused or could not be made.
    Delegate<void(Handle<EffectObject>)> OnPlayEvent;

protected:
    /// False refuses the effect.
    virtual bool Place(SceneObject& /*effect*/) const { return true; }
};

/// At a local position.
class PositionEffectTarget final : public EffectTarget {
public:
    Vec3 Position;

private:
    bool Place(SceneObject& effect) const override;
};

/// Under an object; refused when that is gone.
class TransformEffectTarget final : public EffectTarget {
public:
    Handle<SceneObject> Root;
    Vec3 Position;

private:
    bool Place(SceneObject& effect) const override;
};

/// Under an open screen and just above it; refused when the screen is not open.
class UIEffectTarget final : public EffectTarget {
public:
    std::string UiName;
    Vec3 Position;
    Vec3 Scale = Vec3::All(1);
    bool UseScale = true;

private:
    bool Place(SceneObject& effect) const override;
};

/// At a world position, with a sorting order.
class UIPositionEffectTarget final : public EffectTarget {
public:
    int LayerOrder = 0;
    Vec3 Position;

private:
    bool Place(SceneObject& effect) const override;
};

/// Under an object, or at the scene's root without one, with a sorting order.
class UITransformEffectTarget final : public EffectTarget {
public:
    int LayerOrder = 0;
    Handle<SceneObject> Root;
    Vec3 Position;
    Vec3 Scale = Vec3::All(1);
    bool UseScale = true;

private:
    bool Place(SceneObject& effect) const override;
};

} // namespace qv
