#pragma once

#include "core/pools/IRecyclable.h"
#include "engine/base/Delegate.h"
#include "engine/base/Math.h"

#include <string>

namespace qv {

enum class CommonHintType { TIPS, ANIMATION, MULTIANIMATION, DIALOG, FLOATINGTEXT };

/// How a hint's object comes, and how it leaves.
enum class CommonHintShowType { IMMIDATE_SHOW, DO_FADEIN, DELAY_SHOW };
enum class CommonHintOverType { IMMIDATE_DISABLE, DO_FADEANIM };

enum class DialogType { SURE_AND_CANCEL, SURE };

/// Runs once, when a hint ends. The flag is false only for a dialog that was not confirmed.
using HintCallback = Delegate<void(bool)>;

/// What one hint is to show. Positions are in the world, times in seconds. A recycled record keeps most of its values,
/// so whoever fills it sets every field that the hint's kind reads.
struct CommonHintInfo final : IRecyclable {
    std::string hintmsg;
    std::string dialogtitle;
    Vec3 startpos;
    Vec3 endpos;
    HintCallback endcallback;
    std::string spritename;
    float duration = 0;
    DialogType dialogType = DialogType::SURE_AND_CANCEL;
    std::string itemname;
    float offectx = 0;
    /// The outline's colour: "rrggbb".
    std::string outlinename;
    int animeCount = 0;
    CommonHintShowType showType = CommonHintShowType::IMMIDATE_SHOW;
    float delaytime = 0;

    void OnRecycle() override {
        hintmsg.clear();
        spritename.clear();
        endcallback = nullptr;
    }
};

} // namespace qv
