/*
 * Keeps a collider's collision shape in step with its settings and its object. Setters only mark
 * the form as outdated; the next call of `Shape` describes it anew, and each call places it.
 * Enabling enters the collider in the physics lists and disabling takes it out.
 */
#include "engine/physics/Collider.h"

#include "engine/canvas/SpriteRenderer.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

namespace qv {

Collider::Collider() : m_pShape(std::make_unique<CollisionShape>()) {}

Collider::~Collider() = default;

const CollisionShape& Collider::Shape() {
    if (!std::exchange(m_bDescribed, true))
        Describe(*m_pShape);
    // Placed on each call because the object may have moved. The offset goes in here, so changing
    // it needs no `Reshape`.
    m_pShape->Place(Object().LocalToWorld() * Affine{.origin = m_vOffset});
    return *m_pShape;
}

void Collider::OnEnable() {
    Reshape();
    Physics::Add(*this);
}

void Collider::OnDisable() {
    Physics::Remove(*this);
}

Rect Collider::ObjectBounds() const {
    const SpriteRenderer* renderer = Object().Peek<SpriteRenderer>();
    if (!renderer || !renderer->GetSprite())
        return Object().LocalRect();
    const Vec2 size = renderer->GetSprite()->Size();
    // Centred on the pivot: a sprite of 80 by 40 spans -40,-20 to 40,20.
    return Rect::Between(-size / 2, size / 2);
}

void CircleCollider::SetRadius(float radius) {
    m_fRadius = radius;
    Reshape();
}

void CircleCollider::Describe(CollisionShape& shape) const {
    shape.SetCircle(m_fRadius);
}

void BoxCollider::SetSize(Vec2 size) {
    m_vSize = size;
    Reshape();
}

void BoxCollider::Describe(CollisionShape& shape) const {
    // A size of exactly zero in both axes stands for "not set".
    shape.SetBox(m_vSize == Vec2{} ? ObjectBounds() : Rect::Between(-m_vSize / 2, m_vSize / 2));
}

void PolygonCollider::SetPoints(std::vector<Vec2> points) {
    m_pPoints = std::move(points);
    Reshape();
}

void PolygonCollider::Describe(CollisionShape& shape) const {
    if (m_pPoints.empty())
        shape.SetBox(ObjectBounds());
    else
        shape.SetPolygon(m_pPoints);
}

} // namespace qv
