/*
 * Turns each request into a hint: a Show method fills a record from CommonHintInfoPool, and
 * ShowHints takes a hint of the right type, makes it ready with that record and shows or queues
 * it. Queued hints wait in one queue for each type, which Update drives. Recycle clears the
 * queues, abandons the hints that are still out and then clears the pools, with m_bRecycling
 * telling ShowHints not to start anything meanwhile.
 */
#include "ui/hints/CommonHintUtil.h"

#include "core/log/Logger.h"
#include "data/audio/AudioManager.h"
#include "platform/ads/Advertisement.h"
#include "ui/hints/CommonHintPools.h"
#include "ui/hints/CommonHintRoot.h"

namespace qv {
namespace {

std::shared_ptr<CommonHintInfo> NewInfo(std::string_view message, Vec3 startpos, HintCallback endcallback) {
    std::shared_ptr<CommonHintInfo> info = CommonHintInfoPool::Creat();
    info->hintmsg = message;
    info->startpos = startpos;
    info->endcallback = std::move(endcallback);
    return info;
}

// A missing root gives the zero position instead of a null dereference.
Vec3 PositionOf(const Handle<SceneObject>& root) {
    return root ? root->Position() : Vec3();
}

} // namespace

void CommonHintUtil::Initalize() {
    CommonHintInfoPool::Initialize();
    CommonHintInstancePool::Initialize();
}

void CommonHintUtil::Recycle() {
    CommonHintUtil& self = Instance();
    // Hints that were waiting leave their queues here but are still in use, so the loop below
    // abandons them too.
    for (auto& [type, queue] : self.m_pTimelists)
        queue.Clear();
    self.m_bRecycling = true;
    // HintsInUse returns a copy, which matters because a hint that ends is erased from the real
    // list.
    for (const std::shared_ptr<CommonHint>& hint : CommonHintInstancePool::HintsInUse())
        Logger::Guard([&] { hint->Abandon(); });
    self.m_bRecycling = false;

    // The pools are cleared last, since the abandoned hints have just put their records, their
    // objects and themselves back.
    CommonHintInfoPool::Clear();
    CommonHintInstancePool::Clear();
    CommonHintTemplatePool::Clear();
}

void CommonHintUtil::Update() {
    for (auto& [type, queue] : Instance().m_pTimelists)
        queue.Update();
}

void CommonHintUtil::ShowTips(std::string_view tips, float quedueduration, float animduration, HintCallback endcallback,
                              CommonHintOverType, bool enterqueue, CommonHintShowType showType, float delaytime) {
    const auto info = NewInfo(tips, PositionOf(CommonHintRoot::CommonHintTipTra()), std::move(endcallback));
    info->duration = animduration;
    info->showType = showType;
    info->delaytime = delaytime;
    ShowHints(info, CommonHintType::TIPS, quedueduration, enterqueue);
}

void CommonHintUtil::ShowFlyAnimation(std::string_view flytext, std::string_view icon, Vec3 startpos, Vec3 endpos,
                                      int count, HintCallback callback, float offectx, float animduration,
                                      float quedueduration, bool enterqueue) {
    const auto info = NewInfo(flytext, startpos, std::move(callback));
    info->spritename = icon;
    info->endpos = endpos;
    info->animeCount = count;
    info->duration = animduration;
    info->offectx = offectx;
    // Without an audio manager the icons fly silently.
    if (const Handle<AudioManager> audio = AudioManager::Existing())
        audio->Play("coin");
    ShowHints(info, CommonHintType::MULTIANIMATION, quedueduration, enterqueue);
}

void CommonHintUtil::ShowDialog(std::string_view dialogtext, std::string_view title, DialogType dialogType,
                                HintCallback callback, float quedueduration, bool enterqueue) {
    Logger::Guard([] { Advertisement::Instance()->ShowNativeAd("通用提示", 0); });
    // Wraps the caller's callback so that the native ad is cleaned up with the answer. The
    // callback has a Guard of its own, so that cleanNativeView still follows when it fails.
    const auto answered = [callback](bool confirmed) {
        Logger::Guard([&] { callback(confirmed); });
        Advertisement::Instance()->cleanNativeView();
    };
    const auto info = NewInfo(dialogtext, PositionOf(CommonHintRoot::CommonHintDialogTra()), answered);
    info->dialogtitle = title;
    info->dialogType = dialogType;
    ShowHints(info, CommonHintType::DIALOG, quedueduration, enterqueue);
}

void CommonHintUtil::ShowNoRVLoaded() {
    ShowDialog("抱歉，视频还未准备好请稍后再重新尝试", "没有视频", DialogType::SURE);
}

void CommonHintUtil::ShowFloatingText(std::string_view floatingtext, std::string_view icon, std::string_view itemname,
                                      Vec3 startpos, std::string_view outlinename, HintCallback endcallback,
                                      float duration, float offecy, float quedueduration, bool /*enterqueue*/,
                                      CommonHintShowType showType, float delaytime) {
    const auto info = NewInfo(floatingtext, startpos, std::move(endcallback));
    info->spritename = icon;
    info->itemname = itemname;
    // Only the height differs: from (10, 200, 0) an offecy of 50 gives (10, 250, 0).
    info->endpos = startpos + Vec3(0, offecy, 0);
    info->outlinename = outlinename;
    info->duration = duration;
    info->showType = showType;
    info->delaytime = delaytime;
    // Floating texts do not queue, so several can be on show at once.
    ShowHints(info, CommonHintType::FLOATINGTEXT, quedueduration, false);
}

// The first queued hint of a type creates its queue with quedueduration; later ones join that
// queue and their own value has no effect. With 0.5 first and 2 next, the queue keeps 0.5.
void CommonHintUtil::ShowHints(std::shared_ptr<CommonHintInfo> info, CommonHintType type, float quedueduration,
                               bool enterqueue) {
    const std::shared_ptr<CommonHint> hint = CommonHintInstancePool::CreatHint(type);
    if (!hint)
        return;
    // Made ready before it is queued, so a waiting hint may already hold its hidden object.
    hint->Ready(std::move(info));
    if (Instance().m_bRecycling) // The callback of one hint often asks for the next.
        hint->Abandon();
    else if (enterqueue)
        Instance().m_pTimelists.try_emplace(type, quedueduration).first->second.AddItem(hint);
    else
        hint->Show();
}

} // namespace qv
