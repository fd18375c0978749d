#pragma once

#include "engine/base/Math.h"
#include "engine/scene/ComponentType.h"

#include <memory>
#include <string>
#include <vector>

namespace qv {

/// A node of the scene: a name, children, components and a rectangle. Lengths are design units, y up; angles are
/// degrees, anticlockwise.
///
/// The rectangle hangs between two anchors, given as shares of the parent's rectangle (of the screen, for a root).
/// Its size is the anchors' span plus the size delta; its pivot, the origin of its own space, lies at the anchored
/// position from the matching point between the anchors.
class SceneObject final : public Tracked {
public:
    /// An empty, active object; without a parent it is a root of the scene.
    static Handle<SceneObject> Create(std::string name, Handle<SceneObject> parent = nullptr);
    ~SceneObject() override;

    /// A copy of this tree with the same name, local placement and template values.
    Handle<SceneObject> Clone(Handle<SceneObject> parent = nullptr) const;
    /// Destroys this tree at the frame's end.
    void Destroy();
    /// Destroys it now. The memory lasts to the frame's end, so a running method may finish.
    void DestroyImmediate();
    /// Lets the root of this tree survive scene loads.
    void MakePersistent();

    const std::string& Name() const { return m_strName; }
    void SetName(std::string name) { m_strName = std::move(name); }
    const std::string& Tag() const { return m_strTag; }
    void SetTag(std::string tag) { m_strTag = std::move(tag); }
    /// An id from `Scene::LayerId`.
    int Layer() const { return m_nLayer; }
    void SetLayer(int layer) { m_nLayer = layer; }

    bool ActiveSelf() const { return m_bActiveSelf; }
    /// Active, with every ancestor active. A template's objects never are.
    bool ActiveInHierarchy() const { return m_bActive; }
    void SetActive(bool active);

    // The tree.

    Handle<SceneObject> Parent() const { return m_pParent; }
    /// Becomes the last child of `parent`, or a root. Keeps its anchored placement unless told to stay where it is.
    void SetParent(Handle<SceneObject> parent, bool keepWorldPosition = false);
    /// In drawing order. Copy the list to change the tree while walking it.
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return m_pChildren; }
    int ChildCount() const { return static_cast<int>(m_pChildren.size()); }
    /// Raises for a bad index.
    Handle<SceneObject> Child(int index) const { return m_pChildren.at(static_cast<size_t>(index)).get(); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    /// True for `ancestor` itself too.
    bool IsInside(const SceneObject& ancestor) const;
    /// The descendant at a path such as "Bg/Fill Area/Fill", active or not. ".." is the parent and "." the object.
    Handle<SceneObject> Find(std::string_view path) const;
    /// The names from the root down to this object.
    std::string Path() const;

    // Components.

    template <class T>
    Handle<T> Add() {
        return static_cast<T*>(Add(ComponentTypeOf<T>()).Get());
    }
    Handle<Component> Add(const ComponentType& type);
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_pComponents; }

    /// The first component that is a `T`, which may be an interface; null when there is none.
    template <class T>
    T* Peek() const {
        for (const auto& component : m_pComponents) {
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }
    template <class T>
    Handle<T> Get() const {
        return Peek<T>();
    }
    template <class T>
    Handle<T> GetOrAdd() {
        return Peek<T>() ? Get<T>() : Add<T>();
    }
    /// On this object or the nearest ancestor that has one.
    template <class T>
    Handle<T> GetInParents() const {
        return Peek<T>() || !m_pParent ? Get<T>() : m_pParent->GetInParents<T>();
    }
    /// On this object and its descendants, depth first. Branches that are switched off count only when asked for.
    template <class T>
    std::vector<Handle<T>> GetAllInChildren(bool includeInactive = false) const {
        std::vector<Handle<T>> matches;
        for (Component* component : ComponentsInTree(includeInactive)) {
            if (T* match = dynamic_cast<T*>(component))
                matches.emplace_back(match);
        }
        return matches;
    }
    template <class T>
    Handle<T> GetInChildren(bool includeInactive = false) const {
        const std::vector<Handle<T>> matches = GetAllInChildren<T>(includeInactive);
        return matches.empty() ? nullptr : matches.front();
    }

    // Placement in the parent's space.

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Vec3 LocalScale() const { return m_pPlacement.scale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3::All(scale)); }
    /// About x, y and z. A turn about x or y foreshortens, so 180 degrees about y mirrors.
    Vec3 LocalAngles() const { return m_pPlacement.angles; }
    void SetLocalAngles(Vec3 degrees);
    /// About z, as it was set: it is not wrapped.
    float LocalAngle() const { return m_pPlacement.angles.z; }
    void SetLocalAngle(float degrees);

    /// From its own space to its parent's (to the world's, for a root).
    Affine LocalToParent() const;

    // Placement in the world.

    const Affine& LocalToWorld() const;
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    /// The unit vector of the local y axis.
    Vec2 Up() const { return LocalToWorld().up.Normalized(); }
    void SetUp(Vec2 direction);
    /// From the world's y axis to `Up`, in (-180, 180].
    float Angle() const;
    void SetAngle(float degrees) { SetUp(Vec2{0, 1}.Rotated(degrees)); }
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Point(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Point(world); }

    // The rectangle.

    Vec2 AnchorMin() const { return m_pPlacement.anchorMin; }
    Vec2 AnchorMax() const { return m_pPlacement.anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return m_pPlacement.pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const { return m_pPlacement.anchored.XY(); }
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return m_pPlacement.sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Size() const;
    void SetSize(Vec2 size);
    /// Places the four edges this far inside the anchors.
    void SetInsets(const Insets& insets);
    /// In its own space.
    Rect LocalRect() const;
    Rect WorldBounds() const { return LocalToWorld().Bounds(LocalRect()); }

    /// Has `OnLayout` called before the frame ends. A change of size or of the children does this by itself.
    void MarkLayoutDirty();

private:
    friend class Component;
    friend class SceneGraph;
    friend class TemplateReader;

    struct Placement {
        Vec2 anchorMin{0.5f, 0.5f};
        Vec2 anchorMax{0.5f, 0.5f};
        Vec2 pivot{0.5f, 0.5f};
        Vec2 sizeDelta;
        Vec3 anchored;
        Vec3 scale = Vec3::All(1);
        Vec3 angles;
    };

    explicit SceneObject(std::string name) : m_strName(std::move(name)) {}

    /// Neither runs any step.
    SceneObject& AppendChild(std::unique_ptr<SceneObject> child);
    Component& AppendComponent(const ComponentType& type);

    std::unique_ptr<SceneObject> CopyTree(CloneMap& clones) const;
    std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
    std::vector<Component*> ComponentsInTree(bool includeInactive) const;
    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    void OnMoved();
    void OnResized();

    std::string m_strName;
    std::string m_strTag;
    int m_nLayer = 0;
    SceneObject* m_pParent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> m_pChildren;
    std::vector<std::unique_ptr<Component>> m_pComponents;
    Placement m_pPlacement;
    mutable Affine m_pWorld;
    mutable Vec2 m_vSize;
    mutable bool m_bWorldStale = true;
    mutable bool m_bSizeStale = true;
    bool m_bActiveSelf = true;
    bool m_bActive = false;
    bool m_bSceneRoot = false;
    bool m_bPersistent = false;
    bool m_bLayoutDirty = false;
    bool m_bDying = false;
};

/// The component `T` (or, for `SceneObject`, the object) at `path` below `root`; empty when either is missing.
template <class T>
Handle<T> Bind(const SceneObject& root, std::string_view path) {
    Handle<SceneObject> child = root.Find(path);
    if constexpr (std::is_same_v<T, SceneObject>)
        return child;
    else
        return child ? child->Get<T>() : nullptr;
}

} // namespace qv
