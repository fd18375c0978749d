#include "cash/net/GameServerError.h"

#include "core/log/Logger.h"
#include "core/records/JsonView.h"
#include "core/text/Format.h"
#include "core/text/GameEnv.h"

namespace qv {

std::string GameServerError::GetErrorString(int nCode, std::string_view errMsg) {
    if (nCode != static_cast<int>(GameCashWithdrawRspErrorCode::WeChatWithdrawalError))
        return GameEnv::GetStringEx(ToText(nCode));

    std::optional<std::string> id;
    Logger::Guard([&] { id = JsonView::Parse(errMsg)["data"]["err_code"].Text(); });
    std::string key = id.value_or("WECHAT_FAIL");
    for (char& letter : key)
        letter = letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
    return GameEnv::GetStringEx(key);
}

} // namespace qv
