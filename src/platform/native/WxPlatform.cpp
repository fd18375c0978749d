#include "platform/native/WxPlatform.h"

#include "core/host/ServerAddresses.h"
#include "core/log/Logger.h"
#include "core/records/JsonRecords.h"
#include "platform/http/HttpRequest.h"

#include <nlohmann/json.hpp>

namespace qv {
namespace {

// Each follows the endpoint's address.
constexpr char URL_ACCESS_TOKEN[] =
    "/sns/oauth2/access_token?appid={0}&secret={1}&code={2}&grant_type=authorization_code";
constexpr char URL_REFRESH_TOKEN[] = "/sns/oauth2/refresh_token?appid={0}&grant_type=refresh_token&refresh_token={1}";
constexpr char URL_USER_INFO[] = "/sns/userinfo?access_token={0}&openid={1}";

constexpr int kTimeoutSeconds = 90;
constexpr int kDefaultLifetimeSeconds = 7200;

std::string FillIn(std::string_view path, const auto&... values) {
    return Format(path, Url::Escape(values)...);
}

/// Null unless the text is an object that reports no error.
std::shared_ptr<const Json> ReadAnswer(std::string_view text) {
    std::shared_ptr<const Json> answer = JsonUtil::Parse(text);
    if (!answer->is_object())
        return nullptr;
    const auto error = answer->find("errcode");
    if (error == answer->end())
        return answer;
    if (!error->is_number_integer())
        throw std::runtime_error("WeChat's errcode is not an integer");
    return *error == 0 ? answer : nullptr;
}

int IntegerOr(const Json& answer, std::string_view key, int fallback) {
    const Json* member = JsonUtil::GetObject(answer, key);
    return member && member->is_number_integer() ? JsonRecords::Read<int>(*member) : fallback;
}

/// A missing or null member leaves `text` as it is.
void ReadText(const Json& answer, std::string_view key, std::string& text) {
    if (const Json* member = JsonUtil::GetObject(answer, key))
        text = JsonUtil::ToString(*member);
}

bool HasText(const Json& answer, std::string_view key) {
    std::string text;
    ReadText(answer, key, text);
    return !text.empty();
}

} // namespace

void WxPlatform::GetAccessToken(std::string_view code, Done done) {
    Logger::LogDebug("start get wx access token");
    Request(
        FillIn(URL_ACCESS_TOKEN, APPID, SECRET, code), "wx get access token",
        [this](std::string_view text) { return parseResponseText(text, true); }, std::move(done));
}

void WxPlatform::RefreshToken(Done done) {
    if (!m_bGetToken)
        return done(false);
    Logger::LogDebug("start get wx refresh token");
    Request(
        FillIn(URL_REFRESH_TOKEN, APPID, refreshToken()), "wx get refresh token",
        [this](std::string_view text) { return parseResponseText(text, false); }, std::move(done));
}

void WxPlatform::RequestUserInfo(Done done) {
    if (m_bUserInfo)
        return done(true);
    Logger::LogDebug("start request wx user info");
    Request(FillIn(URL_USER_INFO, accessToken(), openid()), "wx request info", {this, &WxPlatform::parseWxUserInfo},
            std::move(done));
}

void WxPlatform::Request(const std::string& path, std::string_view label, Delegate<bool(std::string_view)> parse,
                         Done done) {
    const auto onAnswer = [label = std::string(label), parse, done](bool ok, int code, const std::string& text) {
        // The code stands in for the response, which carries the tokens.
        Logger::LogDebugFormat(label + "(succeed:{0} code:{1} response:{1}", ok, code);
        bool accepted = false;
        if (ok)
            Logger::Guard([&] { accepted = parse(text); });
        done(accepted);
    };
    HttpRequest::Instance()->Get(ServerAddresses::Instance().weChat + path, {this, onAnswer}, {}, {}, kTimeoutSeconds);
}

bool WxPlatform::parseResponseText(std::string_view text, bool isAccessToken) {
    Logger::Log(isAccessToken ? "wx response access token:" : "wx response refresh token:");
    const std::shared_ptr<const Json> answer = ReadAnswer(text);
    if (!answer || !HasText(*answer, "access_token") || (isAccessToken && !HasText(*answer, "openid")))
        return false;
    ReadText(*answer, "access_token", m_pTokens.accessToken);
    ReadText(*answer, "refresh_token", m_pTokens.refreshToken);
    ReadText(*answer, "openid", m_pTokens.openid);
    ReadText(*answer, "scope", m_pTokens.scope);
    ReadText(*answer, "unionid", m_pTokens.unionid);
    m_pTokens.expiresIn = IntegerOr(*answer, "expires_in", kDefaultLifetimeSeconds);
    m_bGetToken = true;
    return true;
}

bool WxPlatform::parseWxUserInfo(std::string_view text) {
    // An error's text may repeat the request, and with it the token.
    const std::shared_ptr<const Json> answer = ReadAnswer(text);
    Logger::LogDebugFormat("wx response user info:{0}", answer ? text : "[null]");
    if (!answer)
        return false;
    WxUserInfo info;
    ReadText(*answer, "openid", info.openid);
    ReadText(*answer, "nickname", info.nickname);
    info.sex = IntegerOr(*answer, "sex", 0);
    ReadText(*answer, "province", info.province);
    ReadText(*answer, "city", info.city);
    ReadText(*answer, "country", info.country);
    ReadText(*answer, "headimgurl", info.headimgurl);
    ReadText(*answer, "unionid", info.unionid);
    m_pUserInfo = std::move(info);
    m_bUserInfo = true;
    return true;
}

} // namespace qv
