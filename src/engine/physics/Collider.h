#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace qv {

class CollisionShape;

/// A shape that casts hit and other shapes touch, while it is enabled. It is given in its object's space, follows the
/// object's turns, scale and mirroring, and lies on the object's layer.
class Collider : public Component {
public:
    static void Fields(auto&& field) {
        field("offset", &Collider::m_vOffset);
        field("trigger", &Collider::m_bTrigger);
    }

    Collider();
    ~Collider() override;

    Vec2 Offset() const { return m_vOffset; }
    void SetOffset(Vec2 offset) { m_vOffset = offset; }

    /// Marks a shape that is meant to be passed through; its contacts are like any other's.
    bool IsTrigger() const { return m_bTrigger; }
    void SetTrigger(bool trigger) { m_bTrigger = trigger; }

    /// The shape where the object now is.
    const CollisionShape& Shape();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLayout() override { Reshape(); }

    virtual void Describe(CollisionShape& shape) const = 0;
    /// Has `Describe` called again before the next use.
    void Reshape() { m_bDescribed = false; }
    /// The bounds of the object's sprite renderer, or else its rectangle.
    Rect ObjectBounds() const;

private:
    Vec2 m_vOffset;
    std::unique_ptr<CollisionShape> m_pShape;
    bool m_bDescribed = false;
    bool m_bTrigger = false;
};

/// A circle. It stays round under an uneven scale, of which the larger axis counts.
class CircleCollider final : public Collider {
public:
    static void Fields(auto&& field) {
        Collider::Fields(field);
        field("radius", &CircleCollider::m_fRadius);
    }

    float Radius() const { return m_fRadius; }
    void SetRadius(float radius);

private:
    void Describe(CollisionShape& shape) const override;

    float m_fRadius = 50;
};

/// A rectangle around the pivot; without a size, the object's sprite or rectangle.
class BoxCollider final : public Collider {
public:
    static void Fields(auto&& field) {
        Collider::Fields(field);
        field("size", &BoxCollider::m_vSize);
    }

    Vec2 Size() const { return m_vSize; }
    void SetSize(Vec2 size);

private:
    void Describe(CollisionShape& shape) const override;

    Vec2 m_vSize;
};

/// The convex outline around some points; without points, the object's sprite or rectangle.
class PolygonCollider final : public Collider {
public:
    static void Fields(auto&& field) {
        Collider::Fields(field);
        field("points", &PolygonCollider::m_pPoints);
    }

    const std::vector<Vec2>& Points() const { return m_pPoints; }
    void SetPoints(std::vector<Vec2> points);

private:
    void Describe(CollisionShape& shape) const override;

    std::vector<Vec2> m_pPoints;
};

} // namespace qv
