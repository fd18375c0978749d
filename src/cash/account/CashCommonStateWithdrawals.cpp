// The account's withdrawals: making them, and what is kept of them.

#include "cash/account/CashCommonState.h"
#include "cash/net/GameCashConfigs.h"
#include "cash/net/GameCashNetwork.h"
#include "core/events/Events.h"
#include "core/log/Logger.h"
#include "core/numbers/NumberHelper.h"
#include "core/records/JsonRecords.h"
#include "core/time/GameTime.h"
#include "engine/prefs/Prefs.h"
#include "events/CashEvents.h"

namespace qv {
namespace {

// Sends withdrawal requests and keeps the history, totals and counts that belong to them. Each way
// in checks its conditions, describes the request as a PendingWithdrawal and gives the network the
// callback made by AnswerTo, so nothing is booked before the server answers. On success
// BookWithdrawal records the withdrawal, takes the server's account and raises the totals; after
// that the caller is told and a payment announced. The counts of a rule share one integer, which
// StoreCounts packs and the two getters unpack.
constexpr int kTotalShift = 8;
// These 23 bits, shifted by 8, end at bit 30, so a packed entry is never negative.
constexpr int kTotalMask = 0x7fffff;

} // namespace

/// A withdrawal that waits for the server's answer.
struct CashCommonState::PendingWithdrawal {
    WithDrawalDone done;
    /// What the caller and `PaySucceedEvent` know it by.
    int id = 0;
    float amount = 0;
    // Becomes the record's wd_type; WithDrawal puts its draw id here.
    int type = 0;
    /// In both, {0} is the id and {1} the amount.
    std::string_view successLine;
    std::string_view refusalLine = "send with drawal fail(level:{0})";
    /// Whether a payment adds to `TotalPay` and is announced.
    bool countsAsPay = true;
    /// A gold step is made once, however often the server confirms it.
    bool isStep = false;
};

bool CashCommonState::RequireWechatLogin() const {
    if (!IsWechatLogin())
        Logger::LogWarning("please login by wechat...");
    return IsWechatLogin();
}

auto CashCommonState::AnswerTo(PendingWithdrawal withdrawal) {
    const auto receive = [this, asked = std::move(withdrawal)](int effect, int code, const std::string& message,
                                                               bool autopay, const ServerUserInfo* info) {
        const bool ok = effect > 0;
        // A step is new only while today's count for its id is 0. A repeated confirmation still
        // reaches the caller as a success but books nothing. This callback does not raise the
        // count itself, so its user has to.
        const bool isNew = ok && !(asked.isStep && GetWithdrawedCount(asked.id) > 0);
        // Booked before the caller is told, so that its handler finds the new balance and record.
        const float paid = isNew ? BookWithdrawal(asked, autopay, info) : 0;
        // Guarded, so that an exception in the caller's handler does not stop the event and the
        // log line.
        Logger::Guard([&] { asked.done(ok, asked.id, asked.amount, code, message, autopay); });
        if (isNew && autopay && asked.countsAsPay)
            Events<PaySucceedEvent>::Fire({asked.id, asked.amount, paid});
        Logger::LogFormat(ok ? asked.successLine : asked.refusalLine, asked.id, asked.amount);
    };
    return GameCashNetwork::WithDrawDone(this, receive);
}

float CashCommonState::BookWithdrawal(const PendingWithdrawal& withdrawal, bool autopay, const ServerUserInfo* info) {
    const float before = Money();
    RecordWithDrawal(before, withdrawal.amount, withdrawal.type, autopay);
    // Taken at once and not at the tick, because the payment is the difference read below: 12
    // before and 9 after gives 3. If there is no account, or it is refused, the balance stays and
    // the payment is 0.
    UpsetServerUser(info, false);
    SetTotalWithdraw(TotalWithdraw() + withdrawal.amount);

    const float paid = before - Money();
    if (autopay && withdrawal.countsAsPay)
        SetTotalPay(TotalPay() + paid);
    return paid;
}

bool CashCommonState::WithDrawal(WithDrawalDone done, int drawid, float drawal, int platform, int kind, int moneyType) {
    if (!RequireWechatLogin())
        return false;
    // Keeps a refused request from reaching the caller as paid.
    const auto answer = [done](bool ok, int id, float amount, int code, const std::string& message, bool autopay) {
        done(ok, id, amount, code, message, ok && autopay);
    };
    PendingWithdrawal withdrawal{answer, drawid, drawal, drawid, "send with drawal succeed(id:{0})"};
    withdrawal.isStep = kind == static_cast<int>(EWithdrawKind::STEP);
    GameCashNetwork::Instance()->WithDraw(AnswerTo(withdrawal), UserId(), drawid, drawal, OpenId(), platform, kind,
                                          moneyType, 0, 0);
    return true;
}

bool CashCommonState::StartWithDrawal(WithDrawalDone done, float drawal, int nLevel, int type) {
    if (!RequireWechatLogin())
        return false;
    // An amount equal to the whole balance passes.
    if (Money() < drawal) {
        Logger::LogWarningFormat("money not enough(money:{0} drawal:{1})", Money(), drawal);
        return false;
    }
    GameCashNetwork::Instance()->UserWithDraw(
        AnswerTo({done, nLevel, drawal, type, "send with drawal succeed(level:{0})"}), UserId(), type, drawal, OpenId(),
        nLevel);
    return true;
}

bool CashCommonState::StartSmallWithDrawal(SmallWithDrawalDone done, float amount) {
    if (!RequireWechatLogin())
        return false;
    if (!GameCashConfigs::Instance().NewUserExclusiveControl) {
        Logger::LogWarning("new user exclusive not open...");
        return false;
    }
    // The callback drops the id and hands on the other values in their order. With countsAsPay
    // off, a paid one leaves TotalPay alone and fires no PaySucceedEvent, but it is still recorded
    // and added to TotalWithdraw.
    const PendingWithdrawal withdrawal{
        .done = [done](bool ok, int /*id*/, const auto&... outcome) { done(ok, outcome...); },
        .amount = amount,
        .type = static_cast<int>(EWdType::NEWER),
        .successLine = "send small with drawal succeed(amount:{1})",
        .refusalLine = "send small with drawal fail(level:{1})",
        .countsAsPay = false,
    };
    GameCashNetwork::Instance()->UserWithDraw(AnswerTo(withdrawal), UserId(), withdrawal.type, amount, OpenId(), 0);
    return true;
}

void CashCommonState::SetWithDrawList(Withdrawals list) {
    m_pWithDrawals = std::move(list);
    SaveWithDrawals();
    UpdateApplyIdFromWithDraws();
}

void CashCommonState::SaveWithDrawals() const {
    Prefs::SetString(KEY_WITHDRAWALS, JsonRecords::Write(m_pWithDrawals));
    Prefs::Save();
}

void CashCommonState::UpdateApplyIdFromWithDraws() {
    m_pAppliedWithdrawalIds.Clear();
    m_pShowedTipWithdrawalIds.Clear();
}

void CashCommonState::RecordWithDrawal(float money, float amount, int type, bool payed) {
    GameCashUserWithdraw& record = m_pWithDrawals.emplace_back();
    record.id = -1;
    record.created_at = record.updated_at = SaturateCast(static_cast<double>(GameTime::ServerSinceEpochSeconds()));
    record.uid = UserId();
    record.current_value = money;
    record.withdraw_value = amount;
    record.status = static_cast<int>(payed ? EWdStatus::DONE : EWdStatus::DOING);
    record.cheat_status = static_cast<int>(ECheatStatus::NORMAL);
    record.rv_count = RvCount();
    record.wd_type = type;
    SaveWithDrawals();
    // Tested after the append, so the flag is true for the first record of the list, and again for
    // the next one after SetWithDrawList has emptied it.
    Events<WithdrawSucceedEvent>::Fire({amount, m_pWithDrawals.size() == 1});
}

bool CashCommonState::HadWithDrawal(float value) const {
    return std::ranges::any_of(m_pWithDrawals, [value](const GameCashUserWithdraw& record) {
        // Compared by IsEqual, since amounts such as 0.3 have no exact float form. The status is
        // not looked at, so a withdrawal still in progress counts too.
        return NumberHelper::IsEqual(record.withdraw_value, value);
    });
}

void CashCommonState::SetWithdrawSuccessTimes(int times) {
    // Store also accepts a lower number, unlike the setters of the two totals.
    m_nWithdrawTimes.Store(times);
    Events<WithdrawTimesChangedEvent>::Fire({times});
}

int CashCommonState::GetWithdrawedCount(int id) const {
    return m_pWithdrawStates.Get(id) & kTodayMask;
}

int CashCommonState::GetWithdrawedTotalCount(int id) const {
    // The shift binds tighter than the mask: 770 >> 8 is 3.
    return m_pWithdrawStates.Get(id) >> kTotalShift & kTotalMask;
}

void CashCommonState::SetWithdrawedCount(int id, int count) {
    // Setting 5 lifts a total of 3 to 5 and leaves a total of 9.
    StoreCounts(id, count, std::max(GetWithdrawedTotalCount(id), count));
}

void CashCommonState::AddWithdrawedCount(int id, int count) {
    // Added in 64 bits so that the sums cannot overflow before they are packed. Adding 4 to 2
    // today and 3 in all gives 6 and 7, stored as 1798.
    StoreCounts(id, int64_t{count} + GetWithdrawedCount(id), int64_t{count} + GetWithdrawedTotalCount(id));
}

void CashCommonState::StoreCounts(int id, int64_t today, int64_t total) {
    // Each part is masked before they are joined, so a daily count of 256 becomes 0 and does not
    // spill into the total.
    m_pWithdrawStates.Set(id, static_cast<int>((total & kTotalMask) << kTotalShift | (today & kTodayMask)));
}

bool CashCommonState::IsExpiredWithDrawal(int withdrawid) const {
    return m_pAppliedWithdrawalIds.Get(withdrawid) == static_cast<int>(EWithdrawStatus::WITHDRAW_EXPIRED);
}

void CashCommonState::SetApplyWithDrawal(int withdrawid, EWithdrawStatus status) {
    // WITHDRALING is stored as 0, so IsApplyWithDrawal asks whether the id is present, not what it
    // holds.
    m_pAppliedWithdrawalIds.Set(withdrawid, static_cast<int>(status));
}

int CashCommonState::GetWithdrawId(float amount) {
    constexpr std::pair<float, int> kIds[] = {{100.f, 1}, {200.f, 2}, {300.f, 3}, {500.f, 4}, {0.3f, 5}, {0.5f, 6}};
    for (const auto& [standard, id] : kIds) {
        if (NumberHelper::IsEqual(amount, standard))
            return id;
    }
    return 0;
}

} // namespace qv
