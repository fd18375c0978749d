/*
 * Turns the outline text of a skeleton into bones, skins and animations, with the names in it
 * resolved to indices. `Load` hands each top-level line to the `Add` function of its kind, which
 * checks the line, appends an item through `AddNamed` and reads the given values over its
 * defaults. Slots go into the first skin, and further skins begin as copies of a skin, so that one
 * slot index means the same slot in all of them. Animations come last, because their keys name
 * bones, slots and pictures. A fault in the text raises through the line that has it.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/render/Sprite.h"

#include <fmt/format.h>

namespace qv {

namespace {

using Bone = SkeletonData::Bone;
using Picture = SkeletonData::Picture;
using Skin = SkeletonData::Skin;
using Slot = SkeletonData::Slot;
using Words = std::initializer_list<std::string_view>;

constexpr std::string_view kNone = "none";

// Null when no item has the name. The pointer leads into the container, so it holds only until
// that grows.
template <class Items>
auto FindNamed(Items& items, std::string_view name) -> decltype(items.data()) {
    const auto found = std::ranges::find_if(items, [name](const auto& item) { return item.name == name; });
    return found == items.end() ? nullptr : &*found;
}

template <class T>
size_t IndexOf(const std::vector<T>& items, std::string_view name, std::string_view kind, const Outline& line) {
    const T* item = FindNamed(items, name);
    if (!item)
        line.Fail(fmt::format("there is no {} named '{}'", kind, name));
    // `Fail` has raised for a null item, so the distance from the first item is the index.
    return static_cast<size_t>(item - items.data());
}

/// Adds the item that `line` names, as a copy of `model` or of the one that its `from` names.
template <class T>
T& AddNamed(std::vector<T>& items, const Outline& line, T model = {}) {
    if (FindNamed(items, line.Argument(0)))
        line.Fail(fmt::format("there already is a {} named '{}'", line.word, line.Argument(0)));
    // The named item replaces the whole model, so a skin with `from` no longer starts from the
    // default one. Only items already in the list can be found.
    if (const std::string* from = line.Find("from"))
        model = items[IndexOf(items, *from, line.word, line)];
    // Set after the copy, which brought the name of its source along.
    model.name = line.Argument(0);
    return items.emplace_back(std::move(model));
}

/// Raises when the line has another attribute or child than these.
void Allow(const Outline& line, Words attributes, Words children = {}) {
    for (const Outline::Attribute& attribute : line.attributes) {
        if (std::ranges::count(attributes, attribute.key) == 0)
            line.Fail(fmt::format("{} has no value named '{}'", line.word, attribute.key));
    }
    for (const Outline& child : line.children) {
        if (std::ranges::count(children, child.word) == 0)
            child.Fail(fmt::format("'{}' does not belong here", child.word));
    }
}

// An absent key leaves the value alone, which is how defaults and copied values survive.
template <class T>
void ReadIfGiven(const Outline& line, std::string_view key, T& value) {
    if (const std::string* text = line.Find(key))
        value = ReadAs<T>(line, *text);
}

void ReadPose(const Outline& line, BonePose& pose) {
    ReadIfGiven(line, "pos", pose.position);
    ReadIfGiven(line, "angle", pose.angle);
    ReadIfGiven(line, "scale", pose.scale);
}

void ReadBone(const Outline& line, std::optional<size_t> parent, std::vector<Bone>& bones) {
    Allow(line, {"pos", "angle", "scale"}, {"bone"});
    // The new bone will get this index. The children keep the index and not a reference, since
    // adding them may move the vector. A bone with a child that has a child of its own gives the
    // indices 0, 1, 2 and the parents none, 0, 1.
    const size_t index = bones.size();
    ReadPose(line, AddNamed(bones, line, {.parent = parent}).rest);
    for (const Outline& child : line.children)
        ReadBone(child, index, bones);
}

// Changes the picture of that name or adds one. A new picture takes the slot's pose as it is now,
// so the slot's pose must be read first; a known one keeps its own. Adding another picture to the
// slot may invalidate the returned reference.
Picture& SetPicture(Slot& slot, const std::string& name, std::string_view sprite, const Outline& line) {
    Picture* picture = FindNamed(slot.pictures, name);
    if (!picture)
        picture = &slot.pictures.emplace_back(Picture{.name = name, .pose = slot.pose});
    picture->sprite = sprite == kNone ? nullptr : ReadAs<Asset<Sprite>>(line, sprite);
    return *picture;
}

/// Changes what the line gives and keeps the rest, so that it serves a skin as well as a new slot.
void ReadSlot(const Outline& line, const std::vector<Bone>& bones, Slot& slot) {
    Allow(line, {"bone", "sprite", "show", "color", "additive", "pos", "angle", "scale"}, {"picture"});
    if (const std::string* bone = line.Find("bone"))
        slot.bone = IndexOf(bones, *bone, "bone", line);
    ReadIfGiven(line, "color", slot.color);
    ReadIfGiven(line, "additive", slot.additive);
    ReadPose(line, slot.pose);
    // Pictures copied from another skin take the given parts of the pose too. One with the angle
    // 30 gets 10 when the slot's line says 10, unless its own line below gives another.
    for (Picture& picture : slot.pictures)
        ReadPose(line, picture.pose);

    // This picture bears the slot's name. It comes before the children, so in a new slot it is the
    // first and thereby the default rest picture.
    if (const std::string* sprite = line.Find("sprite"))
        SetPicture(slot, slot.name, *sprite, line);
    for (const Outline& child : line.children) {
        Allow(child, {"pos", "angle", "scale"});
        ReadPose(child, SetPicture(slot, child.Argument(0), child.Argument(1), child).pose);
    }

    ReadIfGiven(line, "show", slot.restPicture);
    if (slot.restPicture.empty() && !slot.pictures.empty())
        slot.restPicture = slot.pictures.front().name;
    // Called only to raise for an unknown picture. It has to follow the children, which may add
    // the picture that is shown.
    if (line.Find("show") && slot.restPicture != kNone)
        IndexOf(slot.pictures, slot.restPicture, "picture", line);
}

void AddBone(const Outline& line, SkeletonData& data) {
    ReadBone(line, std::nullopt, data.bones);
}

void AddSlot(const Outline& line, SkeletonData& data) {
    Slot& slot = AddNamed(data.skins.front().slots, line);
    // A slot lies on the bone of its own name unless `bone` says otherwise.
    if (FindNamed(data.bones, slot.name))
        slot.bone = IndexOf(data.bones, slot.name, "bone", line);
    ReadSlot(line, data.bones, slot);
}

void AddSkin(const Outline& line, SkeletonData& data) {
    Allow(line, {"from"}, {"slot"});
    Skin& skin = AddNamed(data.skins, line, data.skins.front());
    // A skin changes slots but cannot add any: an unknown name raises. This keeps the slots of all
    // skins in the same order.
    for (const Outline& child : line.children)
        ReadSlot(child, data.bones, skin.slots[IndexOf(skin.slots, child.Argument(0), "slot", child)]);
}

/// Reads the lines of one animation.
class AnimationReader {
public:
    AnimationReader(const SkeletonData& data, SkeletonAnimation& animation) : m_pData(data), m_pAnimation(animation) {}

    void Read(const Outline& line) {
        // Read before the children, whose keys use it unless their line has its own.
        ReadIfGiven(line, "ease", m_eEase);
        for (const Outline& child : line.children)
            ReadLine(child);
        // Events of the same time keep their order in the list.
        std::ranges::stable_sort(m_pAnimation.events, {}, &SkeletonAnimation::Event::time);

        // Without this value the animation ends with its last key or event, or at the copied
        // duration if that is later. With an event at 2 seconds, a duration of 3 adds a rest at
        // the end and 1.8 raises.
        ReadIfGiven(line, "duration", m_pAnimation.duration);
        if (m_pAnimation.duration < 0)
            line.Fail("the duration is negative");
        // The sort above makes the last event the latest.
        if (!m_pAnimation.events.empty() && m_pAnimation.events.back().time > m_pAnimation.duration)
            line.Fail(fmt::format("the event '{}' comes after the end", m_pAnimation.events.back().name));
    }

private:
    void ReadLine(const Outline& line) {
        Allow(line, {"ease"});
        line.Argument(1);
        // Looked up only in the branches that need it, because the first argument of an event is a
        // free name and neither bone nor slot.
        const auto bone = [&] { return IndexOf(m_pData.bones, line.Argument(0), "bone", line); };
        const auto slot = [&] { return IndexOf(m_pData.skins.front().slots, line.Argument(0), "slot", line); };
        if (line.word == "move")
            ReadKeys(line, bone(), m_pAnimation.moves);
        else if (line.word == "rotate")
            ReadKeys(line, bone(), m_pAnimation.rotations);
        else if (line.word == "scale")
            ReadKeys(line, bone(), m_pAnimation.scales);
        else if (line.word == "color")
            ReadKeys(line, slot(), m_pAnimation.colors);
        else if (line.word == "show")
            CheckPictures(line, slot(), ReadKeys(line, slot(), m_pAnimation.pictures));
        else
            ReadEvent(line);
    }

    template <class T>
    const Keyed<T>& ReadKeys(const Outline& line, size_t target,
                             std::vector<SkeletonAnimation::Timeline<T>>& timelines) {
        EEase ease = m_eEase;
        ReadIfGiven(line, "ease", ease);
        // A track replaces the one with the same target, copied or from an earlier line, instead
        // of adding keys to it.
        std::erase_if(timelines, [target](const auto& copied) { return copied.target == target; });
        timelines.push_back({target});
        Keyed<T>& keys = timelines.back().keys;
        // Argument 0 is the target; each later one is a key.
        for (size_t i = 1; i < line.arguments.size(); ++i)
            line.Blame([&] { keys.Add(ValueText{line.arguments[i]}, ease); });
        LastAtLeast(keys.Duration());
        return keys;
    }

    // Each argument after the name is a time, so `0.2 0.6` adds two events. Copied events stay,
    // unlike replaced tracks.
    void ReadEvent(const Outline& line) {
        for (size_t i = 1; i < line.arguments.size(); ++i) {
            m_pAnimation.events.push_back({ReadAs<float>(line, line.arguments[i]), line.Argument(0)});
            LastAtLeast(m_pAnimation.events.back().time);
        }
    }

    // One skin that has the picture is enough, so an animation may show what other skins lack. The
    // slot index fits each skin.
    void CheckPictures(const Outline& line, size_t slot, const Keyed<std::string>& keys) const {
        for (const auto& key : keys.Keys()) {
            const auto hasIt = [&](const Skin& skin) { return FindNamed(skin.slots[slot].pictures, key.value); };
            if (key.value != kNone && std::ranges::none_of(m_pData.skins, hasIt))
                line.Fail(fmt::format("there is no picture named '{}'", key.value));
        }
    }

    void LastAtLeast(float seconds) { m_pAnimation.duration = std::max(m_pAnimation.duration, seconds); }

    const SkeletonData& m_pData;
    SkeletonAnimation& m_pAnimation;
    EEase m_eEase = EEase::Linear;
};

void AddAnimation(const Outline& line, SkeletonData& data) {
    Allow(line, {"from", "duration", "ease"}, {"move", "rotate", "scale", "color", "show", "event"});
    AnimationReader(data, AddNamed(data.animations, line)).Read(line);
}

} // namespace

Asset<SkeletonData> SkeletonData::Load(const ContentSource& source, std::string_view path) {
    const std::optional<Outline> file = source.ReadOutline(fmt::format("skeletons/{}.skel", path));
    if (!file)
        return nullptr;
    // Checked up front, since the loops below would pass over an unknown word in silence.
    Allow(*file, {}, {"bone", "slot", "skin", "animation"});

    // Each kind refers to those before it, wherever in the file they stand.
    static constexpr std::pair<std::string_view, void (*)(const Outline&, SkeletonData&)> kKinds[] = {
        {"bone", AddBone}, {"slot", AddSlot}, {"skin", AddSkin}, {"animation", AddAnimation}};
    const auto data = std::make_shared<SkeletonData>();
    data->path = path;
    // One pass over the file for each kind. Within a kind the order of the file still counts:
    // `from` finds only what stands above it.
    for (const auto& [word, add] : kKinds) {
        for (const Outline& line : file->children) {
            if (line.word == word)
                add(line, *data);
        }
    }
    return data;
}

const SkeletonData::Skin* SkeletonData::FindSkin(std::string_view name) const {
    return FindNamed(skins, name);
}

const SkeletonAnimation* SkeletonData::FindAnimation(std::string_view name) const {
    return FindNamed(animations, name);
}

} // namespace qv
