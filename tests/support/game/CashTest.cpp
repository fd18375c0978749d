/*
 * Brings up the cash account on a running host and plays its server: answers are sealed and posted
 * bodies unsealed with the keys of the build, so that a test deals in plain JSON.
 */
#include "support/game/CashTest.h"

#include "core/host/ServerAddresses.h"
#include "data/cipher/EncriptIniter.h"
#include "engine/net/WebRequest.h"
#include "services/Wire.h"

namespace qv {

void CashTest::StartAccount() {
    ServerAddresses::Instance().cash = "http://cash.test";
    ServerAddresses::Instance().risk = "http://risk.test";
    StartHost<>();
    EncriptIniter::Initialize();
    Cash().Initialize();
    Cash().Load();
}

void CashTest::Restart() {
    BootGame();
    StartAccount();
}

void CashTest::LogIn(float money) {
    GameCashLoginData data;
    data.ID = kUserId;
    data.openid = "open";
    data.money = data.total_money = money;
    Cash().SetLoginData(ELoginPlatform::WECHAT, &data, false);
}

void CashTest::Answer(const std::string& path, std::string_view json) {
    m_pTransport->Reply(path, wire::Seal(json, ServiceKeys::OfBuild()));
}

void CashTest::AnswerData(const std::string& path, const std::string& data) {
    // The data is pasted in as it stands, so it has to be JSON itself: [1] gives
    // {"code":0,"message":"ok","data":[1]}.
    Answer(path, R"({"code":0,"message":"ok","data":)" + data + '}');
}

std::vector<std::string> CashTest::Posted(std::string_view path) const {
    std::vector<std::string> bodies;
    for (const WebCall& call : m_pTransport->Calls(path))
        bodies.push_back(wire::Unseal(call.body, ServiceKeys::OfBuild()).value());
    return bodies;
}

void CashTest::Settle() {
    // Each round takes in the replies before its frame, so a request that one frame sends can be
    // answered in the next round.
    for (int frame = 0; frame < 10; ++frame) {
        Web::WaitForReplies();
        Step();
    }
}

} // namespace qv
