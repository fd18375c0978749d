/*
 * Writes a small content folder, starts the services on it and offers calls that hide the
 * envelope. `Post` and `GetConfig` seal their request, pass it through `Send` and read the answer
 * with `Open`, while `GetPlain` does without sealing. `Login` stores the user id that later calls
 * of `Post` and `User` rely on.
 */
#include "services/ServicesTest.h"

#include <httplib.h>

#include <fstream>

namespace qv {

ServicesTest::ServicesTest() {
    WriteContent("payments.jsonc", R"({"rewards": [{"id": 11001, "yuan": 0.2}], "review_hours": 12,
        "videos": [{"from": 0, "least": 0.1, "most": 0.1}, {"from": 0.2, "least": 0.02, "most": 0.03}]})");
    WriteContent("config/adshow.jsonc", R"({"adv_show": true, /* remark */ "inter_show": true})");
    WriteContent("config/SysControl.jsonc", R"({"withdrawConf": {
        "step_withdraw": [{"wd_type": 101, "withdraw_val": 0.5, "reduce_val": 0.5, "auto_pay": 0}],
        "type_withdraw": [{"wd_type": 201, "withdraw_val": 0.3, "reduce_val": 0.4, "auto_pay": 1, "daycap": 2}]}})");
    WriteContent("tables/level_config.xml", R"(<Table><Row level_serverid="21001" level_exp="35"/></Table>)");
    WriteContent("tables/mainlevel_config.xml",
                 R"(<Table><Row mainlevel_serverid="31002" mainlevel_rewardnumber="700"/></Table>)");
    WriteContent("tables/superminer_config.xml", R"(<Table>
        <Row superminer_severid="41001" superminer_rewardtype="1001" superminer_rewardnumber="3000"/>
        <Row superminer_severid="41002" superminer_rewardtype="2001" superminer_rewardnumber="9000"/></Table>)");
    // The files must be written first, since the services read them when they start.
    Relaunch();
}

void ServicesTest::WriteContent(const std::string& path, const std::string& text) {
    const std::filesystem::path file = m_pFolder.Path() / "services" / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

ServiceOptions ServicesTest::Options() {
    return {
        .contentFolder = m_pFolder.Path(), .dataFolder = m_pFolder.Path() / "data", .keys = m_pKeys, .clock = [this] {
            // Evaluated at each call, so a test moves the services' time by changing `m_nNow`.
            return ServiceTime{m_nNow, 8 * kHour};
        }};
}

void ServicesTest::Relaunch() {
    // `emplace` destroys the old services before it builds the new ones, so two never work on the
    // same data folder.
    m_pServices.emplace(Options());
}

ServicesTest::HttpAnswer ServicesTest::Send(const std::string& target, const std::string& body,
                                            const std::string& appId) {
    // Each call has a client of its own, which lets tests send from several threads at once.
    httplib::Client client(m_pServices->Url());
    // Targets arrive encoded already; encoding them again would spoil their percent signs.
    client.set_url_encode(false);
    client.set_tcp_nodelay(true);
    client.set_read_timeout(std::chrono::seconds(60));
    const httplib::Headers headers{{"app_id", appId}};
    const httplib::Result result =
        body.empty() ? client.Get(target, headers) : client.Post(target, headers, body, "application/json");
    return result ? HttpAnswer{result->status, result->body} : HttpAnswer{};
}

wire::Json ServicesTest::Open(const HttpAnswer& answer) const {
    // Raises when the body cannot be unsealed, so a test that expects a spoiled body must unseal
    // it itself.
    return Json::parse(wire::Unseal(answer.body, m_pKeys).value());
}

wire::Json ServicesTest::Post(const std::string& path, Json members) {
    // `emplace` keeps a member that is already there, so a test can pass another `user_id` or
    // `app_id`.
    members.emplace("user_id", m_nUserId);
    members.emplace("app_id", 62);
    return Open(Send("/en" + path, wire::Seal(members.dump(), m_pKeys)));
}

wire::Json ServicesTest::GetConfig(const std::string& key) {
    const std::string query = wire::Seal("app_id=62&app_ver=1&key=" + key, m_pKeys);
    // The sealed text can hold characters with a meaning in a URL, which `append_query_params`
    // escapes.
    return Open(Send(httplib::append_query_params("/en/user/config", {{"en", query}})));
}

wire::Json ServicesTest::GetPlain(const std::string& path, const wire::Query& query) {
    return Json::parse(Send(httplib::append_query_params(path, {query.begin(), query.end()})).body);
}

wire::Json ServicesTest::ExchangeCode(const std::string& code) {
    return GetPlain("/sns/oauth2/access_token", {{"appid", "app"}, {"secret", "secret"}, {"code", code}});
}

wire::Json ServicesTest::Login(const std::string& code, const std::string& device) {
    Json request{{"platform", 0}, {"device_id", device}};
    if (!code.empty()) {
        Json tokens = ExchangeCode(code);
        // Replaces the platform 0 set above by 1 and adds the WeChat identity to the device.
        request.update({{"platform", 1}, {"openid", tokens["openid"]}, {"token", tokens["access_token"]}});
    }
    Json account = Post("/user/login", request).at("data");
    m_nUserId = account.at("ID");
    return account;
}

} // namespace qv
