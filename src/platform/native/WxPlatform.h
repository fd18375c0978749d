#pragma once

#include "core/host/Singleton.h"
#include "engine/base/Delegate.h"

#include <string>

namespace qv {

/// The client of WeChat's OAuth web interface: it turns an authorisation code into tokens, and fetches the player's
/// profile. Each operation answers once, on the main thread. Nothing is stored, and no token is ever logged.
class WxPlatform : public Singleton<WxPlatform> {
public:
    using Done = Delegate<void(bool ok)>;

    struct WxUserInfo {
        std::string openid;
        std::string nickname;
        int sex = 0;
        std::string province;
        std::string city;
        std::string country;
        std::string headimgurl;
        std::string unionid;
    };

    void GetAccessToken(std::string_view code, Done done);
    /// Fails at once before the first token.
    void RefreshToken(Done done);
    /// Asks once a run; afterwards it succeeds at once.
    void RequestUserInfo(Done done);

    /// Empty until the first exchange. A refused answer changes none of these.
    const std::string& accessToken() const { return m_pTokens.accessToken; }
    const std::string& refreshToken() const { return m_pTokens.refreshToken; }
    const std::string& openid() const { return m_pTokens.openid; }
    const std::string& scope() const { return m_pTokens.scope; }
    const std::string& unionid() const { return m_pTokens.unionid; }
    /// The access token's lifetime, in seconds.
    int expiresIn() const { return m_pTokens.expiresIn; }
    bool isGetToken() const { return m_bGetToken; }
    const WxUserInfo& userInfo() const { return m_pUserInfo; }

    /// The launcher copies these from the SDK configuration.
    std::string APPID;
    std::string SECRET;

private:
    struct Tokens {
        std::string accessToken;
        std::string refreshToken;
        std::string openid;
        std::string scope;
        std::string unionid;
        int expiresIn = 0;
    };

    /// `parse` gets the text of a request that succeeded, and decides what `done` hears.
    void Request(const std::string& path, std::string_view label, Delegate<bool(std::string_view)> parse, Done done);
    bool parseResponseText(std::string_view text, bool isAccessToken);
    bool parseWxUserInfo(std::string_view text);

    Tokens m_pTokens;
    bool m_bGetToken = false;
    WxUserInfo m_pUserInfo;
    bool m_bUserInfo = false;
};

} // namespace qv
