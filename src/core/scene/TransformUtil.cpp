/*
 * Helpers over the object tree and its widgets that keep no state of their own. Conversions
 * between spaces go through VectorUtil and its UI camera, the widget bindings look up by path and
 * report a missing widget as false, and the flights only set up a tween sequence, whose end
 * callback comes later.
 */
#include "core/scene/TransformUtil.h"

#include "core/log/Logger.h"
#include "core/scene/VectorUtil.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/Toggle.h"
#include "engine/render/Camera.h"

namespace qv {

void TransformUtil::ResetPRS(SceneObject& trans) {
    trans.SetLocalPosition({});
    trans.SetLocalAngles({});
    trans.SetLocalScale(1);
}

// The object is tested before its children, and each child's whole subtree before the next child,
// so the first match in that order wins, even when a later one lies higher in the tree.
Handle<SceneObject> TransformUtil::Search(SceneObject& trans, std::string_view name) {
    if (trans.Name() == name)
        return &trans;
    for (const auto& child : trans.Children()) {
        if (Handle<SceneObject> found = Search(*child, name))
            return found;
    }
    return nullptr;
}

void TransformUtil::SetChildActive(SceneObject& trans, int startIndex, int length) {
    // The sum is taken in 64 bits, so a huge `length` cannot overflow. Start 2 and length 3 show
    // children 2, 3 and 4; a length of zero or less hides all.
    for (int i = 0; i < trans.ChildCount(); ++i)
        trans.Child(i)->SetActive(i >= startIndex && i < int64_t{startIndex} + length);
}

Handle<SceneObject> TransformUtil::SetChildActiveExceptOne(Handle<SceneObject> t, std::string_view name) {
    if (!t) {
        Logger::LogWarning(Format("t is null:{0}", name));
        return nullptr;
    }
    Handle<SceneObject> shown;
    for (int i = 0; i < t->ChildCount(); ++i) {
        const Handle<SceneObject> child = t->Child(i);
        if (child->Name() == name)
            shown = child;
        // True just for a child that has matched in this very step, since `shown` otherwise holds
        // an earlier child or null.
        child->SetActive(child == shown);
    }
    return shown;
}

void TransformUtil::ClearChilds(SceneObject& t) {
    // Counted, because a child that is already on its way out stays in the list until it has gone.
    for (int left = t.ChildCount(); left > 0 && t.ChildCount() > 0; --left)
        t.Child(0)->DestroyImmediate();
}

// The names arrive innermost first and are joined in reverse: for C in B in `root` they are C, B
// and the path is "B/C". It is empty when `node` is `root`.
std::string TransformUtil::GetTransformPath(const SceneObject& root, const SceneObject& node) {
    std::vector<std::string> names;
    GetTransformPath(names, root, node);
    std::string path;
    for (auto name = names.rbegin(); name != names.rend(); ++name)
        path += (name == names.rbegin() ? "" : "/") + *name;
    return path;
}

void TransformUtil::GetTransformPath(std::vector<std::string>& nameList, const SceneObject& root,
                                     const SceneObject& node) {
    // The walk ends at `root` or at an object without a parent, and the name of the object it ends
    // at is not added.
    for (const SceneObject* each = &node; each->Parent() && each != &root; each = each->Parent().Get())
        nameList.push_back(each->Name());
}

void TransformUtil::RecursionSetRectSize(SceneObject& rectTransform, Vec2 size, float mul) {
    rectTransform.SetSizeDelta(size);
    // One level deep, and relative to the present sizes, so repeated calls multiply up: 0.5 twice
    // leaves a quarter.
    for (const auto& child : rectTransform.Children())
        child->SetSizeDelta(child->SizeDelta() * mul);
}

Vec2 TransformUtil::GetTransLocalpos(const SceneObject& t, const SceneObject& parent) {
    // Goes through screen pixels and back with the same UI camera.
    return ScreenPointToLocalPos(parent, VectorUtil::WorldToScreenPoint(t.Position()));
}

Vec2 TransformUtil::ScreenPointToLocalPos(const SceneObject& parent, Vec2 screenPos) {
    const Handle<Camera> camera = VectorUtil::UICamera();
    // Without a camera the screen point is taken as a world point, which matches
    // VectorUtil::WorldToScreenPoint, so the two still cancel out in GetTransLocalpos.
    return parent.InverseTransformPoint(camera ? camera->ScreenToWorld(screenPos) : screenPos);
}

bool TransformUtil::Vector3Cross(const SceneObject& t, Vec3 v1, Vec3 origionpos) {
    // Only x and y count. For `v1` (1, 0), a point above `t` gives true and one below false; a
    // point on the line along `v1` gives false.
    return Cross(v1.XY(), (origionpos - t.Position()).XY()) > 0;
}

Vec3 TransformUtil::BezierTangent(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    const float u = 1 - t;
    // The derivative of the cubic, with its weights written out per point. At `t` 0 they are -3,
    // 3, 0 and 0, which leaves the direction from `p0` to `p1`.
    return (p0 * (-3 * u * u) + p1 * (3 * (u * u - 2 * t * u)) + p2 * (3 * (2 * t * u - t * t)) + p3 * (3 * t * t))
        .Normalized();
}

Handle<Image> TransformUtil::FindImage(const SceneObject& t, std::string_view path) {
    return Bind<Image>(t, path);
}
Handle<Button> TransformUtil::FindButton(const SceneObject& t, std::string_view path) {
    return Bind<Button>(t, path);
}
Handle<Text> TransformUtil::FindText(const SceneObject& t, std::string_view path) {
    return Bind<Text>(t, path);
}
Handle<Slider> TransformUtil::FindSlider(const SceneObject& t, std::string_view path) {
    return Bind<Slider>(t, path);
}
Handle<Toggle> TransformUtil::FindToggle(const SceneObject& t, std::string_view path) {
    return Bind<Toggle>(t, path);
}

Handle<ToggleGroup> TransformUtil::FindToggleGroup(const SceneObject& t, std::string_view path) {
    return Bind<ToggleGroup>(t, path);
}

bool TransformUtil::BindImage(const SceneObject& t, std::string_view path, std::string_view image,
                              const Delegate<void(Asset<Sprite>)>& done) {
    const Handle<Image> widget = FindImage(t, path);
    if (!widget)
        return false;
    const Asset<Sprite> sprite = Resources::Load<Sprite>(image);
    widget->SetOverrideSprite(sprite);
    // Called before this returns, and not at all when the widget is missing.
    done(sprite);
    return true;
}

bool TransformUtil::BindButton(const SceneObject& t, std::string_view path, Action onClick) {
    const Handle<Button> button = FindButton(t, path);
    if (button)
        button->onClick.Add(std::move(onClick));
    return static_cast<bool>(button);
}

bool TransformUtil::BindText(const SceneObject& t, std::string_view path, std::string_view text) {
    const Handle<Text> label = FindText(t, path);
    if (label)
        label->SetText(text);
    return static_cast<bool>(label);
}

void TransformUtil::FlyMove(Handle<SceneObject> t, Vec3 endposition, float duration, float offectx, float interval,
                            Action endcallback) {
    // Read when the flight is set up, not when it begins, so a move of the object during the first
    // rest is not taken into account. `t` must not be null.
    const Vec3 start = t->Position();
    // Beside the end in x and halfway in y: from (0, 0, 0) to (100, 200, 0) with an offset of 50
    // it is (150, 100, 0).
    const Vec3 bulge{endposition.x + offectx, (endposition.y + start.y) * 0.5f, start.z};
    // The second rest holds back the callback after arrival: with a duration of 1 and an interval
    // of 0.5 it comes after 2 seconds.
    Sequence::Create(t)
        .AppendInterval(interval)
        .Append(Tween::MoveAlong(t, EPath::CubicBezier, {start, bulge, endposition}, duration))
        .AppendInterval(interval)
        .OnComplete(std::move(endcallback));
}

// Here `duration` is the wait before the swell, while the flight takes 0.7 seconds whatever is
// passed. With a duration of 1 and an interval of 0.2, it begins at 1 + 0.3 + 0.5 = 1.8 seconds
// and ends at 2.5.
void TransformUtil::FlyImgTween(Handle<SceneObject> t, Vec3 endposition, float duration, float offectx, float interval,
                                Action endcallback) {
    const Vec3 start = t->Position();
    const float mid = (endposition.y + start.y) * 0.5f;
    const std::vector<Vec3> curve{{start.x, mid, 0}, {endposition.x + offectx, mid, endposition.z}, endposition};
    Sequence::Create(t)
        .AppendInterval(duration)
        .Append(Tween::Scale(t, 1.5f, 0.3f))
        .AppendInterval(interval + 0.3f)
        .Append(Tween::MoveAlong(t, EPath::CubicBezier, curve, 0.7f).SetEase(EEase::InSine))
        .Insert(0.7f, Tween::Scale(t, 0.8f, 0.5f))
        .OnComplete(std::move(endcallback));
}

} // namespace qv
