#include "cash/net/GameServerError.h"

#include "core/log/Logger.h"
#include "core/records/JsonView.h"
#include "core/text/Format.h"
#include "core/text/GameEnv.h"

namespace qv {
namespace {

/// A failed payment whose reason the server does not give, or one that the text table does not know.
constexpr char kWeChatFail[] = "WECHAT_FAIL";

} // namespace

std::string GameServerError::GetErrorString(int nCode, std::string_view errMsg) {
    if (nCode != static_cast<int>(GameCashWithdrawRspErrorCode::WeChatWithdrawalError))
        return GameEnv::GetStringEx(ToText(nCode));

    std::optional<std::string> id;
    Logger::Guard([&] { id = JsonView::Parse(errMsg)["data"]["err_code"].Text(); });
    std::string key = id.value_or(kWeChatFail);
    for (char& letter : key)
        letter = letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
    // WeChat has more errors than the table has texts, and the name of one is no reason that a player can read.
    return GameEnv::GetValue(key, GameEnv::GetStringEx(kWeChatFail));
}

} // namespace qv
