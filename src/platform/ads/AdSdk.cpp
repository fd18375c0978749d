/*
 * Turns an ad notice into a line of log text, with the notice's value as the index into a table of
 * names.
 */
#include "platform/ads/AdSdk.h"

#include "core/text/Format.h"

namespace qv {
namespace {

/// In the order of `EAdNotice`.
constexpr std::string_view kNoticeNames[] = {
    "initialized",         "init failed", "loaded",       "load failed", "shown",   "show failed", "video started",
    "video progress",      "video ended", "video failed", "rewarded",    "clicked", "refreshed",   "refresh failed",
    "close button tapped", "closed"};
// Stops the build when the counts differ; it cannot notice two names in the wrong order.
static_assert(std::size(kNoticeNames) == static_cast<size_t>(EAdNotice::Closed) + 1);

} // namespace

std::string AdNotice::ToString() const {
    const std::string line = Format("Topon {0}: {1}", kNoticeNames[static_cast<size_t>(what)], placementId);
    // Either text alone is enough to add the brackets.
    return code.empty() && message.empty() ? line : Format("{0} (code:{1} message:{2})", line, code, message);
}

} // namespace qv
