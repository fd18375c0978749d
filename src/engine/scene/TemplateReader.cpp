/*
 * Builds object trees from parsed outlines in two passes. The first walks the node lines, merges
 * in the parts they name, sets placements and creates components, queueing each component line
 * beside its component. The second, `FillComponents`, hands the queued lines to the component
 * types' readers, so it must follow the last `ReadNode`. Outlines are copied before parameters are
 * filled in or attributes taken, because a cached part file may serve several nodes.
 */
#include "engine/scene/TemplateReader.h"

#include "engine/scene/Scene.h"

#include <fmt/format.h>

namespace qv {
namespace {

// Counts parts within parts, not nested nodes: twelve levels pass, and a "from" inside the twelfth
// raises instead of recursing for ever.
constexpr int kMaxPartDepth = 12;

using Parameters = std::map<std::string, std::string, std::less<>>;

/// An anchor or a pivot: a named spot, a point, or the two corners of a span.
struct Span {
    Vec2 min;
    Vec2 max;
};

void ReadValue(const ValueText& source, Span& span) {
    static constexpr std::pair<std::string_view, Vec2> kSpots[] = {
        {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
        {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
        {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
    };
    for (const auto& [name, spot] : kSpots) {
        if (name == source.text) {
            span = {spot, spot};
            return;
        }
    }
    // `Insets` serves only to hold four numbers here: left and top become x and y of `min`, right
    // and bottom those of `max`.
    if (source.Split(',').size() == 4) {
        Insets numbers;
        qv::ReadValue(source, numbers);
        span = {{numbers.left, numbers.top}, {numbers.right, numbers.bottom}};
    } else {
        qv::ReadValue(source, span.min);
        span.max = span.min;
    }
}

/// What a "node" or "edit" line may say of its object. What it leaves unsaid stays as it is.
struct NodeValues {
    std::optional<Span> anchor, pivot;
    std::optional<Insets> stretch;
    std::optional<Vec2> pos, size, scale;
    std::optional<Vec3> angles;
    std::optional<float> angle;
    std::optional<bool> active;
    std::optional<std::string> tag, layer;

    static void Fields(auto&& field) {
        field("anchor", &NodeValues::anchor);
        field("pivot", &NodeValues::pivot);
        field("stretch", &NodeValues::stretch);
        field("pos", &NodeValues::pos);
        field("size", &NodeValues::size);
        field("scale", &NodeValues::scale);
        field("angles", &NodeValues::angles);
        field("angle", &NodeValues::angle);
        field("active", &NodeValues::active);
        field("tag", &NodeValues::tag);
        field("layer", &NodeValues::layer);
    }

    void ApplyTo(SceneObject& object) const {
        // The pivot comes first because the insets fix the edges, and the anchored position that
        // does so depends on the pivot. Of a span only `min` counts.
        if (pivot)
            object.SetPivot(pivot->min);
        if (stretch) {
            object.SetAnchors({0, 0}, {1, 1});
            object.SetInsets(*stretch);
        }
        if (anchor)
            object.SetAnchors(anchor->min, anchor->max);
        // Set after the stretch, so "pos" and "size" override what the insets gave.
        object.SetAnchoredPosition(pos.value_or(object.AnchoredPosition()));
        object.SetSizeDelta(size.value_or(object.SizeDelta()));
        if (scale)
            object.SetLocalScale(Vec3(*scale, 1));
        // "angle" replaces only z: angles of 0,180,30 with an angle of 90 end as 0,180,90.
        object.SetLocalAngles(angles.value_or(object.LocalAngles()));
        object.SetLocalAngle(angle.value_or(object.LocalAngle()));
        object.SetActive(active.value_or(object.ActiveSelf()));
        object.SetTag(tag.value_or(object.Tag()));
        if (layer)
            object.SetLayer(Scene::LayerId(*layer));
    }
};

std::optional<std::string> TakeAttribute(Outline& line, std::string_view key) {
    const std::string* found = line.Find(key);
    if (!found)
        return std::nullopt;
    std::string value = *found;
    std::erase_if(line.attributes, [key](const Outline::Attribute& each) { return each.key == key; });
    return value;
}

void Substitute(Outline& line, const Parameters& parameters) {
    // Replaces a whole text or nothing: "$title" is looked up, while "my $title" and a lone "$"
    // stay as written. The value put in is not searched again in this pass.
    const auto substitute = [&](std::string& text) {
        if (text.size() < 2 || text[0] != '$')
            return;
        const auto found = parameters.find(std::string_view(text).substr(1));
        if (found == parameters.end())
            line.Fail(fmt::format("no param is named '{}'", text.substr(1)));
        text = found->second;
    };
    for (std::string& argument : line.arguments)
        substitute(argument);
    for (Outline::Attribute& attribute : line.attributes)
        substitute(attribute.value);
    for (Outline& child : line.children)
        Substitute(child, parameters);
}

/// The one root of a template's file, with its parameters filled in from the attributes of `user`, which loses them.
Outline RootOf(const Outline& file, Outline& user) {
    Parameters parameters;
    std::optional<Outline> root;
    for (const Outline& line : file.children) {
        // After `param title Play`, a user with title=Go gets Go and one without it gets Play.
        // Taking the attribute off the user keeps it from being read as a field of the node.
        if (line.word == "param")
            parameters[line.Argument(0)] = TakeAttribute(user, line.Argument(0)).value_or(line.Argument(1));
        else if (line.word == "node" && !root)
            root = line;
        else
            line.Fail("a template holds params and one node");
    }
    if (!root)
        file.Fail("the template has no node");
    // Waits for the end of the loop, so params written below the node count too.
    Substitute(*root, parameters);
    return *root;
}

} // namespace

std::string TemplateReader::FileOf(std::string_view templatePath) {
    return fmt::format("templates/{}.tpl", templatePath);
}

std::unique_ptr<SceneObject> TemplateReader::ReadTemplate(const Outline& file) {
    // A template read by itself has no user, so its params take their defaults.
    Outline nobody;
    std::unique_ptr<SceneObject> root = ReadNode(RootOf(file, nobody), 0);
    FillComponents();
    return root;
}

std::vector<std::unique_ptr<SceneObject>> TemplateReader::ReadScene(std::string_view name) {
    const std::optional<Outline> file = m_pSource.ReadOutline(fmt::format("scenes/{}.scene", name));
    if (!file)
        throw std::runtime_error(fmt::format("there is no scene named '{}'", name));
    std::vector<std::unique_ptr<SceneObject>> roots;
    for (const Outline& line : file->children) {
        if (line.word != "node")
            line.Fail("a scene holds only nodes");
        roots.push_back(ReadNode(line, 0));
    }
    FillComponents();
    return roots;
}

std::unique_ptr<SceneObject> TemplateReader::ReadNode(const Outline& line, int depth) {
    // Owned before `Apply` runs, so a fault in the text frees the half-built tree.
    std::unique_ptr<SceneObject> object(new SceneObject(line.Argument(0)));
    Apply(line, *object, depth);
    return object;
}

void TemplateReader::Apply(Outline line, SceneObject& object, int depth) {
    if (line.arguments.size() != 1)
        line.Fail("expected one name; quote it when it holds blanks");
    // The part goes first, so this line's own values and children land on top of it. The object
    // keeps the name it has; that of the part's root is not used.
    ApplyPart(line, object, depth);
    NodeValues values;
    ReadFields(line, values);
    line.Blame([&] { values.ApplyTo(object); });

    for (Outline& child : line.children) {
        if (child.word == "node") {
            // The child was built as a root, with anchors relating to the screen, so its size must
            // be worked out anew under its parent.
            object.AppendChild(ReadNode(child, depth)).OnResized();
        } else if (child.word == "edit") {
            // Finds only what already stands, from the part or from lines above; an edit placed
            // before its node fails.
            const Handle<SceneObject> target = object.Find(child.Argument(0));
            if (!target)
                child.Fail(fmt::format("there is no object at '{}'", child.Argument(0)));
            Apply(std::move(child), *target, depth);
        } else {
            AddComponent(std::move(child), object);
        }
    }
}

void TemplateReader::ApplyPart(Outline& line, SceneObject& object, int depth) {
    const std::optional<std::string> path = TakeAttribute(line, "from");
    if (!path)
        return;
    if (depth == kMaxPartDepth)
        line.Fail("the part includes itself");
    // Each file is read once per reader. `RootOf` returns a copy, so the cached outline keeps its
    // "$" names for the next user.
    if (!m_pParts.contains(*path)) {
        std::optional<Outline> file = m_pSource.ReadOutline(FileOf(*path));
        if (!file)
            line.Fail(fmt::format("there is no template named '{}'", *path));
        m_pParts[*path] = std::move(*file);
    }
    Apply(RootOf(m_pParts[*path], line), object, depth + 1);
}

void TemplateReader::AddComponent(Outline line, SceneObject& object) {
    const ComponentType* type = ComponentType::Find(line.word);
    if (!type)
        line.Fail(fmt::format("there is no component named '{}'", line.word));
    if (!line.arguments.empty() || !line.children.empty())
        line.Fail("a component takes only key=value pairs");

    // A second line for the same type fills the component already there, which is how a user
    // adjusts what a part brought. The part's line was queued earlier, so the user's is read last.
    const auto& present = object.Components();
    const auto same =
        std::find_if(present.begin(), present.end(), [type](auto& each) { return &each->Type() == type; });
    Component& component = same == present.end() ? object.AppendComponent(*type) : **same;
    if (const std::optional<std::string> enabled = TakeAttribute(line, "enabled"))
        component.SetEnabled(ReadAs<bool>(line, *enabled));
    // The pointer stays good while more components are added, since the object's list holds them
    // by `unique_ptr`.
    m_pComponentLines.emplace_back(std::move(line), &component);
}

void TemplateReader::FillComponents() {
    // Emptied before reading, so a reader used again starts with no old lines, even if a read
    // raises.
    const auto lines = std::exchange(m_pComponentLines, {});
    for (const auto& [line, component] : lines)
        component->Type().read(line, *component);
    if (!m_pInspector)
        return;

    std::map<const Component*, const Outline*> lastLines;
    // Later lines overwrite earlier ones, so a component named by both a part and its user is
    // inspected once, with the user's line.
    for (const auto& [line, component] : lines)
        lastLines[component] = &line;
    for (const auto& [component, line] : lastLines)
        m_pInspector(*line, *component);
}

} // namespace qv
