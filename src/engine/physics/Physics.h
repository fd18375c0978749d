#pragma once

#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/physics/Collider.h"

#include <cstdint>
#include <optional>

namespace qv {

/// For a component that wants to hear of contacts. It must be enabled, and on the object of a collider or of that
/// collider's `KinematicBody`.
class IContactListener {
public:
    virtual ~IContactListener() = default;

    /// Once for each touch, in the frame in which it begins.
    virtual void OnContactEnter(Collider& other) = 0;
};

/// What a cast met first.
struct CastHit {
    Handle<Collider> collider;
    /// In the world, on the collider's edge; the origin, for a cast that starts in touch with it.
    Vec2 point;
    Vec2 normal;
    /// How far the circle's centre had gone.
    float distance = 0;
};

/// Casts and contacts among the enabled colliders, always where their objects are at that moment. Two colliders make
/// a contact when at least one has a `KinematicBody`, they do not share it, and neither's sleeps.
class Physics {
public:
    static constexpr uint32_t kAllLayers = ~0u;

    /// The mask of one layer, given its id from `Scene::LayerId`.
    static constexpr uint32_t MaskOf(int layer) { return 1u << (layer & 31); }

    static std::optional<CastHit> CircleCast(Vec2 origin, float radius, Vec2 direction, float maxDistance,
                                             uint32_t layerMask = kAllLayers);

    /// Finds the frame's new contacts and tells both sides.
    static void Step();

private:
    friend class Collider;

    static void Add(Collider& collider);
    static void Remove(Collider& collider);
};

} // namespace qv
