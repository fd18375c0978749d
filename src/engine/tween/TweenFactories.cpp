// What each kind of tween reads and writes.

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenNode.h"
#include "engine/tween/TweenRunner.h"

namespace qv {

namespace {

/// A value of a target, which a tween touches only while that target lives.
template <class T>
struct Property {
    // Null marks a property that cannot be used; both delegates are then empty, so `Animate` and
    // `Follow` test this before anything calls them.
    const Tracked* target = nullptr;
    Delegate<T()> get;
    Delegate<void(T)> set;
};

// `Base` is deduced apart from `Target` because a pointer to an inherited member has the type of
// the class that declares it. `T` must come out the same from both accessors: the getter returns
// it by value and the setter takes it by value.
template <class Target, class Base, class T>
Property<T> PropertyOf(const Handle<Target>& target, T (Base::*get)() const, void (Base::*set)(T)) {
    if (!target)
        return {};
    return {target.Get(), {target.Get(), get}, {target.Get(), set}};
}

/// One coordinate of a vector; the others are left to whoever else moves them.
template <class Vector>
Property<float> Axis(const Property<Vector>& whole, float Vector::*axis) {
    // The whole vector is read again at each write, not remembered from the start, so that tweens
    // of different axes can run on one object together. With the vector now at (1, 2, 3), setting
    // x to 5 writes (5, 2, 3).
    const auto set = [whole, axis](float value) {
        Vector vector = whole.get();
        vector.*axis = value;
        whole.set(vector);
    };
    // The target is passed on even when null, which keeps these lambdas from being called with
    // empty delegates inside.
    return {whole.target, [whole, axis] { return whole.get().*axis; }, set};
}

Property<Vec3> WorldPosition(const Handle<SceneObject>& target) {
    return PropertyOf(target, &SceneObject::Position, &SceneObject::SetPosition);
}

Property<Vec3> LocalPosition(const Handle<SceneObject>& target) {
    return PropertyOf(target, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition);
}

Property<Vec2> AnchoredPosition(const Handle<SceneObject>& target) {
    return PropertyOf(target, &SceneObject::AnchoredPosition, &SceneObject::SetAnchoredPosition);
}

// Moves a value in a straight line from what it was when the motion began, which is after the
// delay and not when the tween was made.
template <class T>
class ValueNode final : public TweenNode {
public:
    // The base is initialised before the members, so `property.target` is read before `property`
    // is moved from.
    ValueNode(Property<T> property, T to, float seconds)
        : TweenNode(property.target, seconds), m_pProperty(std::move(property)), m_vTo(to) {}

private:
    void Begin() override {
        m_vFrom = m_pProperty.get();
        // `m_vTo` holds an offset until now: from 10, a relative 5 becomes 15. `ShowElapsed` calls
        // `Begin` only once, so later passes do not add the start again.
        if (settings.relative)
            m_vTo = m_vFrom + m_vTo;
    }

    void Show(int64_t, double position) override {
        const float share = Share(position);
        // At the full share the target value itself is written, so that rounding in the
        // interpolation cannot leave the value just short of it.
        m_pProperty.set(share == 1 ? m_vTo : Lerp(m_vFrom, m_vTo, share));
    }

    Property<T> m_pProperty;
    T m_vFrom{};
    T m_vTo;
};

class PathNode final : public TweenNode {
public:
    PathNode(Property<Vec3> property, EPath kind, std::vector<Vec3> points, float seconds)
        : TweenNode(property.target, seconds), m_pProperty(std::move(property)), m_eKind(kind),
          m_pPoints(std::move(points)) {
        // Counted from the member, as `points` has been moved from. Checking here ties a bad count
        // to the call that made the tween, not to a later frame.
        Path::CheckPointCount(kind, m_pPoints.size());
    }

private:
    void Begin() override {
        const Vec3 start = m_pProperty.get();
        // Each relative point counts from the start, not from the point before it: from x = 1, the
        // offsets 2 and 3 become 3 and 4.
        for (Vec3& point : m_pPoints)
            point += settings.relative ? start : Vec3{};
        // The path begins at the target's current place, so it cannot be built before the motion
        // begins.
        m_pPath = Path(m_eKind, start, m_pPoints);
    }

    void Show(int64_t, double position) override { m_pProperty.set(m_pPath.At(Share(position))); }

    Property<Vec3> m_pProperty;
    EPath m_eKind;
    std::vector<Vec3> m_pPoints;
    Path m_pPath;
};

template <class T>
Tween Animate(Property<T> property, T to, float seconds) {
    // A dead target gives an empty `Tween`, and nothing reaches the runner.
    if (!property.target)
        return {};
    // Starting shows nothing yet. The node first reads its settings for playing in the runner's
    // next step, so they can still be changed until then.
    return TweenRunner::Get().Start(std::make_shared<ValueNode<T>>(std::move(property), to, seconds));
}

Tween Follow(Property<Vec3> property, EPath kind, std::vector<Vec3> points, float seconds) {
    if (!property.target)
        return {};
    return TweenRunner::Get().Start(std::make_shared<PathNode>(std::move(property), kind, std::move(points), seconds));
}

} // namespace

Tween Tween::Move(Handle<SceneObject> target, Vec3 to, float seconds) {
    return Animate(WorldPosition(target), to, seconds);
}

// Leaves y and z alone, so it can run beside `MoveY`; beside `Move`, both would write x in each
// frame.
Tween Tween::MoveX(Handle<SceneObject> target, float to, float seconds) {
    return Animate(Axis(WorldPosition(target), &Vec3::x), to, seconds);
}

Tween Tween::MoveY(Handle<SceneObject> target, float to, float seconds) {
    return Animate(Axis(WorldPosition(target), &Vec3::y), to, seconds);
}

Tween Tween::MoveAlong(Handle<SceneObject> target, EPath kind, std::vector<Vec3> points, float seconds) {
    return Follow(WorldPosition(target), kind, std::move(points), seconds);
}

Tween Tween::LocalMove(Handle<SceneObject> target, Vec3 to, float seconds) {
    return Animate(LocalPosition(target), to, seconds);
}

Tween Tween::LocalMoveX(Handle<SceneObject> target, float to, float seconds) {
    return Animate(Axis(LocalPosition(target), &Vec3::x), to, seconds);
}

Tween Tween::LocalMoveY(Handle<SceneObject> target, float to, float seconds) {
    return Animate(Axis(LocalPosition(target), &Vec3::y), to, seconds);
}

Tween Tween::LocalMoveAlong(Handle<SceneObject> target, EPath kind, std::vector<Vec3> points, float seconds) {
    return Follow(LocalPosition(target), kind, std::move(points), seconds);
}

Tween Tween::AnchoredMove(Handle<SceneObject> target, Vec2 to, float seconds) {
    return Animate(AnchoredPosition(target), to, seconds);
}

Tween Tween::AnchoredMoveX(Handle<SceneObject> target, float to, float seconds) {
    return Animate(Axis(AnchoredPosition(target), &Vec2::x), to, seconds);
}

Tween Tween::AnchoredMoveY(Handle<SceneObject> target, float to, float seconds) {
    return Animate(Axis(AnchoredPosition(target), &Vec2::y), to, seconds);
}

Tween Tween::Scale(Handle<SceneObject> target, Vec3 to, float seconds) {
    return Animate(PropertyOf(target, &SceneObject::LocalScale, &SceneObject::SetLocalScale), to, seconds);
}

Tween Tween::Scale(Handle<SceneObject> target, float to, float seconds) {
    return Scale(target, Vec3::All(to), seconds);
}

Tween Tween::Rotate(Handle<SceneObject> target, Vec3 toDegrees, float seconds) {
    return Animate(PropertyOf(target, &SceneObject::LocalAngles, &SceneObject::SetLocalAngles), toDegrees, seconds);
}

// The angle is interpolated as a plain number and does not look for the shorter way round: from
// 350 to 10 it passes 180 at half the share.
Tween Tween::Rotate(Handle<SceneObject> target, float toDegrees, float seconds) {
    return Animate(PropertyOf(target, &SceneObject::LocalAngle, &SceneObject::SetLocalAngle), toDegrees, seconds);
}

Tween Tween::Size(Handle<SceneObject> target, Vec2 to, float seconds) {
    return Animate(PropertyOf(target, &SceneObject::SizeDelta, &SceneObject::SetSizeDelta), to, seconds);
}

// The tween holds the life of the graphic itself, so that is the object by which `KillAll` finds
// it.
Tween Tween::Fade(Handle<Graphic> target, float toAlpha, float seconds) {
    return Animate(PropertyOf(target, &Graphic::Alpha, &Graphic::SetAlpha), toAlpha, seconds);
}

Tween Tween::Fade(Handle<CanvasGroup> target, float toAlpha, float seconds) {
    return Animate(PropertyOf(target, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha), toAlpha, seconds);
}

// Writes the whole colour. Of two tints running on one graphic, the one started later wins, since
// the runner steps it last.
Tween Tween::Tint(Handle<Graphic> target, Color to, float seconds) {
    return Animate(PropertyOf(target, &Graphic::GetColor, &Graphic::SetColor), to, seconds);
}

Tween Tween::Fill(Handle<Image> target, float to, float seconds) {
    return Animate(PropertyOf(target, &Image::FillAmount, &Image::SetFillAmount), to, seconds);
}

// `target` only lends its life and is never passed to the delegates. It must still be given, as
// `Animate` starts nothing without one. `get` is called once, when the motion begins, and `set`
// whenever a state is shown.
Tween Tween::Value(Handle<Tracked> target, Delegate<float()> get, Delegate<void(float)> set, float to, float seconds) {
    return Animate(Property<float>{target.Get(), std::move(get), std::move(set)}, to, seconds);
}

} // namespace qv
