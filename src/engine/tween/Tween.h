#pragma once

#include "engine/base/Delegate.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Path.h"

namespace qv {

class CanvasGroup;
class Graphic;
class Image;
class SceneObject;
class TweenNode;

enum class ELoop {
    Restart, ///< Each pass begins at the start.
    Yoyo     ///< Every second pass runs backwards.
};

/// Names a motion that runs by itself, from the next tween step on:
///
///     Tween::Scale(icon, 1.2f, 0.2f).SetEase(EEase::OutBack).OnComplete({this, &Hint::OnShown});
///
/// A tween reads its start value when it starts, after any delay, and ends exactly on its end value. It eases out-quad
/// unless told otherwise, runs on inactive objects too, and stops without a word when its target is destroyed. This
/// handle may be copied or dropped; once the tween is over, or when there was no target, every call does nothing.
class Tween {
public:
    static constexpr int kEndless = -1;

    Tween() = default;

    // In the world.
    static Tween Move(Handle<SceneObject> target, Vec3 to, float seconds);
    static Tween MoveX(Handle<SceneObject> target, float to, float seconds);
    static Tween MoveY(Handle<SceneObject> target, float to, float seconds);
    /// From where the object then is, along `points`. Raises when their number does not suit the kind.
    static Tween MoveAlong(Handle<SceneObject> target, EPath kind, std::vector<Vec3> points, float seconds);

    // In the parent's space.
    static Tween LocalMove(Handle<SceneObject> target, Vec3 to, float seconds);
    static Tween LocalMoveX(Handle<SceneObject> target, float to, float seconds);
    static Tween LocalMoveY(Handle<SceneObject> target, float to, float seconds);
    static Tween LocalMoveAlong(Handle<SceneObject> target, EPath kind, std::vector<Vec3> points, float seconds);
    static Tween AnchoredMove(Handle<SceneObject> target, Vec2 to, float seconds);
    static Tween AnchoredMoveX(Handle<SceneObject> target, float to, float seconds);
    static Tween AnchoredMoveY(Handle<SceneObject> target, float to, float seconds);
    static Tween Scale(Handle<SceneObject> target, Vec3 to, float seconds);
    static Tween Scale(Handle<SceneObject> target, float to, float seconds);
    /// Angles are not wrapped: from 0 to 720 is two turns.
    static Tween Rotate(Handle<SceneObject> target, Vec3 toDegrees, float seconds);
    static Tween Rotate(Handle<SceneObject> target, float toDegrees, float seconds);
    /// The size delta.
    static Tween Size(Handle<SceneObject> target, Vec2 to, float seconds);

    // Looks. Images, texts, sprite renderers and skeletons are all graphics.
    static Tween Fade(Handle<Graphic> target, float toAlpha, float seconds);
    static Tween Fade(Handle<CanvasGroup> target, float toAlpha, float seconds);
    static Tween Tint(Handle<Graphic> target, Color to, float seconds);
    static Tween Fill(Handle<Image> target, float to, float seconds);

    /// Any number. `get` and `set` are called only while `target` lives.
    static Tween Value(Handle<Tracked> target, Delegate<float()> get, Delegate<void(float)> set, float to,
                       float seconds);

    /// Kills every tween of that object or component, and every sequence that it owns or takes part in.
    static void KillAll(Handle<Tracked> target);

    // Settings, to be made before it starts or joins a sequence.

    Tween SetEase(EEase ease) const;
    /// Waits once, before the first pass.
    Tween SetDelay(float seconds) const;
    /// The number of passes, or `kEndless`. There and back is two.
    Tween SetLoops(int passes, ELoop kind = ELoop::Restart) const;
    /// The end value, or each point of the path, is added to the start value.
    Tween SetRelative() const;
    /// Ignores the time scale.
    Tween SetUnscaled() const;
    /// After each change.
    Tween OnUpdate(Action action) const;
    /// After the last pass; never when it is killed.
    Tween OnComplete(Action action) const;

    /// Neither completed nor killed, though perhaps waiting or paused.
    bool IsActive() const;
    bool IsPlaying() const;
    void Pause() const;
    void Play() const;
    /// Stops it where it is.
    void Kill() const;
    /// Jumps to the end now, running the callbacks on the way. An endless tween has no end and goes on.
    void Complete() const;

protected:
    explicit Tween(std::weak_ptr<TweenNode> node) : m_pNode(std::move(node)) {}

    /// Null once it is over.
    std::shared_ptr<TweenNode> Node() const;

private:
    friend class Sequence;
    friend class TweenRunner;

    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenNode> m_pNode;
};

/// Tweens, waits and callbacks on one time line:
///
///     Sequence::Create(this).Append(Tween::Scale(icon, 1.2f, 0.2f)).AppendInterval(1).OnComplete(done);
///
/// A tween that joins it is played, paused and completed by the sequence alone. Its start value is read once, so every
/// pass of a looping sequence is the same. The sequence stops when its owner is destroyed, or the target of a tween
/// that it has yet to finish. It has no ease of its own.
class Sequence : public Tween {
public:
    Sequence() = default;

    static Sequence Create(Handle<Tracked> owner = nullptr);

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action action) const;
    /// Together with what was appended last.
    Sequence Join(const Tween& tween) const;
    /// At a time from the sequence's start.
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence InsertCallback(float atSeconds, Action action) const;

private:
    explicit Sequence(const Tween& tween) : Tween(tween) {}

    template <class Change>
    Sequence Edit(Change change) const;
};

} // namespace qv
