/*
 * Checks, books and lists withdrawals. WithdrawRow takes a configured row and WithdrawAmount a
 * free amount; both require the bound WeChat account, apply their limits and end in Book, which
 * stores a record and lowers the balance. No later step marks a record as paid: Book fixes its
 * payment time, and the answers compare that time with the record's creation or with the current
 * time. The limits are counted from the stored records, so there are no separate counters to keep
 * in step.
 */
#include "services/CashService.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace qv {

using namespace wire;

namespace {

// "withdraw_conf"
constexpr int64_t kAmountKind = 0;
// The rows of "type_withdraw", which cost balance and have a daily cap.
constexpr int64_t kTypeKind = 1;
// The rows of "step_withdraw", which are booked once for an account and take nothing from the
// balance.
constexpr int64_t kStepKind = 2;

// "wd_type" of a free amount
constexpr int64_t kFromBalance = 1;
// Booked at a price of 0, so the balance stays as it is.
constexpr int64_t kFromGold = 2;
// Taken from the balance like the first type, but paid at once.
constexpr int64_t kNewcomer = 3;

// "status" of a record, and "auto_pay" of an answer
constexpr int kUnderReview = 1;
// Worked out from the record's times whenever an answer is made; it is not set on the record.
constexpr int kPaid = 2;

void RequireWeChat(const Account& account, const Json& request) {
    // Comes first because an empty "openid" in the request would otherwise equal the empty one of
    // an unbound account.
    if (account.openId.empty())
        throw Refusal(ERefusal::NoWeChat, "no WeChat account is bound");
    if (Text(request, "openid") != account.openId)
        throw Refusal(ERefusal::WrongOpenId, "the openid is not this user's");
}

void RequireBalance(const Account& account, int64_t price) {
    // A price equal to the balance is accepted and leaves 0.
    if (account.points < price)
        throw Refusal(ERefusal::LowBalance, "the balance is too low");
}

// Works on its own copy of the list. The kind must match as well as the id, since the types of
// free amounts are stored as row ids too and may have the same numbers.
std::vector<Withdrawal> OfRow(std::vector<Withdrawal> withdrawals, int64_t kind, int64_t rowId) {
    std::erase_if(withdrawals, [&](const Withdrawal& made) { return made.kind != kind || made.rowId != rowId; });
    return withdrawals;
}

// The bound is inclusive: a withdrawal made exactly at midnight counts for the new day.
int64_t CountSince(const std::vector<Withdrawal>& withdrawals, int64_t since) {
    return std::ranges::count_if(withdrawals, [&](const Withdrawal& made) { return made.createdAt >= since; });
}

} // namespace

/// A row of the configuration "SysControl".
struct CashService::WithdrawalRow {
    int64_t id;
    /// What the player receives, and what a red-packet row takes from the balance.
    int64_t points;
    int64_t price;
    // Applied to rows of kTypeKind and not to steps. A cap of 0 lets none through, because a count
    // of 0 already reaches it.
    int64_t dayCap;
    bool paidAtOnce;
};

std::vector<CashService::WithdrawalRow> CashService::Rows(int64_t kind) const {
    // The configuration holds this value as JSON inside a string. It is parsed on every call, so a
    // changed configuration counts from the next request.
    const Json value = Json::parse(Config("SysControl")["value"].get<std::string>(), nullptr, false);
    std::vector<WithdrawalRow> rows;
    // Malformed text gives a discarded value, which contains nothing, and so ends here as well.
    // Without rows WithdrawRow refuses and ListRows gives an empty list.
    if (!value.contains("withdrawConf") || (kind != kTypeKind && kind != kStepKind))
        return rows;
    for (const Json& row : List(value["withdrawConf"], kind == kStepKind ? "step_withdraw" : "type_withdraw")) {
        rows.push_back({.id = Integer(row, "wd_type"),
                        .points = Points(row, "withdraw_val"),
                        .price = Points(row, "reduce_val"),
                        .dayCap = Integer(row, "daycap"),
                        .paidAtOnce = Integer(row, "auto_pay") == 1});
    }
    return rows;
}

Json CashService::WithdrawRow(Account& account, const Json& request) {
    RequireWeChat(account, request);
    // Holds what the request says; Book fills in the times, the balance and the video count.
    const Withdrawal withdrawal{.kind = Integer(request, "withdraw_conf"),
                                .rowId = Integer(request, "wd_type"),
                                .points = Points(request, "withdraw_value"),
                                .platform = Integer(request, "withdraw_platform"),
                                .moneyType = Integer(request, "money_type")};
    const std::vector<WithdrawalRow> rows = Rows(withdrawal.kind);
    const auto row = std::ranges::find(rows, withdrawal.rowId, &WithdrawalRow::id);
    // The amount has to agree with the row, and the price is then taken from the row, so the
    // request cannot set what it costs.
    if (row == rows.end() || row->points != withdrawal.points)
        throw Refusal(ERefusal::IllegalWithdrawal, "no such withdrawal");

    const std::vector<Withdrawal> earlier = OfRow(m_pStore.Withdrawals(account.id), withdrawal.kind, row->id);
    // A step is paid for with gold, which only the game keeps. Refusing a repeat would let one lost answer block
    // this step, and all after it, for good.
    if (withdrawal.kind == kStepKind)
        return earlier.empty() ? Book(account, withdrawal, 0, row->paidAtOnce) : Accepted(account, earlier.front());

    // The balance is tested before the cap, so a request that fails both is told of the balance.
    RequireBalance(account, row->price);
    // With a cap of 2, the third withdrawal since local midnight is refused.
    if (CountSince(earlier, StartOfDay()) >= row->dayCap)
        throw Refusal(ERefusal::DayCapReached, "today's withdrawals of this amount are used up");
    return Book(account, withdrawal, row->price, row->paidAtOnce);
}

/// An amount that no row names. Only the newcomer's, which can be had once, skips the review.
Json CashService::WithdrawAmount(Account& account, const Json& request) {
    RequireWeChat(account, request);
    const int64_t type = Integer(request, "wd_type");
    const int64_t points = Points(request, "withdraw_value");
    if (type < kFromBalance || type > kNewcomer || points == 0)
        throw Refusal(ERefusal::IllegalWithdrawal, "no such withdrawal");
    // Looks through the records of every day, and one still under review counts too.
    if (type == kNewcomer && !OfRow(m_pStore.Withdrawals(account.id), kAmountKind, type).empty())
        throw Refusal(ERefusal::TotalCapReached, "the newcomer's withdrawal is used up");
    const int64_t price = type == kFromGold ? 0 : points;
    RequireBalance(account, price);
    // The type is stored as the row id, which is how the newcomer's check above finds it again.
    return Book(account, {.kind = kAmountKind, .rowId = type, .points = points}, price, type == kNewcomer);
}

Json CashService::Book(Account& account, Withdrawal withdrawal, int64_t price, bool paidAtOnce) {
    withdrawal.createdAt = m_pNow.epochSeconds;
    // With a review of 600 seconds, a withdrawal made at 1000 is paid at 1600; one paid at once
    // has 1000 for both times.
    withdrawal.paidAt = withdrawal.createdAt + (paidAtOnce ? 0 : m_pContent.reviewSeconds);
    // Must be read before the price is taken off below.
    withdrawal.balanceBefore = account.points;
    withdrawal.videoCount = account.videoCount;
    m_pStore.AddWithdrawal(account.id, withdrawal);
    // RunForUser saves this in the transaction that also holds the record.
    account.points -= price;
    return Accepted(account, withdrawal);
}

Json CashService::Accepted(const Account& account, const Withdrawal& withdrawal) {
    // Equal times stand for a payment at once, so a repeated step gets the same "auto_pay" as its
    // first answer.
    return {{"effect", 1},
            {"auto_pay", withdrawal.paidAt == withdrawal.createdAt ? kPaid : kUnderReview},
            {"user_info", UserInfo(account)}};
}

Json CashService::ListWithdrawals(Account& account, const Json& request) {
    const int64_t kind = Integer(request, "withdraw_conf");
    const int64_t moneyType = Integer(request, "money_type");
    Json records = Json::array();
    for (const Withdrawal& made : m_pStore.Withdrawals(account.id)) {
        // A 0 in the request means no filter, so free amounts, whose kind is 0, cannot be listed
        // by themselves.
        if ((kind != 0 && made.kind != kind) || (moneyType != 0 && made.moneyType != moneyType))
            continue;
        // The later of the two times is used so that a payment made at once stays paid when the
        // clock is set back: created and paid at 1000, it is still paid at 900.
        const bool paid = made.paidAt <= std::max(m_pNow.epochSeconds, made.createdAt);
        // The offset is added first and the sum read as UTC, which gives the request's local time
        // whatever time zone the machine is set to.
        const std::tm paidAt = fmt::gmtime(static_cast<std::time_t>(made.paidAt + m_pNow.utcOffsetSeconds));
        records.push_back({{"id", made.id},
                           {"created_at", made.createdAt},
                           {"updated_at", paid ? made.paidAt : made.createdAt},
                           {"uid", account.id},
                           {"app_id", m_nAppId},
                           {"current_value", ToYuan(made.balanceBefore)},
                           {"rv_count", made.videoCount},
                           {"wd_type", made.rowId},
                           {"withdraw_value", ToYuan(made.points)},
                           {"status", paid ? kPaid : kUnderReview},
                           {"cheat_status", 1},
                           {"payment_time", paid ? fmt::format("{:%Y-%m-%d %H:%M:%S}", paidAt) : ""},
                           {"withdraw_platform", made.platform},
                           {"money_type", made.moneyType},
                           {"withdraw_conf", made.kind}});
    }
    return {{"GetUserWithdrawResp", records}};
}

/// The rows of one kind, each with how often it was withdrawn today and in all.
Json CashService::ListRows(Account& account, const Json& request) {
    const int64_t kind = Integer(request, "kind");
    // Read once and then filtered for each row.
    const std::vector<Withdrawal> withdrawals = m_pStore.Withdrawals(account.id);
    Json list = Json::array();
    for (const WithdrawalRow& row : Rows(kind)) {
        const std::vector<Withdrawal> made = OfRow(withdrawals, kind, row.id);
        list.push_back({{"id", row.id},
                        {"wd_type", row.id},
                        {"withdraw_value", ToYuan(row.points)},
                        {"day_count", CountSince(made, StartOfDay())},
                        {"total_count", made.size()}});
    }
    return {{"list", list}};
}

Json CashService::HasWithdrawn(Account& account, const Json&) {
    // A withdrawal still under review counts as well.
    return {{"res", m_pStore.Withdrawals(account.id).empty() ? 0 : 1}};
}

} // namespace qv
