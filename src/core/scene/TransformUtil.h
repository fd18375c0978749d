#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace qv {

class Button;
class Slider;
class Sprite;
class Text;
class Toggle;
class ToggleGroup;

/// Searching and switching children, binding widgets by path, screen space, and the flights of the common hints.
class TransformUtil {
public:
    static void ResetPRS(SceneObject& trans);
    /// Depth first, the object itself included.
    static Handle<SceneObject> Search(SceneObject& trans, std::string_view name);
    /// Shows that range of the children and hides the rest.
    static void SetChildActive(SceneObject& trans, int startIndex, int length);
    /// Shows the first `startIndex` children and hides the rest.
    static void SetChildActive(SceneObject& trans, int startIndex) { SetChildActive(trans, 0, startIndex); }
    /// Shows the children of that name, hides the rest, and gives the last one shown.
    static Handle<SceneObject> SetChildActiveExceptOne(Handle<SceneObject> t, std::string_view name);
    static void ClearChilds(SceneObject& t);
    /// The path of `node` below `root`, or below the top of its tree when it is not inside `root`.
    static std::string GetTransformPath(const SceneObject& root, const SceneObject& node);
    /// Appends the same names, innermost first.
    static void GetTransformPath(std::vector<std::string>& nameList, const SceneObject& root, const SceneObject& node);
    /// Sets the object's size and multiplies the sizes of its direct children.
    static void RecursionSetRectSize(SceneObject& rectTransform, Vec2 size, float mul);

    /// Where `t` lies in the space of `parent`.
    static Vec2 GetTransLocalpos(const SceneObject& t, const SceneObject& parent);
    static Vec2 ScreenPointToLocalPos(const SceneObject& parent, Vec2 screenPos);
    /// Whether `origionpos`, seen from `t`, lies anticlockwise of `v1`.
    static bool Vector3Cross(const SceneObject& t, Vec3 v1, Vec3 origionpos);
    /// The unit tangent of a cubic curve; `t` is not clamped.
    static Vec3 BezierTangent(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);

    template <class T>
    static Handle<T> FindChild(const SceneObject& t, std::string_view path) {
        return Bind<T>(t, path);
    }
    template <class T>
    static Handle<T> GetOrAddComponent(SceneObject& t) {
        return t.GetOrAdd<T>();
    }
    static Handle<Image> FindImage(const SceneObject& t, std::string_view path);
    static Handle<Button> FindButton(const SceneObject& t, std::string_view path);
    static Handle<Text> FindText(const SceneObject& t, std::string_view path);
    static Handle<Slider> FindSlider(const SceneObject& t, std::string_view path);
    static Handle<Toggle> FindToggle(const SceneObject& t, std::string_view path);
    static Handle<ToggleGroup> FindToggleGroup(const SceneObject& t, std::string_view path);

    /// Each is false when there is no such widget. `done` gets the sprite now shown as the override, or null.
    static bool BindImage(const SceneObject& t, std::string_view path, std::string_view image,
                          const Delegate<void(Asset<Sprite>)>& done = {});
    static bool BindButton(const SceneObject& t, std::string_view path, Action onClick);
    static bool BindText(const SceneObject& t, std::string_view path, std::string_view text);

    static Tween TweenBig(Handle<SceneObject> t, float scale) { return Tween::Scale(t, scale + 0.1f, 0.5f); }
    static Tween TweenSmall(Handle<SceneObject> t, float endscale) { return Tween::Scale(t, endscale, 0.5f); }
    /// Flies along a curve that bulges by `offectx`, resting `interval` seconds before and after.
    static void FlyMove(Handle<SceneObject> t, Vec3 endposition, float duration, float offectx, float interval,
                        Action endcallback);
    /// Waits `duration` seconds, swells, rests, then flies for a fixed time while it shrinks.
    static void FlyImgTween(Handle<SceneObject> t, Vec3 endposition, float duration, float offectx, float interval,
                            Action endcallback);
};

} // namespace qv
