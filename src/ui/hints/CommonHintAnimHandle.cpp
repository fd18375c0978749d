/*
 * Plays the way a hint's object comes or leaves, and runs the callback when that is over: at once,
 * after a fade or after a delay. Delays are kept in the one shared m_sequenceDic, so that
 * StepTweenAnim can find an object's delay and cut it short.
 */
#include "ui/hints/CommonHintAnimHandle.h"

#include "ui/panels/UIAnimation.h"

namespace qv {
namespace {

void Fade(const SceneObject& object, void (UIAnimation::*play)(Action), Action callback) {
    if (UIAnimation* fade = object.Peek<UIAnimFadeAction>())
        (fade->*play)(std::move(callback));
    else
        callback();
}

} // namespace

void CommonHintAnimHandle::DoShow(Handle<SceneObject> object, CommonHintShowType showType, Action callback,
                                  float delaytime) {
    switch (showType) {
    case CommonHintShowType::IMMIDATE_SHOW: return callback();
    case CommonHintShowType::DO_FADEIN: return Fade(*object, &UIAnimation::PlayShow, std::move(callback));
    case CommonHintShowType::DELAY_SHOW:
        auto& sequences = Instance().m_sequenceDic;
        // Keeps at most one delay for an object, and drops the ended ones, which nothing else
        // removes.
        std::erase_if(sequences, [&](const auto& each) { return each.first == object || !each.second.IsActive(); });
        sequences.emplace_back(object, Sequence::Create(object).AppendInterval(delaytime).OnComplete(callback));
    }
}

void CommonHintAnimHandle::DoHide(Handle<SceneObject> object, CommonHintOverType overType, Action callback) {
    if (overType == CommonHintOverType::DO_FADEANIM)
        Fade(*object, &UIAnimation::PlayHide, std::move(callback));
    else if (overType == CommonHintOverType::IMMIDATE_DISABLE)
        callback();
}

void CommonHintAnimHandle::StepTweenAnim(Handle<SceneObject> object) {
    const auto& sequences = Instance().m_sequenceDic;
    const auto found = std::ranges::find_if(sequences, [&](const auto& each) { return each.first == object; });
    // Completes a copy of the handle, since the callback may lead to another DoShow, which changes
    // m_sequenceDic.
    if (found != sequences.end())
        Tween(found->second).Complete();
}

} // namespace qv
