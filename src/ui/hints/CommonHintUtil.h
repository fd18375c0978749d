#pragma once

#include "core/host/Singleton.h"
#include "core/time/TimeList.h"
#include "ui/hints/CommonHintInfo.h"

#include <map>

namespace qv {

class CommonHint;

/// The short-lived messages that show above every screen: tips, flying rewards, floating texts and dialogs. Positions
/// are in the world and times in seconds; the defaults are what the game uses.
///
/// With `enterqueue` a hint waits in the queue of its kind, whose pace is the `quedueduration` of the first caller.
/// A callback may be paying a reward, so it runs even when its hint cannot show; a dialog then answers false.
class CommonHintUtil : public Singleton<CommonHintUtil> {
public:
    /// On entering a scene, after `CommonHintRoot::Initalize`.
    static void Initalize();
    /// On leaving a scene: ends every hint, queued or showing, and empties the pools. Dialogs go unanswered; the other
    /// hints run their callbacks now.
    static void Recycle();
    /// Once a frame: advances the queues.
    static void Update();

    /// A line in the middle of the screen that rests, rises and vanishes.
    static void ShowTips(std::string_view tips, float quedueduration = 0.3f, float animduration = 0.4f,
                         HintCallback endcallback = {},
                         CommonHintOverType overType = CommonHintOverType::IMMIDATE_DISABLE, bool enterqueue = true,
                         CommonHintShowType showType = CommonHintShowType::DELAY_SHOW, float delaytime = 0.5f);

    /// `count` icons burst out at `startpos` and fly to `endpos`, at a pace of their own whatever `animduration` and
    /// `offectx` say. `callback` follows the last one's arrival.
    static void ShowFlyAnimation(std::string_view flytext, std::string_view icon, Vec3 startpos, Vec3 endpos, int count,
                                 HintCallback callback = {}, float offectx = 0, float animduration = 0.7f,
                                 float quedueduration = 0.3f, bool enterqueue = false);

    /// `callback` gets true for OK, and false for the cancel and close buttons. A native ad shows while it is up.
    static void ShowDialog(std::string_view dialogtext, std::string_view title, DialogType dialogType,
                           HintCallback callback = {}, float quedueduration = 0.3f, bool enterqueue = false);
    /// The dialog that says that no video is ready.
    static void ShowNoRVLoaded();

    /// A name, an icon and a value that rest, then rise by `offecy`. `outlinename` is the colour "rrggbb" of their
    /// outline. It is never queued, whatever `enterqueue` says.
    static void ShowFloatingText(std::string_view floatingtext, std::string_view icon, std::string_view itemname,
                                 Vec3 startpos, std::string_view outlinename, HintCallback endcallback = {},
                                 float duration = 0.5f, float offecy = 50, float quedueduration = 0.3f,
                                 bool enterqueue = false, CommonHintShowType showType = CommonHintShowType::DELAY_SHOW,
                                 float delaytime = 0.5f);

    static void ShowHints(std::shared_ptr<CommonHintInfo> info, CommonHintType type, float quedueduration,
                          bool enterqueue);

private:
    std::map<CommonHintType, TimeList<CommonHint>> m_pTimelists;
    bool m_bRecycling = false;
};

} // namespace qv
