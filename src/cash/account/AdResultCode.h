#pragma once

namespace qv {

/// The outcome of a rewarded video.
enum class AdResultCode {
    /// The reward may be paid.
    AD_RESULT_SUCCEED = 0,
    /// No video was shown.
    AD_RESULT_RV_FAIL = 1,
    /// It was shown, but the cash server did not confirm that.
    AD_RESULT_SS_FAIL = 2,
};

} // namespace qv
