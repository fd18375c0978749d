#pragma once

#include "services/LocalServices.h"
#include "services/Wire.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>

namespace qv {

/// The services on a small content of their own, and a plain client that speaks to them over HTTP.
class ServicesTest : public testing::Test {
protected:
    using Json = wire::Json;

    struct HttpAnswer {
        /// 0: none came.
        int status = 0;
        std::string body;
    };

    /// 23:00 in the fixture's time zone, eight hours east.
    static constexpr int64_t kStart = 20'000 * 86'400 + 15 * 3600;
    static constexpr int kHour = 3600;

    ServicesTest();

    void WriteContent(const std::string& path, const std::string& text);
    ServiceOptions Options();
    /// Ends the services and starts new ones on the same folders.
    void Relaunch();

    /// A GET, or with a body a POST.
    HttpAnswer Send(const std::string& target, const std::string& body = {}, const std::string& appId = "62");
    Json Open(const HttpAnswer& answer) const;
    /// The envelope of the answer to a cash request of the current user.
    Json Post(const std::string& path, Json members = Json::object());
    Json GetConfig(const std::string& key);
    Json GetPlain(const std::string& path, const wire::Query& query);

    Json ExchangeCode(const std::string& code);
    /// Logs in through WeChat, or with no code by the device alone, and makes that user the current one.
    Json Login(const std::string& code = "code", const std::string& device = "phone");
    Account User() const { return m_pServices->FindAccount(m_nUserId).value(); }

    TempFolder m_pFolder;
    const ServiceKeys m_pKeys{62, "0123456789abcdef", "1234567890123456", "app", "secret"};
    std::atomic<int64_t> m_nNow = kStart;
    int m_nUserId = 0;
    std::optional<LocalServices> m_pServices;
};

} // namespace qv
