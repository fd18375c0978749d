/*
 * Answers circle casts and reports new contacts among the enabled colliders, which all sit in one
 * shared list. Each step places the shapes, tests the pairs and compares them with those of the
 * step before; only then are listeners told of the pairs that are new. Because the telling is
 * separate from the search, a listener may enable, disable or destroy colliders without upsetting
 * the pair loop.
 */
#include "engine/physics/Physics.h"

#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/KinematicBody.h"
#include "engine/scene/SceneObject.h"

namespace qv {

namespace {

/// Keeps an endless cast finite.
constexpr float kFarthestCast = 1e6f;

// Holds handles, as a listener may destroy a collider while its contact still waits to be told.
struct Contact {
    Handle<Collider> first;
    Handle<Collider> second;

    // Compares in order, which suffices: the earlier enabled collider is always `first`, and one
    // that is enabled again has had its old contacts removed.
    bool operator==(const Contact&) const = default;
};

/// The lists are kept between frames for their memory.
struct World {
    /// In the order of their enabling, which makes the order of contacts repeatable.
    std::vector<Collider*> colliders;
    // Runs parallel to `colliders` during a search: the same index means the same collider.
    std::vector<const CollisionShape*> shapes;
    std::vector<Contact> touching;
    std::vector<Contact> touchedBefore;
    std::vector<Contact> entered;
};

Handle<KinematicBody> BodyOf(const Collider& collider) {
    return collider.Object().GetInParents<KinematicBody>();
}

bool MakeContact(const Collider& first, const Collider& second) {
    const Handle<KinematicBody> a = BodyOf(first);
    const Handle<KinematicBody> b = BodyOf(second);
    // Two colliders without a body also count as equal here, so fixed objects make no contacts
    // with each other.
    return a != b && (!a || a->IsAwake()) && (!b || b->IsAwake());
}

void FindContacts(World& world) {
    world.shapes.clear();
    for (Collider* collider : world.colliders)
        world.shapes.push_back(&collider->Shape());

    // A level has some dozens of colliders, so trying every pair beats keeping an index.
    world.touching.swap(world.touchedBefore);
    // After the swap this holds the list from two steps ago; clearing it keeps its memory.
    world.touching.clear();
    world.entered.clear();
    const std::span<const CollisionShape* const> shapes = world.shapes;
    for (size_t i = 0; i < shapes.size(); ++i) {
        for (size_t k = i + 1; k < shapes.size(); ++k) {
            // The shape test comes first, so the walk up the parents is made only for pairs that
            // touch. A pair with a sleeping body is not recorded, and so counts as new after
            // waking.
            if (!shapes[i]->Touches(*shapes[k]) || !MakeContact(*world.colliders[i], *world.colliders[k]))
                continue;
            const Contact& contact = world.touching.emplace_back(Contact{world.colliders[i], world.colliders[k]});
            // A pair that touches in steps 5, 6 and 7 is entered in step 5 alone.
            if (std::ranges::count(world.touchedBefore, contact) == 0)
                world.entered.push_back(contact);
        }
    }
}

void TellListeners(const SceneObject& object, Collider& other) {
    // Walk by index: a listener may add or destroy components.
    for (size_t i = 0; i < object.Components().size() && other.IsAlive(); ++i) {
        Component& component = *object.Components()[i];
        auto* listener = dynamic_cast<IContactListener*>(&component);
        if (listener && component.IsAlive() && component.Enabled())
            Guarded([&] { listener->OnContactEnter(other); });
    }
}

void Tell(const Collider& collider, Collider& other) {
    const Handle<KinematicBody> body = BodyOf(collider);
    TellListeners(collider.Object(), other);
    // With the body on the collider's own object, its listeners have already been told. The handle
    // is tested after the first round, which may have destroyed the body.
    if (body && &body->Object() != &collider.Object())
        TellListeners(body->Object(), other);
}

bool IsInPlay(const Handle<Collider>& collider) {
    return collider && collider->IsActiveAndEnabled();
}

} // namespace

std::optional<CastHit> Physics::CircleCast(Vec2 origin, float radius, Vec2 direction, float maxDistance,
                                           uint32_t layerMask) {
    // A negative distance becomes 0, which tests the circle at the origin only.
    const float reach = std::clamp(maxDistance, 0.f, kFarthestCast);
    const Vec2 end = origin + direction.Normalized() * reach;
    std::optional<CastHit> nearest;
    for (Collider* collider : Static<World>().colliders) {
        if ((layerMask & MaskOf(collider->Object().Layer())) == 0)
            continue;
        const auto hit = collider->Shape().CastCircle(origin, end, radius);
        // Strictly nearer, so at equal distance the collider enabled first is kept.
        if (hit && (!nearest || hit->share * reach < nearest->distance))
            nearest = CastHit{collider, hit->point, hit->normal, hit->share * reach};
    }
    return nearest;
}

void Physics::Step() {
    World& world = Static<World>();
    FindContacts(world);
    for (const auto& [first, second] : world.entered) {
        // An earlier contact of this frame may have taken one of the two out of play.
        if (!IsInPlay(first) || !IsInPlay(second))
            continue;
        Tell(*first, *second);
        // Here being alive is enough: if the first listener merely disabled one of the two, the
        // other side still hears of the touch.
        if (first && second)
            Tell(*second, *first);
    }
}

void Physics::Add(Collider& collider) {
    // A bare pointer, valid only because disabling the collider removes it again.
    Static<World>().colliders.push_back(&collider);
}

void Physics::Remove(Collider& collider) {
    World& world = Static<World>();
    std::erase(world.colliders, &collider);
    // Forgets its contacts, so a collider that is enabled again while overlapping makes a new one.
    std::erase_if(world.touching, [&](const Contact& contact) {
        return contact.first.Get() == &collider || contact.second.Get() == &collider;
    });
}

} // namespace qv
