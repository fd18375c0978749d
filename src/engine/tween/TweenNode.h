#pragma once

#include "engine/tween/Tween.h"

namespace qv {

/// What a `Tween` names: the timing that all tweens share. Its state follows from the time alone, so that a sequence
/// can play it forwards, backwards and again. By itself it changes nothing, which makes it a sequence's callback.
class TweenNode {
public:
    struct Settings {
        EEase ease = EEase::OutQuad;
        double delay = 0;
        int passes = 1;
        ELoop loop = ELoop::Restart;
        bool relative = false;
        bool unscaled = false;
        bool paused = false;
        Action onUpdate;
        Action onComplete;
    };

    /// Without a target it lives until it completes or is killed.
    TweenNode(const Tracked* target, float seconds);
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;
    virtual ~TweenNode() = default;

    bool IsOver() const { return m_bKilled || HasLostTarget(); }
    bool IsNested() const { return m_bNested; }
    bool IsAtEnd() const { return m_bAtEnd; }
    virtual bool HasLostTarget() const { return m_pLife && !*m_pLife; }
    virtual bool Involves(const Tracked& target) const { return m_pLife == target.GetLife(); }
    /// With the delay and every pass; infinite when endless.
    double TotalSeconds() const;

    void Advance(float seconds) { Seek(m_dTime + seconds); }
    /// Shows the state at that time from its beginning. A time before the start rewinds it.
    void Seek(double time);
    void Complete();
    virtual void Kill() { m_bKilled = true; }
    /// From now on a sequence plays it, and it outlasts its end.
    void Nest() { m_bNested = true; }

    Settings settings;

protected:
    /// Reads the start value.
    virtual void Begin() {}
    /// Shows the state `position` seconds into the motion, which is reached in pass number `pass`.
    virtual void Show(int64_t /*pass*/, double /*position*/) {}
    virtual void Rewind() { Show(0, 0); }

    bool RunsBackwards(int64_t pass) const { return settings.loop == ELoop::Yoyo && pass % 2 == 1; }
    /// The eased share of the way at `position`.
    float Share(double position) const;

    /// Of one pass.
    double m_dSeconds;

private:
    void ShowElapsed(double elapsed, bool atEnd);

    Tracked::Life m_pLife;
    double m_dTime = 0;
    bool m_bBegun = false;
    bool m_bRewound = true;
    bool m_bAtEnd = false;
    bool m_bKilled = false;
    bool m_bNested = false;
};

/// What a `Sequence` names.
class SequenceNode final : public TweenNode {
public:
    explicit SequenceNode(const Tracked* owner) : TweenNode(owner, 0) {}

    /// `node` may be null, which adds nothing.
    void Append(std::shared_ptr<TweenNode> node);
    void AppendInterval(double seconds);
    void Join(std::shared_ptr<TweenNode> node) { Insert(m_dLastAppend, std::move(node)); }
    void Insert(double start, std::shared_ptr<TweenNode> node);

    bool HasLostTarget() const override;
    bool Involves(const Tracked& target) const override;
    void Kill() override;

private:
    struct Part {
        double start;
        std::shared_ptr<TweenNode> node;
    };

    void Show(int64_t pass, double position) override;
    void Rewind() override;
    void PlayTo(double position);

    /// By their start.
    std::vector<Part> m_pParts;
    double m_dLastAppend = 0;
    double m_dPosition = 0;
    int64_t m_nPass = 0;
};

} // namespace qv
