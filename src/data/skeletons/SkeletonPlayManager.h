#pragma once

#include "core/host/ComponentSingleton.h"

#include <map>

namespace qv {

class SkeletonGraphic;

/// Plays animations and tells listeners, track by track, when one completes. A track's listeners hear of every
/// skeleton that was played through this manager.
class SkeletonPlayManager final : public ComponentSingleton<SkeletonPlayManager> {
public:
    struct CompleteEvent {
        int layer = 0;
        Delegate<void(const std::string&)> action;

        bool operator==(const CompleteEvent&) const = default;
    };

    /// Higher layers are called first. The same callback on the same layer is added once.
    void AddSkeletonCompleteCallBack(int trackIndex, Delegate<void(const std::string&)> callback, int layer);
    /// `argument` is what the listeners get, at the end of every loop.
    void PlaySkeletonAnimaton(Handle<SkeletonGraphic> graphic, int trackIndex, std::string_view animation,
                              std::string argument, bool loop);

private:
    void OnTrackComplete(int trackIndex, const std::string& argument);

    std::map<int, std::vector<CompleteEvent>> completeActionDic;
};

} // namespace qv
