/*
 * Turns a time into a visible state. `Seek` takes off the delay, `ShowElapsed` splits the rest
 * into a pass and a position in it, and `Show` displays that. A tween on its own is advanced by
 * frame times and kills itself at its end. A nested one gets its time from its `SequenceNode` and
 * stays alive at its end, so that it can be played back or again.
 */
#include "engine/tween/TweenNode.h"

#include "engine/base/Log.h"

namespace qv {

namespace {

/// Sums of frame times miss round numbers by less than this.
constexpr double kTolerance = 1e-6;
// Lies before every part, as starts are never negative. Zero would not do: a part that starts at 0
// would count as begun.
constexpr double kBeforeStart = -1;

} // namespace

TweenNode::TweenNode(const Tracked* target, float seconds)
    : m_dSeconds(seconds > 0 ? seconds : 0), m_pLife(target ? target->GetLife() : nullptr) {}

double TweenNode::TotalSeconds() const {
    if (settings.passes == Tween::kEndless)
        return std::numeric_limits<double>::infinity();
    return settings.delay + m_dSeconds * settings.passes;
}

void TweenNode::Seek(double time) {
    if (IsOver())
        return;
    m_dTime = time;
    if (time < settings.delay - kTolerance) {
        m_bAtEnd = false;
        // A tween still waiting out its first delay counts as rewound, so its target is not
        // touched before `Begin` has read the start value.
        if (!std::exchange(m_bRewound, true))
            Guarded([this] { Rewind(); });
        return;
    }

    const bool atEnd = time >= TotalSeconds() - kTolerance;
    // Staying at the end must not run the callbacks again.
    if (atEnd && m_bAtEnd)
        return;
    m_bAtEnd = atEnd;
    m_bRewound = false;
    if (!Guarded([&] { ShowElapsed(std::max(time - settings.delay, 0.0), atEnd); }))
        Kill();
    if (!IsOver())
        Guarded(settings.onUpdate);
    if (!atEnd || IsOver())
        return;
    if (!m_bNested)
        Kill();
    Guarded(settings.onComplete);
}

void TweenNode::ShowElapsed(double elapsed, bool atEnd) {
    if (!std::exchange(m_bBegun, true))
        Begin();

    int64_t pass = 0;
    double position = m_dSeconds;
    if (atEnd) {
        // The end belongs to the last pass. With 3 passes of 2 seconds, `fmod` would turn 6 into
        // position 0 of a fourth.
        pass = settings.passes - 1;
    } else if (m_dSeconds > 0) {
        position = std::fmod(elapsed, m_dSeconds);
        // 5 seconds in passes of 2 give position 1 in pass 2, the third. Rounding absorbs a
        // quotient just below a whole number.
        pass = std::llround((elapsed - position) / m_dSeconds);
    }
    Show(pass, RunsBackwards(pass) ? m_dSeconds - position : position);
}

void TweenNode::Complete() {
    if (!m_bNested && std::isfinite(TotalSeconds()))
        Seek(TotalSeconds());
}

float TweenNode::Share(double position) const {
    if (m_dSeconds > 0)
        return Ease(settings.ease, static_cast<float>(position / m_dSeconds));
    return m_bRewound ? 0 : 1;
}

void SequenceNode::Append(std::shared_ptr<TweenNode> node) {
    m_dLastAppend = m_dSeconds;
    Join(std::move(node));
}

void SequenceNode::AppendInterval(double seconds) {
    m_dLastAppend = m_dSeconds;
    m_dSeconds += std::max(seconds, 0.0);
}

void SequenceNode::Insert(double start, std::shared_ptr<TweenNode> node) {
    if (!node || node->IsNested() || node.get() == this)
        return;
    start = std::max(start, 0.0);
    node->Nest();
    // The length is taken now; a delay or pass count that `node` gets later does not stretch the
    // sequence.
    m_dSeconds = std::max(m_dSeconds, start + node->TotalSeconds());
    m_pParts.insert(std::ranges::upper_bound(m_pParts, start, {}, &Part::start), {start, std::move(node)});
}

bool SequenceNode::HasLostTarget() const {
    // A part that has already reached its end no longer needs its target.
    const auto isStranded = [](const Part& part) { return !part.node->IsAtEnd() && part.node->HasLostTarget(); };
    return TweenNode::HasLostTarget() || std::ranges::any_of(m_pParts, isStranded);
}

bool SequenceNode::Involves(const Tracked& target) const {
    return TweenNode::Involves(target) ||
           std::ranges::any_of(m_pParts, [&](const Part& part) { return part.node->Involves(target); });
}

void SequenceNode::Kill() {
    TweenNode::Kill();
    for (const Part& part : m_pParts)
        part.node->Kill();
}

void SequenceNode::Show(int64_t pass, double position) {
    // A long frame may cross the end of a pass, whose last callbacks must still run.
    while (m_nPass < pass && !IsOver()) {
        PlayTo(RunsBackwards(m_nPass) ? kBeforeStart : m_dSeconds);
        // Before a forward pass all parts are rewound, so that they play and complete anew.
        if (!RunsBackwards(++m_nPass))
            PlayTo(kBeforeStart);
    }
    m_nPass = pass;
    PlayTo(position);
}

void SequenceNode::Rewind() {
    m_nPass = 0;
    PlayTo(kBeforeStart);
}

void SequenceNode::PlayTo(double position) {
    // Where two parts change one value, the one that the time reaches last must win. Walk by index: a callback may
    // add parts.
    const bool backwards = std::exchange(m_dPosition, position) > position;
    for (size_t i = 0; i < m_pParts.size() && !IsOver(); ++i) {
        const Part& part = m_pParts[backwards ? m_pParts.size() - 1 - i : i];
        part.node->Seek(position - part.start);
    }
}

} // namespace qv
