/*
 * Implements the handles through which game code steers motions. A handle holds only a weak
 * pointer to its node, and its calls go through Node, which gives null once the node is gone or
 * over, so late calls fall through. With applies a change to a live node, Edit does the same for
 * sequences, and both return a copy of the handle for chaining. The nodes themselves do the
 * moving, and TweenRunner takes in new sequences.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenNode.h"
#include "engine/tween/TweenRunner.h"

namespace qv {

namespace {

// Wraps an action as a node without a target, so a sequence can place it like a tween. It goes
// straight into the sequence and is not handed to the runner here.
std::shared_ptr<TweenNode> MakeCallback(Action action) {
    auto node = std::make_shared<TweenNode>(nullptr, 0);
    node->settings.onComplete = std::move(action);
    return node;
}

} // namespace

std::shared_ptr<TweenNode> Tween::Node() const {
    // Something else may still hold a node that is over, so a successful lock is not enough. The
    // shared pointer returned keeps the node alive while the caller works on it.
    std::shared_ptr<TweenNode> node = m_pNode.lock();
    return node && !node->IsOver() ? node : nullptr;
}

// The change runs at once or not at all, which is why the callers' lambdas may capture by
// reference and move from their arguments.
template <class Change>
Tween Tween::With(Change change) const {
    if (const auto node = Node())
        change(*node);
    return *this;
}

void Tween::KillAll(Handle<Tracked> target) {
    if (target)
        TweenRunner::Get().KillAll(*target);
}

Tween Tween::SetEase(EEase ease) const {
    return With([&](TweenNode& node) { node.settings.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    // Written so that a NaN, which fails the comparison, becomes 0 just as a negative delay does.
    return With([&](TweenNode& node) { node.settings.delay = seconds > 0 ? seconds : 0; });
}

Tween Tween::SetLoops(int passes, ELoop kind) const {
    return With([&](TweenNode& node) {
        // Any negative number means endless, and 0 is raised to one pass: -3 gives kEndless, 0
        // gives 1, 2 stays 2.
        node.settings.passes = passes < 0 ? kEndless : std::max(passes, 1);
        node.settings.loop = kind;
    });
}

Tween Tween::SetRelative() const {
    return With([](TweenNode& node) { node.settings.relative = true; });
}

Tween Tween::SetUnscaled() const {
    return With([](TweenNode& node) { node.settings.unscaled = true; });
}

Tween Tween::OnUpdate(Action action) const {
    return With([&](TweenNode& node) { node.settings.onUpdate = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
    return With([&](TweenNode& node) { node.settings.onComplete = std::move(action); });
}

bool Tween::IsActive() const {
    return Node() != nullptr;
}

bool Tween::IsPlaying() const {
    const auto node = Node();
    return node && !node->settings.paused;
}

void Tween::Pause() const {
    With([](TweenNode& node) { node.settings.paused = true; });
}

void Tween::Play() const {
    With([](TweenNode& node) { node.settings.paused = false; });
}

void Tween::Kill() const {
    With([](TweenNode& node) { node.Kill(); });
}

void Tween::Complete() const {
    With([](TweenNode& node) { node.Complete(); });
}

// The cast also gives null for a null node, so an empty handle or a finished sequence skips the
// change.
template <class Change>
Sequence Sequence::Edit(Change change) const {
    if (const auto sequence = std::dynamic_pointer_cast<SequenceNode>(Node()))
        change(*sequence);
    return *this;
}

Sequence Sequence::Create(Handle<Tracked> owner) {
    return Sequence(TweenRunner::Get().Start(std::make_shared<SequenceNode>(owner.Get())));
}

Sequence Sequence::Append(const Tween& tween) const {
    // Node is protected and can be called on another Tween only because Tween befriends Sequence.
    // A tween that is already over arrives in the sequence as null.
    return Edit([&](SequenceNode& sequence) { sequence.Append(tween.Node()); });
}

Sequence Sequence::AppendInterval(float seconds) const {
    return Edit([&](SequenceNode& sequence) { sequence.AppendInterval(seconds); });
}

Sequence Sequence::AppendCallback(Action action) const {
    return Edit([&](SequenceNode& sequence) { sequence.Append(MakeCallback(std::move(action))); });
}

Sequence Sequence::Join(const Tween& tween) const {
    return Edit([&](SequenceNode& sequence) { sequence.Join(tween.Node()); });
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    return Edit([&](SequenceNode& sequence) { sequence.Insert(atSeconds, tween.Node()); });
}

Sequence Sequence::InsertCallback(float atSeconds, Action action) const {
    return Edit([&](SequenceNode& sequence) { sequence.Insert(atSeconds, MakeCallback(std::move(action))); });
}

} // namespace qv
