/*
 * Keeps an object's place in the tree and works out its position and size from its anchors. The
 * world transform and the size are cached: placement setters mark them stale, and the next read
 * computes them from the parent's. Changes that can run component steps, such as activation, a new
 * component or a new parent, go through `SceneGraph::Refresh`. Copying builds a detached tree and
 * attaches it when it is complete.
 */
#include "engine/scene/SceneObject.h"

#include "engine/base/Screen.h"
#include "engine/scene/SceneGraph.h"

namespace qv {

// The temporary serves as a template: its clone goes into play, and it is gone itself when this
// returns.
Handle<SceneObject> SceneObject::Create(std::string name, Handle<SceneObject> parent) {
    return SceneObject(std::move(name)).Clone(parent);
}

SceneObject::~SceneObject() {
    Expire();
}

// Copies in two passes. `CopyTree` first makes every twin and notes it in `clones`; only then are
// component fields copied, so a copy function can look up the twin of any object in the tree, even
// a later one. Steps run last, in `Refresh`.
Handle<SceneObject> SceneObject::Clone(Handle<SceneObject> parent) const {
    CloneMap clones;
    std::unique_ptr<SceneObject> copy = CopyTree(clones);
    for (const Component* component : ComponentsInTree(true))
        component->Type().copy(*component, *static_cast<Component*>(clones.at(component)), clones);

    SceneObject& clone = SceneGraph::Get().Attach(std::move(copy), parent.Get());
    SceneGraph::Get().Refresh(clone);
    return &clone;
}

std::unique_ptr<SceneObject> SceneObject::CopyTree(CloneMap& clones) const {
    std::unique_ptr<SceneObject> copy(new SceneObject(m_strName));
    copy->m_strTag = m_strTag;
    copy->m_nLayer = m_nLayer;
    copy->m_pPlacement = m_pPlacement;
    copy->m_bActiveSelf = m_bActiveSelf;
    clones[this] = copy.get();
    for (const auto& component : m_pComponents) {
        Component& twin = copy->AppendComponent(component->Type());
        twin.m_bEnabled = component->m_bEnabled;
        clones[component.get()] = &twin;
    }
    for (const auto& child : m_pChildren)
        copy->AppendChild(child->CopyTree(clones));
    return copy;
}

void SceneObject::Destroy() {
    SceneGraph::Get().DestroyLater(*this);
}

void SceneObject::DestroyImmediate() {
    SceneGraph::Get().Destroy(*this);
}

// Marks the root, because `DestroyRoots` looks at roots alone.
void SceneObject::MakePersistent() {
    if (m_pParent)
        m_pParent->MakePersistent();
    else
        m_bPersistent = true;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(m_bActiveSelf, active) != active)
        SceneGraph::Get().Refresh(*this);
}

void SceneObject::SetParent(Handle<SceneObject> parent, bool keepWorldPosition) {
    if (m_bDying || parent.Get() == m_pParent)
        return;
    if (parent && parent->IsInside(*this))
        throw std::logic_error("an object cannot be put inside itself");
    // Read before the move, while the old parent still counts. Only the position is kept; angles
    // and scale now apply below the new parent.
    const Vec3 position = Position();
    SceneGraph& graph = SceneGraph::Get();
    graph.Attach(graph.Detach(*this), parent.Get());
    if (keepWorldPosition)
        SetPosition(position);
    graph.Refresh(*this);
}

SceneObject& SceneObject::AppendChild(std::unique_ptr<SceneObject> child) {
    child->m_pParent = this;
    MarkLayoutDirty();
    return *m_pChildren.emplace_back(std::move(child));
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
    return m_pParent ? m_pParent->m_pChildren : SceneGraph::Get().Roots();
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    const auto found =
        std::find_if(siblings.begin(), siblings.end(), [this](auto& each) { return each.get() == this; });
    return found == siblings.end() ? 0 : static_cast<int>(found - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!m_pParent && !m_bSceneRoot)
        return;
    auto& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // Rotating shifts only those in between. In A B C D, moving B to 3 gives A C D B, and moving D
    // to 1 gives A D B C. An index of 99 is clamped to 3.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    if (m_pParent)
        m_pParent->MarkLayoutDirty();
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (m_pParent && m_pParent->IsInside(ancestor));
}

// Backtracks over children of the same name: if the first "a" has no "b", "a/b" tries the next
// "a". Inactive children count too. An empty path is the object itself, so "a/" means "a", and
// ".." at a root finds nothing.
Handle<SceneObject> SceneObject::Find(std::string_view path) const {
    if (path.empty())
        return const_cast<SceneObject*>(this);
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    if (name == ".")
        return Find(rest);
    if (name == "..")
        return m_pParent ? m_pParent->Find(rest) : nullptr;
    for (const auto& child : m_pChildren) {
        if (Handle<SceneObject> found = child->m_strName == name ? child->Find(rest) : nullptr)
            return found;
    }
    return nullptr;
}

std::string SceneObject::Path() const {
    return m_pParent ? m_pParent->Path() + '/' + m_strName : m_strName;
}

Handle<Component> SceneObject::Add(const ComponentType& type) {
    Component& component = AppendComponent(type);
    MarkLayoutDirty();
    SceneGraph::Get().Refresh(component);
    return &component;
}

Component& SceneObject::AppendComponent(const ComponentType& type) {
    Component& component = *m_pComponents.emplace_back(type.create());
    // Set after `create`, so a component's constructor cannot ask for its object or type yet.
    component.m_pObject = this;
    component.m_pType = &type;
    return component;
}

std::vector<Component*> SceneObject::ComponentsInTree(bool includeInactive) const {
    std::vector<Component*> components;
    const auto collect = [&](const auto& self, const SceneObject& object) -> void {
        for (const auto& component : object.m_pComponents)
            components.push_back(component.get());
        for (const auto& child : object.m_pChildren) {
            if (includeInactive || child->m_bActiveSelf)
                self(self, *child);
        }
    };
    collect(collect, *this);
    return components;
}

Rect SceneObject::ParentRect() const {
    return m_pParent ? m_pParent->LocalRect() : Screen::CanvasRect();
}

// The point in the parent's space from which the anchored offset counts. For a parent from -100 to
// 100, anchors 0.25 and 0.75 and pivot 0, it is -100 + 200 * 0.25 = -50; with pivot 1 it is 50.
Vec2 SceneObject::AnchorPoint() const {
    const Rect parent = ParentRect();
    return parent.Min() + parent.Size() * (AnchorMin() + (AnchorMax() - AnchorMin()) * Pivot());
}

Vec3 SceneObject::LocalPosition() const {
    return m_pPlacement.anchored + AnchorPoint();
}

void SceneObject::SetLocalPosition(Vec3 position) {
    m_pPlacement.anchored = position - AnchorPoint();
    OnMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    m_pPlacement.scale = scale;
    OnMoved();
}

void SceneObject::SetLocalAngles(Vec3 degrees) {
    m_pPlacement.angles = degrees;
    OnMoved();
}

void SceneObject::SetLocalAngle(float degrees) {
    SetLocalAngles({LocalAngles().XY(), degrees});
}

Affine SceneObject::LocalToParent() const {
    const Vec3 angles = LocalAngles();
    const Affine local = Affine::Make(LocalPosition().XY(), angles.z, LocalScale().XY());
    if (angles.x == 0 && angles.y == 0)
        return local;
    // A tilt out of the plane is flattened to a squeeze: 60 degrees about y halves the x extent,
    // since its cosine is 0.5, and 180 degrees mirrors it.
    const Vec2 foreshortening{std::cos(angles.y * kDegToRad), std::cos(angles.x * kDegToRad)};
    return {local.right * foreshortening, local.up * foreshortening, local.origin};
}

const Affine& SceneObject::LocalToWorld() const {
    // The parent is brought up to date first, which keeps the rule that `OnMoved` relies on.
    if (std::exchange(m_bWorldStale, false))
        m_pWorld = m_pParent ? m_pParent->LocalToWorld() * LocalToParent() : LocalToParent();
    return m_pWorld;
}

Vec3 SceneObject::Position() const {
    float z = 0;
    for (const SceneObject* each = this; each; each = each->m_pParent)
        z += each->m_pPlacement.anchored.z;
    return {LocalToWorld().origin, z};
}

void SceneObject::SetPosition(Vec3 position) {
    if (m_pParent)
        position = {m_pParent->InverseTransformPoint(position.XY()), position.z - m_pParent->Position().z};
    SetLocalPosition(position);
}

void SceneObject::SetUp(Vec2 direction) {
    if (m_pParent)
        direction = m_pParent->LocalToWorld().Inverse().Direction(direction);
    // Up (0, 1) gives 0 degrees and right (1, 0) gives -90. A tilt about x or y is reset.
    SetLocalAngles({0, 0, std::atan2(-direction.x, direction.y) * kRadToDeg});
}

float SceneObject::Angle() const {
    const Vec2 up = LocalToWorld().up;
    // Subtracting from 0 gives +0 where negating 0 would give -0, so an object exactly upside down
    // reads 180 and not -180.
    return std::atan2(0 - up.x, up.y) * kRadToDeg;
}

void SceneObject::SetAnchors(Vec2 min, Vec2 max) {
    if (min == AnchorMin() && max == AnchorMax())
        return;
    m_pPlacement.anchorMin = min;
    m_pPlacement.anchorMax = max;
    OnResized();
}

void SceneObject::SetPivot(Vec2 pivot) {
    if (std::exchange(m_pPlacement.pivot, pivot) != pivot)
        OnResized();
}

void SceneObject::SetAnchoredPosition(Vec2 position) {
    m_pPlacement.anchored = {position, m_pPlacement.anchored.z};
    OnMoved();
}

void SceneObject::SetSizeDelta(Vec2 delta) {
    if (std::exchange(m_pPlacement.sizeDelta, delta) != delta)
        OnResized();
}

Vec2 SceneObject::Size() const {
    // With a parent 200 wide, anchors 0 and 1 and a delta of -20 give 180; equal anchors give the
    // delta itself.
    if (std::exchange(m_bSizeStale, false))
        m_vSize = ParentRect().Size() * (AnchorMax() - AnchorMin()) + SizeDelta();
    return m_vSize;
}

void SceneObject::SetSize(Vec2 size) {
    SetSizeDelta(size - ParentRect().Size() * (AnchorMax() - AnchorMin()));
}

// With anchors 0 and 1, insets of 10 left and 30 right in a parent 200 wide make the delta -40 and
// the width 160. With pivot 0.5 the offset is 10 - 20 = -10 from the middle, so the left edge lies
// at 100 - 10 - 80 = 10.
void SceneObject::SetInsets(const Insets& insets) {
    const Vec2 lowerLeft{insets.left, insets.bottom};
    SetSizeDelta(-lowerLeft - Vec2{insets.right, insets.top});
    SetAnchoredPosition(lowerLeft + SizeDelta() * Pivot());
}

Rect SceneObject::LocalRect() const {
    const Vec2 size = Size();
    return {-size.x * Pivot().x, -size.y * Pivot().y, size.x, size.y};
}

void SceneObject::MarkLayoutDirty() {
    // Inactive objects are not queued; `UpdateActive` marks them when they become active. The flag
    // is tested and set last, so an object passed over here can still be queued later.
    if (m_bActive && !m_pComponents.empty() && !std::exchange(m_bLayoutDirty, true))
        SceneGraph::Get().QueueLayout(*this);
}

void SceneObject::OnMoved() {
    // A child is only ever fresh below a fresh parent.
    if (std::exchange(m_bWorldStale, true))
        return;
    for (const auto& child : m_pChildren)
        child->OnMoved();
}

void SceneObject::OnResized() {
    OnMoved();
    m_bSizeStale = true;
    if (m_pParent)
        m_pParent->MarkLayoutDirty();
    MarkLayoutDirty();
    for (const auto& child : m_pChildren) {
        // With equal anchors the size does not depend on the parent, and `OnMoved` above has
        // already dealt with the position.
        if (child->AnchorMin() != child->AnchorMax())
            child->OnResized();
    }
}

} // namespace qv
