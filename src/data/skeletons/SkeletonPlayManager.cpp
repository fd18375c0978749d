#include "data/skeletons/SkeletonPlayManager.h"

#include "core/log/Logger.h"
#include "engine/skeleton/SkeletonGraphic.h"

#include <algorithm>

namespace qv {

void SkeletonPlayManager::AddSkeletonCompleteCallBack(int trackIndex, Delegate<void(const std::string&)> callback,
                                                      int layer) {
    std::vector<CompleteEvent>& events = completeActionDic[trackIndex];
    const CompleteEvent event{layer, std::move(callback)};
    if (std::ranges::find(events, event) == events.end())
        events.insert(std::ranges::upper_bound(events, layer, std::greater(), &CompleteEvent::layer), event);
}

void SkeletonPlayManager::PlaySkeletonAnimaton(Handle<SkeletonGraphic> graphic, int trackIndex,
                                               std::string_view animation, std::string argument, bool loop) {
    if (!graphic)
        return;
    const Handle<TrackEntry> entry = graphic->GetSkeleton().Play(trackIndex, animation, loop);
    entry->completed.Add({this, [this, trackIndex, argument = std::move(argument)](TrackEntry&) {
                              OnTrackComplete(trackIndex, argument);
                          }});
}

void SkeletonPlayManager::OnTrackComplete(int trackIndex, const std::string& argument) {
    // A copy, since a listener may add another.
    for (const CompleteEvent& event : std::vector(completeActionDic[trackIndex]))
        Logger::Guard([&] { event.action(argument); });
}

} // namespace qv
