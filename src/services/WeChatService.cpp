/*
 * Answers three login paths without keeping any record of who has logged in. Exchange derives an
 * openid from the authorisation code, and Tokens seals it into an access and a refresh token.
 * Refresh and Profile later recover it from the token through Owner. The keys are the only state,
 * so a token stays good for every instance that has the same ones.
 */
#include "services/WeChatService.h"

#include <nlohmann/json.hpp>

namespace qv {
namespace {

using wire::Json;
using wire::Member;

// Sealed in front of the openid to tell the two kinds of token apart. Neither is the start of the
// other, so a refresh token does not pass as an access token.
constexpr const char* kAccess = "access:";
constexpr const char* kRefresh = "refresh:";

constexpr int kBadCredential = 40001;
constexpr int kBadAppId = 40013;
constexpr int kBadCode = 40029;
constexpr int kBadRefreshToken = 40030;

std::string UnionId(const std::string& openId) {
    return "union-" + openId;
}

} // namespace

std::optional<std::string> WeChatService::Serve(const std::string& path, const wire::Query& query) const {
    if (path == "/sns/oauth2/access_token")
        return Exchange(query);
    if (path == "/sns/oauth2/refresh_token")
        return Refresh(query);
    if (path == "/sns/userinfo")
        return Profile(query);
    return std::nullopt;
}

bool WeChatService::IsAccessTokenOf(const std::string& token, const std::string& openId) const {
    // An unreadable token gives no owner, which equals no openid, not even an empty one.
    return Owner(token, kAccess) == openId;
}

std::string WeChatService::Error(int code, const std::string& message) {
    return Json{{"errcode", code}, {"errmsg", message}}.dump();
}

std::string WeChatService::Exchange(const wire::Query& query) const {
    if (Member(query, "appid") != m_pKeys.weChatAppId)
        return Error(kBadAppId, "unknown application");
    if (Member(query, "secret") != m_pKeys.weChatSecret)
        return Error(kBadCredential, "wrong secret");
    const std::string code = Member(query, "code");
    if (code.empty())
        return Error(kBadCode, "no code");
    // "anna@1" and "anna@2" both give "local-anna", so one person can log in with different codes;
    // "xyz", having no "@", gives "local-player".
    const size_t at = code.find('@');
    return Tokens("local-" + (at == std::string::npos ? "player" : code.substr(0, at)));
}

std::string WeChatService::Refresh(const wire::Query& query) const {
    if (Member(query, "appid") != m_pKeys.weChatAppId)
        return Error(kBadAppId, "unknown application");
    const std::optional<std::string> openId = Owner(Member(query, "refresh_token"), kRefresh);
    return openId ? Tokens(*openId) : Error(kBadRefreshToken, "wrong refresh token");
}

std::string WeChatService::Profile(const wire::Query& query) const {
    const std::string openId = Member(query, "openid");
    if (!IsAccessTokenOf(Member(query, "access_token"), openId))
        return Error(kBadCredential, "wrong access token");
    Json profile{{"openid", openId}, {"unionid", UnionId(openId)}, {"nickname", "矿工"}, {"sex", 0}, {"country", "CN"}};
    for (const char* unknown : {"province", "city", "headimgurl"})
        profile[unknown] = "";
    return profile.dump();
}

std::string WeChatService::Tokens(const std::string& openId) const {
    const Json answer{{"access_token", wire::Seal(kAccess + openId, m_pKeys)},
                      {"expires_in", 7200},
                      {"refresh_token", wire::Seal(kRefresh + openId, m_pKeys)},
                      {"openid", openId},
                      {"scope", "snsapi_userinfo"},
                      {"unionid", UnionId(openId)}};
    return answer.dump();
}

std::optional<std::string> WeChatService::Owner(const std::string& token, const std::string& purpose) const {
    const std::optional<std::string> text = wire::Unseal(token, m_pKeys);
    // Unsealing alone is not enough, since the other kind of token unseals as well. For a refresh
    // token, "refresh:local-anna" yields "local-anna".
    if (!text || !text->starts_with(purpose))
        return std::nullopt;
    return text->substr(purpose.size());
}

} // namespace qv
