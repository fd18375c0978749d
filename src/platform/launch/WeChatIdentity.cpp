/*
 * Copies the WeChat union id into the cash account, then reports the account's two WeChat ids as
 * set-once user attributes.
 */
#include "platform/launch/WeChatIdentity.h"

#include "cash/account/GameCashState.h"
#include "core/events/Events.h"
#include "events/AnalyticsEvents.h"
#include "platform/native/WxPlatform.h"

namespace qv {
namespace {

// Empty values are skipped, since a set-once property could otherwise be fixed at an empty text.
void SetOnce(const char* property, const std::string& value) {
    if (!value.empty())
        Events<SetUserAttributeEvent>::Fire({{{property, value}}, true});
}

} // namespace

void AdoptWeChatIdentity() {
    GameCashState& account = GameCashState::Instance();
    if (const std::string& unionId = WxPlatform::Instance().unionid(); !unionId.empty())
        account.SetUnionId(unionId);
    SetOnce("weixin_openid", account.OpenId());
    SetOnce("weixin_unioinID", account.UnionId());
}

} // namespace qv
