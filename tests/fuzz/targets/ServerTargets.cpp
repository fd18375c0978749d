// What the servers send: the cash server's replies, WeChat's, the risk service's, and the configuration values.
#include "cash/account/CashFormulaData.h"
#include "cash/account/GameCashState.h"
#include "cash/net/GameCashConfigs.h"
#include "cash/net/GameCashNetwork.h"
#include "cash/withdraw/WithdrawCfgLoader.h"
#include "core/log/Logger.h"
#include "core/records/JsonUtil.h"
#include "data/cipher/EncrptManager.h"
#include "data/sdk/SDKConfig.h"
#include "data/tables/ConfigManager.h"
#include "fuzz/targets/FuzzGame.h"
#include "fuzz/targets/FuzzTargets.h"
#include "fuzz/targets/Readers.h"
#include "platform/native/WxPlatform.h"
#include "services/Wire.h"

#include <nlohmann/json.hpp>

namespace qv {
namespace {

constexpr int kUserId = 7;

/// One operation of a client, whether its contract promises an answer whatever the reply, and the members of its
/// reply that carry a secret, which the log must never hold, nor the reply's cipher text then.
struct Exchange {
    bool alwaysAnswers = false;
    void (*send)(int& answers) = nullptr;
    std::array<std::string_view, 2> secrets = {};
};

/// A callback that counts its calls, of any signature.
auto Counter(int& answers) {
    return [&answers](const auto&...) { ++answers; };
}

GameCashNetwork& Network() {
    return *GameCashNetwork::Instance();
}

/// The login's answer goes into the account, as the launch does with it.
void Login(int& answers, bool byWeChat) {
    const auto done = [&answers](bool ok, ELoginPlatform platform, const GameCashLoginData* data) {
        ++answers;
        if (ok)
            GameCashState::Instance().SetLoginData(platform, data, false);
    };
    if (byWeChat)
        Network().LoginByWeChat(done, "open", "token", "did", kUserId, 30);
    else
        Network().Login(done, "did", 30);
}

const Exchange kExchanges[] = {
    {true, [](int& n) { Login(n, false); }, {"thirdparty_token"}},
    {true, [](int& n) { Login(n, true); }, {"thirdparty_token"}},
    {true, [](int& n) { Network().UploadUserInfo(Counter(n), kUserId, 1.5f, 3, 10, "did", "organic"); }},
    {true, [](int& n) { Network().ResetUserInfo(Counter(n), kUserId, UserDataKeys{"gold"}); }},
    {true, [](int& n) { Network().SignUserActivity(Counter(n), kUserId, 2, 3); }},
    {true, [](int& n) { Network().ListUserActivity(Counter(n), kUserId); }},
    {true, [](int& n) { Network().CheckImpCallBack(Counter(n), "main", kUserId, "ad", 0.5, true, 1); }},
    {true,
     [](int& n) { Network().GetRewardFromServer(kUserId, Counter(n), ServerRewardType::RAND_VALUE, 1001, 0.3f); }},
    {true, [](int& n) { Network().UserWithDraw(Counter(n), kUserId, 1, 0.3f, "open", 3); }},
    {true, [](int& n) { Network().WithDraw(Counter(n), kUserId, 1, 0.3f, "open", 0, 1, 0, 0, 3); }},
    {false, [](int& n) { Network().ListUserWithDraw(Counter(n), kUserId, "open", 1, 0); }},
    {false, [](int& n) { Network().ListUserAvailableWithDraw(Counter(n), kUserId, "open", 1); }},
    {true, [](int& n) { Network().IsHadWithDraw(Counter(n), kUserId); }},
    {true, [](int& n) { Network().GetCashConfig(Counter(n), GameCashConfigs::KEY_WITH_DRAW_GRADS); }},
    {true, [](int& n) { Network().GetServerTime(Counter(n), {}); }},
    {true,
     [](int& n) {
         Network().PostUserData(Counter(n), kUserId, UserData{{"gold", "5"}});
     }},
    {true,
     [](int& n) {
         Network().QueryUserData(Counter(n), kUserId, UserDataKeys{"gold", "level"});
     }},
    {false, [](int& n) { Network().QueryShuMengCheckData(Counter(n), "did"); }},
    {true,
     [](int& n) { WxPlatform::Instance().GetAccessToken("code", Counter(n)); },
     {"access_token", "refresh_token"}},
    {true, [](int& n) { WxPlatform::Instance().RefreshToken(Counter(n)); }, {"access_token", "refresh_token"}},
    {true, [](int& n) { WxPlatform::Instance().RequestUserInfo(Counter(n)); }},
};

/// Adds the text values of that member, at any depth.
void FindTexts(const Json& value, std::string_view member, std::vector<std::string>& texts) {
    if (value.is_object()) {
        for (const auto& [key, child] : value.items()) {
            if (key == member && child.is_string())
                texts.push_back(child.get<std::string>());
            FindTexts(child, member, texts);
        }
    } else if (value.is_array()) {
        for (const Json& child : value)
            FindTexts(child, member, texts);
    }
}

/// The secrets of a reply's JSON that are long enough to tell, and that no other part of the text repeats.
std::vector<std::string> SecretsIn(std::string_view json, const Exchange& exchange) {
    std::vector<std::string> texts;
    std::shared_ptr<const Json> root;
    if (!Logger::Guard([&] { root = JsonUtil::Parse(json); }))
        return texts;
    for (const std::string_view member : exchange.secrets) {
        if (!member.empty())
            FindTexts(*root, member, texts);
    }
    std::erase_if(texts, [json](const std::string& text) {
        const size_t first = json.find(text);
        return text.size() < 8 || first == std::string_view::npos ||
               json.find(text, first + 1) != std::string_view::npos;
    });
    return texts;
}

/// The statuses that a reply may come with.
constexpr int kStatuses[] = {200, 200, 201, 204, 302, 400, 404, 500};

} // namespace

/// The first byte picks the operation. The second picks the status, whether the transfer broke off, and whether the
/// body is sealed as the cash server seals it, so that the fuzzer reaches the JSON and the records behind the cipher.
/// The rest is the body.
void fuzz::ReadServerReply(std::string_view input) {
    if (input.size() < 2)
        return;
    const Exchange& exchange = kExchanges[static_cast<uint8_t>(input[0]) % std::size(kExchanges)];
    const auto flags = static_cast<uint8_t>(input[1]);
    const std::string_view body = input.substr(2);

    FuzzGame& game = FuzzGame::Get();
    game.m_pReply = {.status = kStatuses[flags & 7]};
    game.m_pReply.body = flags & 8 ? wire::Seal(body, ServiceKeys::OfBuild()) : std::string(body);
    if (flags & 16)
        game.m_pReply.networkError = "Broken off";
    int answers = 0;
    exchange.send(answers);
    game.Settle();
    FuzzCheck(answers <= 1, "an operation answered twice");
    FuzzCheck(answers == 1 || !exchange.alwaysAnswers, "an operation gave no answer");
    if (!exchange.secrets[0].empty()) {
        const std::string log = game.m_pLog.Everything();
        for (const std::string& secret : SecretsIn(body, exchange))
            FuzzCheck(log.find(secret) == std::string::npos, "a secret of the reply was logged");
        FuzzCheck(!(flags & 8) || body.size() < 16 || log.find(game.m_pReply.body) == std::string::npos,
                  "the reply's cipher text was logged");
    }
    game.Forget();
}

/// The SDK configuration file, as it is shipped or from its JSON text. A damaged one is none, never a raise.
void fuzz::ReadSdkConfigFile(std::string_view input) {
    FuzzGame& game = FuzzGame::Get();
    const bool plain = !input.empty() && input[0] == '{';
    const std::string file =
        plain ? EncrptManager::Instance().EncryptBase64(EncrptManager::kConfigKeyId, input) : std::string(input);
    ReadSdkConfig(file);
    game.Forget();
}

/// The values that the server sends for the configuration keys: the first byte picks the reader, the rest is the
/// value. The readers raise for some malformed values, and the launch guards each one.
void fuzz::ReadCashConfig(std::string_view input) {
    if (input.empty())
        return;
    FuzzGame& game = FuzzGame::Get();
    const std::string_view value = input.substr(1);
    GameCashConfigs configs;
    const auto read = [&](auto&& apply) {
        try {
            apply();
        } catch (const std::exception&) {
        }
    };
    switch (static_cast<uint8_t>(input[0]) % 9) {
    case 0: read([&] { configs.SetAdShow(value); }); break;
    case 1: read([&] { configs.SetFuncControl(value); }); break;
    case 2: read([&] { configs.SetVersionUpgrade(value); }); break;
    case 3: read([&] { configs.SetWithDrawControlConfig(value); }); break;
    case 4: read([&] { configs.SetAdvConfig(value); }); break;
    case 5: read([&] { configs.SetRedCashSign(value); }); break;
    case 6: read([&] { configs.SetNewUserExclusive(value); }); break;
    case 7: read([&] { ConfigManager::Get<WithdrawCfgLoader>()->InitializeFromString(value); }); break;
    default: read([&] { CashFormulaAData::Instance().Initialize(value); }); break;
    }
    game.Forget();
}

} // namespace qv
