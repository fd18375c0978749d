#pragma once

#include "engine/base/Signal.h"
#include "engine/skeleton/SkeletonData.h"

#include <deque>
#include <map>

namespace qv {

/// One playing of an animation on a track. It lives until it is replaced or its track lets go of it.
class TrackEntry final : public Tracked {
public:
    int TrackIndex() const { return m_nTrack; }
    const std::string& AnimationName() const { return m_pAnimation->name; }
    bool Loops() const { return m_bLoop; }
    /// Seconds into the current loop.
    float Time() const { return m_fTime; }
    /// It has played to its end and does not loop.
    bool IsFinished() const { return m_bFinished; }

    /// At the end of each loop; never once the entry is replaced.
    Signal<TrackEntry&> completed;

private:
    friend class Skeleton;

    std::shared_ptr<const SkeletonAnimation> m_pAnimation;
    int m_nTrack = 0;
    bool m_bLoop = false;
    bool m_bFinished = false;
    float m_fTime = 0;
    size_t m_nNextEvent = 0;
};

/// A skeleton in motion: its skin and the animations on its numbered tracks, of which a higher overrides a lower.
/// Track 0 holds the last pose of a finished animation; a higher track lets go. Listeners may do anything to it.
class Skeleton {
public:
    /// One picture of the current pose.
    struct Piece {
        const Sprite* sprite = nullptr;
        /// From the sprite's centre to the skeleton's space.
        Affine placement;
        Color color;
        bool additive = false;
    };

    Skeleton() { Reset(nullptr); }

    /// At rest in the default skin, with empty tracks. The listeners of `event` stay.
    void Reset(Asset<SkeletonData> data);
    /// Without data it has no bones and no animations.
    const SkeletonData& Data() const { return *m_pData; }

    const std::string& SkinName() const { return m_pSkin->name; }
    /// An unknown name is logged and changes nothing.
    void SetSkin(std::string_view name);

    /// Replaces what the track plays and has queued. An unknown name is logged and plays as an animation of no length,
    /// so that nobody waits for ever.
    Handle<TrackEntry> Play(int track, std::string_view animation, bool loop);
    /// Plays when the entry before it next completes, or at once on an empty track.
    Handle<TrackEntry> Queue(int track, std::string_view animation, bool loop);
    void ClearTrack(int track);
    Handle<TrackEntry> Current(int track) const;

    /// How long the old pose takes to give way when a track changes.
    void SetMixSeconds(float seconds) { m_fMixSeconds = seconds; }
    void Advance(float seconds);

    /// What to draw, back to front; good until the next call.
    const std::vector<Piece>& Pieces();

    /// An animation has reached one of its named events.
    Signal<TrackEntry&, const std::string&> event;

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>> queue;
    };

    struct Pose {
        std::vector<BonePose> bones;
        std::vector<Color> colors;
        std::vector<std::string_view> pictures;
    };

    std::shared_ptr<TrackEntry> MakeEntry(int track, std::string_view animation, bool loop) const;
    void Switch(Track& track, std::shared_ptr<TrackEntry> entry);
    void Advance(Track& track, float seconds);
    bool RunToCompletion(const Track& track, TrackEntry& entry, float& seconds);
    void UpdatePose();
    void Apply(const SkeletonAnimation& animation, float time);
    void MixWithOldPose();

    Asset<SkeletonData> m_pData;
    const SkeletonData::Skin* m_pSkin = nullptr;
    /// A track is never erased, since a listener may be running inside it.
    std::map<int, Track> m_pTracks;
    Pose m_pPose;
    Pose m_pOldPose;
    float m_fMixSeconds = 0;
    float m_fMixLeft = 0;
    bool m_bAdvanced = false;
    std::vector<Affine> m_pBonePlacements;
    std::vector<Piece> m_pPieces;
};

} // namespace qv
