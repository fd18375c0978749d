#pragma once

#include <string_view>

namespace qv {

/// One kind of exchange with the cash server: where it goes, and what the log says of it. An empty line is not written.
struct CashMessage {
    std::string_view path;
    /// {0} is the body.
    std::string_view requestLine;
    /// {0} is the decrypted reply.
    std::string_view replyLine;
    /// In these two, {0} is the HTTP client's code, {1} the reply as it came, {2} the decrypted reply and {3} what the
    /// request was about.
    std::string_view transportFailureLine;
    std::string_view replyFailureLine;
    /// Whether to note, whatever the outcome, that an answer came: {0} whether it is whole, {1} the code, {2} the
    /// reply.
    std::string_view arrivalLine = {};
    /// A member of the reply that the log must not hold, and so neither the cipher text nor a reply that does not
    /// parse.
    std::string_view secretMember = {};
    /// A reply that cannot be read gets no answer; only a failure of the transport does.
    bool dropsBadReplies = false;
    /// Whether the reply line comes before the reply is read, so that it shows a reply that is not JSON as well. A
    /// message with a secret member cannot.
    bool logsBeforeReading = false;
};

/// The protocol's sixteen paths. Each row is named for the URL that the transport makes of it: the cash server's
/// address, "/en", then the path.
namespace CashMessages {

inline constexpr CashMessage URL_LOGIN{
    .path = "/user/login",
    .requestLine = "", // The operation writes its own, without the token.
    .replyLine = "login from game server(json:{0} )",
    .transportFailureLine = "game cash login fail(httpCode:{0} responseText:{1}",
    .replyFailureLine = "game cash login fail(httpCode:{0} responseText:{1} json:{2}",
    .arrivalLine = "login from game server(response:{2} )",
    .secretMember = "thirdparty_token",
};
inline constexpr CashMessage URL_USER_INFO{
    .path = "/update/userinfo",
    .requestLine = "update user to game server(body:{0})",
    .replyLine = "update user to game server(json:{0} )",
    .transportFailureLine = "game cash upload info(httpCode:{0} responseText:{1}",
    .replyFailureLine = "game cash upload info fail(httpCode:{0} responseText:{1} json:{2}",
};
inline constexpr CashMessage URL_SET_USER_ACTIVITY{
    .path = "/set/useractivity",
    .requestLine = "game cash set activity sign(body:{0})",
    .replyLine = "game cash set activity sign(json:{0} )",
    .transportFailureLine = "game cash set activity sign(httpCode:{0} responseText:{1}",
    .replyFailureLine = "game cash set activity sign fail(httpCode:{0} responseText:{1} json:{2}",
};
inline constexpr CashMessage URL_GET_USER_ACTIVITY{
    .path = "/get/useractivity",
    .requestLine = "req game cash list activity from server (body:{0})",
    .replyLine = "game cash list activity(json:{0} )",
    .transportFailureLine = "",
    .replyFailureLine = "game cash list activity fail(httpCode:{0} responseText:{1} json:{2}",
    .logsBeforeReading = true,
};
inline constexpr CashMessage URL_SET_USER_WITHDRAW{
    .path = "/set/userwithdraw",
    .requestLine = "req game user with draw from server (body:{0})",
    .replyLine = "game user with draw(json:{0} )",
    .transportFailureLine = "game user with draw fail (httpCode:{0} responseText:{1}",
    .replyFailureLine = "game user with draw fail (httpCode:{0} responseText:{1} json:{2}",
};
inline constexpr CashMessage URL_GET_USER_WITHDRAW{
    .path = "/get/userwithdraw",
    .requestLine = "req game cash list with draw from server (body:{0})",
    .replyLine = "game cash list with draw(json:{0} )",
    .transportFailureLine = "game cash list with draw fail (httpCode:{0} responseText:{1}",
    .replyFailureLine = "game cash list with draw fail (httpCode:{0} responseText:{1} json:{2}",
    .dropsBadReplies = true,
    .logsBeforeReading = true,
};
inline constexpr CashMessage URL_IS_USER_WITHDRAW{
    .path = "/is/userwithdraw",
    .requestLine = "req game check with draw from server (body:{0})",
    .replyLine = "game check with draw(json:{0} )",
    .transportFailureLine = "game check with draw fail (httpCode:{0} responseText:{1}",
    .replyFailureLine = "game check with draw fail (httpCode:{0} responseText:{1} json:{2}",
};
inline constexpr CashMessage URL_USER_CONFIG{
    .path = "/user/config",
    .requestLine = "",
    .replyLine = "game get config(json:{0} )",
    .transportFailureLine = "game get config ( key:{3} httpCode:{0} responseText:{1}",
    .replyFailureLine = "game get config ( key:{3} httpCode:{0} responseText:{1} json:{2}",
    .logsBeforeReading = true,
};
inline constexpr CashMessage URL_RESET_USER{
    .path = "/reset/user",
    .requestLine = "",
    .replyLine = "reset user info(json:{0} )",
    .transportFailureLine = "game reset user fail (httpCode:{0} responseText:{1}",
    .replyFailureLine = "game reset user fail (httpCode:{0} responseText:{1} json:{2}",
};
inline constexpr CashMessage URL_SERVER_TIME{
    .path = "/get/servertime",
    .requestLine = "",
    .replyLine = "get server time(json:{0} )",
    .transportFailureLine = "get server time( httpCode:{0} responseText:{1}",
    .replyFailureLine = "get server time ( httpCode:{0} responseText:{1} json:{2}",
    .logsBeforeReading = true,
};
inline constexpr CashMessage URL_GET_USER_DATA{
    .path = "/get/userdata",
    .requestLine = "",
    .replyLine = "get user data(json:{0} )",
    .transportFailureLine = "get user data fail (httpCode:{0} responseText:{1}",
    .replyFailureLine = "get user data fail (httpCode:{0} responseText:{1} json:{2}",
};
inline constexpr CashMessage URL_POST_USER_DATA{
    .path = "/user/data",
    .requestLine = "",
    .replyLine = "set user data(json:{0} )",
    .transportFailureLine = "et user data fail (httpCode:{0} responseText:{1}",
    .replyFailureLine = "set user data fail (httpCode:{0} responseText:{1} json:{2}",
};
inline constexpr CashMessage URL_CHECK_IMP_CALL_BACK{
    .path = "/check/imp_callback",
    .requestLine = "check imp callback(body:{0})",
    .replyLine = "get imp callback response:{0}",
    .transportFailureLine = "",
    .replyFailureLine = "",
    .arrivalLine = "验证回调结果:---是否成功{0}---httpcode--{1}",
};
inline constexpr CashMessage URL_SERVER_REWARD{
    .path = "/get/server_reward",
    .requestLine = "get reward from server(body:{0})",
    .replyLine = "get reward from server response:{0}",
    .transportFailureLine = "get reward from server faild",
    .replyFailureLine = "get reward from server faild, response:{2}",
};
inline constexpr CashMessage URL_WITHDRAW{
    .path = "/set/withdraw",
    .requestLine = "req game user with draw from server (body:{0})",
    .replyLine = "game with draw(json:{0} )",
    .transportFailureLine = "game with draw fail (httpCode:{0} responseText:{1}",
    .replyFailureLine = "game with draw fail (httpCode:{0} responseText:{1} json:{2}",
};
inline constexpr CashMessage URL_AVAILABLE_WITHDRAW_LIST{
    .path = "/withdraw/list",
    .requestLine = "req game cash list with draw from server (body:{0})",
    .replyLine = "game available list with draw(json:{0} )",
    .transportFailureLine = "game available list with draw fail (httpCode:{0} responseText:{1}",
    .replyFailureLine = "game available list with draw fail (httpCode:{0} responseText:{1} json:{2}",
    .dropsBadReplies = true,
    .logsBeforeReading = true,
};

} // namespace CashMessages

} // namespace qv
