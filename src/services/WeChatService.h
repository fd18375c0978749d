#pragma once

#include "services/Wire.h"

namespace qv {

/// Stands in for WeChat's login. An authorisation code "NAME@..." belongs to the person NAME, and every other code to
/// one and the same player. A token is its owner's openid, sealed, so nothing is stored and none expires.
class WeChatService {
public:
    explicit WeChatService(ServiceKeys keys) : m_pKeys(std::move(keys)) {}

    /// The JSON answer; none for a path that is not WeChat's.
    std::optional<std::string> Serve(const std::string& path, const wire::Query& query) const;
    bool IsAccessTokenOf(const std::string& token, const std::string& openId) const;

    static std::string Error(int code, const std::string& message);

private:
    std::string Exchange(const wire::Query& query) const;
    std::string Refresh(const wire::Query& query) const;
    std::string Profile(const wire::Query& query) const;
    std::string Tokens(const std::string& openId) const;
    /// The openid in a token for that purpose.
    std::optional<std::string> Owner(const std::string& token, const std::string& purpose) const;

    ServiceKeys m_pKeys;
};

} // namespace qv
