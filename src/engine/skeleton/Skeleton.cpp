/*
 * Plays animations on numbered tracks and turns them into sprites to draw. `Advance` moves the
 * entries through time, emits their signals and starts queued entries; when a track changes, the
 * pose of that moment is kept to fade from. `Pieces` rebuilds the pose from rest, lays the tracks
 * over it, blends in the old pose and places the pictures. Listeners run in the midst of `Advance`
 * and may replace entries, so the running entry is held by a shared pointer and checked after each
 * signal.
 */
#include "engine/skeleton/Skeleton.h"

#include <fmt/format.h>

namespace qv {

namespace {

/// Sums of frame times miss round numbers by less than this.
constexpr float kTolerance = 1e-4f;

} // namespace

void Skeleton::Reset(Asset<SkeletonData> data) {
    for (auto& [index, track] : m_pTracks)
        track = {};
    m_pData = data ? std::move(data) : std::make_shared<SkeletonData>();
    // Points into `m_pData`, so both change together; the data must hold at least one skin.
    m_pSkin = &m_pData->skins.front();
    // The old pose may have other numbers of bones and slots; with no mix left it is not indexed.
    m_fMixLeft = 0;
    m_bAdvanced = false;
}

void Skeleton::SetSkin(std::string_view name) {
    if (const SkeletonData::Skin* skin = m_pData->FindSkin(name))
        m_pSkin = skin;
    else
        Log::Error(fmt::format("the skeleton '{}' has no skin named '{}'", m_pData->path, name));
}

Handle<TrackEntry> Skeleton::Play(int track, std::string_view animation, bool loop) {
    Track& playing = m_pTracks[track];
    Switch(playing, MakeEntry(track, animation, loop));
    playing.queue.clear();
    return playing.current.get();
}

Handle<TrackEntry> Skeleton::Queue(int track, std::string_view animation, bool loop) {
    if (!Current(track))
        return Play(track, animation, loop);
    // A finished entry on track 0 is still current, so what is queued behind it starts at the next
    // `Advance`.
    return m_pTracks[track].queue.emplace_back(MakeEntry(track, animation, loop)).get();
}

void Skeleton::ClearTrack(int track) {
    Switch(m_pTracks[track], nullptr);
    m_pTracks[track].queue.clear();
}

Handle<TrackEntry> Skeleton::Current(int track) const {
    const auto found = m_pTracks.find(track);
    return found == m_pTracks.end() ? nullptr : found->second.current.get();
}

std::shared_ptr<TrackEntry> Skeleton::MakeEntry(int track, std::string_view animation, bool loop) const {
    auto entry = std::make_shared<TrackEntry>();
    if (const SkeletonAnimation* found = m_pData->FindAnimation(animation)) {
        // Points at the animation but shares ownership of all the data, so an entry still running
        // survives a `Reset`.
        entry->m_pAnimation = {m_pData, found};
    } else {
        Log::Error(fmt::format("the skeleton '{}' has no animation named '{}'", m_pData->path, animation));
        entry->m_pAnimation = std::make_shared<SkeletonAnimation>(SkeletonAnimation{std::string(animation)});
    }
    entry->m_nTrack = track;
    // A loop of no length would complete without spending time, and `Advance` would never leave
    // its own loop.
    entry->m_bLoop = loop && entry->m_pAnimation->duration > kTolerance;
    return entry;
}

void Skeleton::Switch(Track& track, std::shared_ptr<TrackEntry> entry) {
    // A new skeleton has shown no pose to fade from.
    if (m_bAdvanced) {
        // Taken before the entry changes and with any running mix included, so an interrupted fade
        // goes on from the blended pose.
        UpdatePose();
        m_pOldPose = m_pPose;
        m_fMixLeft = m_fMixSeconds;
    }
    track.current = std::move(entry);
}

void Skeleton::Advance(float seconds) {
    seconds = std::max(seconds, 0.f);
    m_bAdvanced = true;
    // Runs down before the tracks move, so a mix begun in this call keeps its full length.
    m_fMixLeft -= std::min(seconds, m_fMixLeft);
    // A listener may start a new track here: inserting into a map leaves the iterator valid.
    for (auto& [index, track] : m_pTracks)
        Advance(track, seconds);
}

void Skeleton::Advance(Track& track, float seconds) {
    while (const std::shared_ptr<TrackEntry> entry = track.current) {
        // False also when a listener replaced the entry; the new one then starts at the next
        // `Advance`.
        if (!entry->m_bFinished && !RunToCompletion(track, *entry, seconds))
            return;
        // Time left over carries on. With 0.1 s to go and a step of 0.25, the queued entry gets
        // 0.15; with an empty queue, a looping entry spends it in the next round.
        if (!track.queue.empty()) {
            Switch(track, std::move(track.queue.front()));
            track.queue.pop_front();
            // What a listener queues anew at each completion must not hold the frame for ever.
            if (entry->m_pAnimation->duration <= kTolerance)
                return;
        } else if (entry->m_bFinished) {
            if (entry->m_nTrack > 0)
                Switch(track, nullptr);
            return;
        }
    }
}

/// Spends `seconds` on the entry. True when it has completed and is still the track's.
bool Skeleton::RunToCompletion(const Track& track, TrackEntry& entry, float& seconds) {
    const SkeletonAnimation& animation = *entry.m_pAnimation;
    const float left = animation.duration - entry.m_fTime;
    // With 0.1 s left, a step of 0.09995 completes now, not a frame later, and the time snaps to
    // the end.
    const bool completes = seconds >= left - kTolerance;
    entry.m_fTime = completes ? animation.duration : entry.m_fTime + seconds;
    seconds = std::max(seconds - left, 0.f);

    const auto& events = animation.events;
    // Relies on events sorted by time. The index moves on before the signal goes out, so no event
    // repeats within a loop.
    while (entry.m_nNextEvent < events.size() && events[entry.m_nNextEvent].time <= entry.m_fTime + kTolerance) {
        event.Emit(entry, events[entry.m_nNextEvent++].name);
        if (track.current.get() != &entry)
            return false;
    }
    if (!completes)
        return false;

    // Settled before the signal, so a listener sees a finished entry, or a loop back at time 0.
    entry.m_bFinished = !entry.m_bLoop;
    if (entry.m_bLoop) {
        entry.m_fTime = 0;
        entry.m_nNextEvent = 0;
    }
    entry.completed.Emit(entry);
    return track.current.get() == &entry;
}

void Skeleton::UpdatePose() {
    m_pPose.bones.clear();
    m_pPose.colors.clear();
    m_pPose.pictures.clear();
    for (const SkeletonData::Bone& bone : m_pData->bones)
        m_pPose.bones.push_back(bone.rest);
    for (const SkeletonData::Slot& slot : m_pSkin->slots) {
        m_pPose.colors.push_back(slot.color);
        m_pPose.pictures.push_back(slot.restPicture);
    }

    // The map runs in rising order, so higher tracks write last.
    for (const auto& [index, track] : m_pTracks) {
        if (track.current)
            Apply(*track.current->m_pAnimation, track.current->m_fTime);
    }
    // The second test avoids a division by zero when the mix time is set to 0 during a fade.
    if (m_fMixLeft > 0 && m_fMixSeconds > 0)
        MixWithOldPose();
}

void Skeleton::Apply(const SkeletonAnimation& animation, float time) {
    // Keys are offsets or factors on the rest pose, not on lower tracks: rest angle 30 with key 15
    // gives 45. Colours and pictures replace outright. What an animation has no keys for stays as
    // lower tracks left it.
    const auto& bones = m_pData->bones;
    for (const auto& [bone, keys] : animation.moves)
        m_pPose.bones[bone].position = bones[bone].rest.position + keys.Evaluate(time);
    for (const auto& [bone, keys] : animation.rotations)
        m_pPose.bones[bone].angle = bones[bone].rest.angle + keys.Evaluate(time);
    for (const auto& [bone, keys] : animation.scales)
        m_pPose.bones[bone].scale = bones[bone].rest.scale * keys.Evaluate(time);
    for (const auto& [slot, keys] : animation.colors)
        m_pPose.colors[slot] = keys.Evaluate(time);
    for (const auto& [slot, keys] : animation.pictures)
        m_pPose.pictures[slot] = keys.Held(time);
}

void Skeleton::MixWithOldPose() {
    // The old pose's share: 0.15 s left of 0.2 gives 0.75. For angles, old 350 and new 10 differ
    // by -20, so half weight gives 0.
    const float weight = Clamp01(m_fMixLeft / m_fMixSeconds);
    for (size_t i = 0; i < m_pPose.bones.size(); ++i) {
        BonePose& bone = m_pPose.bones[i];
        const BonePose& old = m_pOldPose.bones[i];
        bone.position = Lerp(bone.position, old.position, weight);
        bone.scale = Lerp(bone.scale, old.scale, weight);
        // The short way round, or a wheel would unwind.
        bone.angle += std::remainder(old.angle - bone.angle, 360.f) * weight;
    }
    // Pictures are not blended; the new one shows at once.
    for (size_t i = 0; i < m_pPose.colors.size(); ++i)
        m_pPose.colors[i] = Lerp(m_pPose.colors[i], m_pOldPose.colors[i], weight);
}

const std::vector<Skeleton::Piece>& Skeleton::Pieces() {
    UpdatePose();
    const auto placementOf = [this](std::optional<size_t> bone) { return bone ? m_pBonePlacements[*bone] : Affine{}; };
    m_pBonePlacements.clear();
    // A parent must stand before its children in the data, since its placement is looked up here.
    for (size_t i = 0; i < m_pData->bones.size(); ++i)
        m_pBonePlacements.push_back(placementOf(m_pData->bones[i].parent) * m_pPose.bones[i].ToAffine());

    m_pPieces.clear();
    for (size_t i = 0; i < m_pSkin->slots.size(); ++i) {
        const SkeletonData::Slot& slot = m_pSkin->slots[i];
        const auto picture = std::ranges::find(slot.pictures, m_pPose.pictures[i], &SkeletonData::Picture::name);
        // A picture name that the slot lacks, or a picture without a sprite, draws nothing.
        if (picture == slot.pictures.end() || !picture->sprite)
            continue;
        const Affine placement = placementOf(slot.bone) * picture->pose.ToAffine();
        m_pPieces.push_back({picture->sprite.get(), placement, m_pPose.colors[i], slot.additive});
    }
    return m_pPieces;
}

} // namespace qv
