#pragma once

#include "cash/account/AdResultCode.h"
#include "cash/net/CashRecords.h"
#include "core/host/ITicker.h"
#include "data/state/GameServerData.h"
#include "data/state/SavedValues.h"
#include "events/types/ELoginPlatform.h"

#include <array>
#include <optional>

namespace qv {

/// What became of a withdrawal that was applied for.
enum class EWithdrawStatus { WITHDRALING, WITHDRAW_SUCCEED, WITHDRAW_REFUSE, WITHDRAW_FAIL, WITHDRAW_EXPIRED = 10000 };

/// The player's money as the cash server sees it: the login, the cash points and tickets, the ad counters and the
/// withdrawals. The server keeps the books; this is their copy on the device, and the way to ask for changes to them.
/// A setter saves its value and records it for the mirror, which the tick posts every ten seconds. Floats and doubles
/// are yuan. The one account is `GameCashState::Instance()`.
class CashCommonState : public ITicker {
public:
    static constexpr char KEY_DATA_VERSION[] = "data_version";
    static constexpr char KEY_CASH_POINT[] = "cash_point";
    static constexpr char KEY_CASH_ACC_POINT[] = "cash_acc_point";
    static constexpr char KEY_CASH_TICKET[] = "cash_ticket";
    static constexpr char KEY_CASH_ACC_TICKET[] = "cash_acc_ticket";
    static constexpr char KEY_WITHDRAW_TIMES[] = "withdrawtimes";
    static constexpr char KEY_WITHDRAWALS[] = "withdrawals";
    static constexpr char KEY_USER_ID[] = "userid";
    static constexpr char KEY_WITHDRAWALS_APPLY_IDS[] = "withdrawal_apply_ids";
    static constexpr char KEY_WITHDRAWALS_SHOWED_IDS[] = "withdrawal_show_ids";
    static constexpr char KEY_ENC_DATA[] = "data";
    static constexpr char KEY_WECHAT_UNIONID[] = "wechat_unionid";
    static constexpr char KEY_TOTAL_WITH_DRAW[] = "total_withdraw";
    static constexpr char KEY_TOTAL_PAY[] = "total_pay";
    static constexpr char KEY_RV_COUNT[] = "rv_count";
    static constexpr char KEY_SPLASH_COUNT[] = "splash_count";
    static constexpr char KEY_INTERIMG_COUNT[] = "interImg_count";
    static constexpr char KEY_VIDEO_COUNT[] = "inter_count";
    static constexpr char KEY_DAILY_RV_COUNT[] = "daily_rv_count";
    static constexpr char KEY_WITHDRAWAL_STATES[] = "withdraw_state";

    using Withdrawals = std::vector<GameCashUserWithdraw>;
    using RewardDone = Delegate<void(bool ok, double money, double ticket)>;
    using AdCheckDone = Delegate<void(AdResultCode code, double revenue, double money, double ticket)>;
    /// `code` and `message` are for `GameServerError`; `autopay` tells that the money has been paid already.
    using WithDrawalDone =
        Delegate<void(bool ok, int id, float amount, int code, const std::string& message, bool autopay)>;
    using SmallWithDrawalDone =
        Delegate<void(bool ok, float amount, int code, const std::string& message, bool autopay)>;

    /// Reads the saved values, joins the mirror and starts ticking.
    bool Initialize();
    /// Once a run, after the login and the mirror's merge.
    virtual void Ready(bool isCrossDayLogin);
    virtual void Finalise();
    void OnTick(float delta) override;

    // The login.

    /// A device login never replaces an earlier login of this run, unless forced. No record changes nothing.
    void SetLoginData(ELoginPlatform platform, const GameCashLoginData* logindata, bool bForece);
    bool IsLogined() const { return m_pLoginData.has_value(); }
    ELoginPlatform LoginPlatform() const { return m_eLoginPlatform; }
    bool IsWechatLogin() const { return IsLogined() && m_eLoginPlatform == ELoginPlatform::WECHAT; }
    /// Before this run's login, the last run's; 0 on a first run.
    int UserId() const { return m_nUserId.Get(); }
    /// Empty before the login.
    std::string OpenId() const { return m_pLoginData ? m_pLoginData->openid : std::string(); }
    /// That of this run's WeChat login, or else the one that was saved when the game started.
    std::string UnionId() const;
    /// Saves it for later runs. None changes nothing.
    void SetUnionId(const std::optional<std::string>& unionId);

    // The balances. The accumulated ones only grow.

    int CashPoint() const;
    /// Gives the value before.
    int SetCashPoint(int point);
    int CashAccPoint() const;
    void SetCashAccPoint(int point);
    int CashTicket() const;
    void SetCashTicket(int ticket);
    int CashAccTicket() const;
    void SetCashAccTicket(int ticket);
    float Money() const;
    float AccMoney() const;
    /// Also adds to the accumulated points.
    void AddCashPoint(int point);
    void SubCashPoint(int point);
    /// Takes the server's balances, at once or, with `bCache`, at the next tick. Another user's are refused, and so is
    /// one older than the last taken: answers to requests that crossed can arrive in either order.
    void UpsetServerUser(const ServerUserInfo* userdata, bool bCache);

    // Rewards. The balances change at the tick after the answer, so that the caller can show its reward first.

    void GetServerReward(ServerRewardType serverRewardType, int red_id, RewardDone done, float up_money);
    /// Has the server confirm, and pay for, the rewarded video whose impression has the id `adid`.
    void CheckAdS2S(std::string_view adLocation, std::string_view adid, double revenue, bool isServerMoney,
                    int moneyType, AdCheckDone done);

    // The ads that were shown. The setters only raise.

    void OnWatchedRV(std::string_view adLocation);
    int RvCount() const { return m_nRvCount.Get(); }
    void SetRvCount(int count) { m_nRvCount.Raise(count); }
    int DailyRvCount() const { return m_nDailyRvCount.Get(); }
    void SetDailyRvCount(int count);
    int SplashCount() const { return m_nSplashCount.Get(); }
    void SetSplashCount(int count) { m_nSplashCount.Raise(count); }
    int InterImgCount() const { return m_nInterImgCount.Get(); }
    void SetInterImgCount(int count) { m_nInterImgCount.Raise(count); }
    int InterCount() const { return m_nInterCount.Get(); }
    void SetInterCount(int count) { m_nInterCount.Raise(count); }

    // Making a withdrawal. Each needs a WeChat login, and is false, without an answer, when nothing was sent.

    /// `platform`, `kind` and `moneyType` are the `EWithdraw` codes.
    bool WithDrawal(WithDrawalDone done, int drawid, float drawal, int platform, int kind, int moneyType);
    /// Needs the money too. The answer's id is `nLevel`.
    bool StartWithDrawal(WithDrawalDone done, float drawal, int nLevel, int type);
    /// The new player's withdrawal, which the server configuration must have opened.
    bool StartSmallWithDrawal(SmallWithDrawalDone done, float amount);

    // The withdrawals that were made. The two totals only grow.

    const Withdrawals& WithDrawList() const { return m_pWithDrawals; }
    /// Also forgets which ids were applied for, and whose tips were shown.
    void SetWithDrawList(Withdrawals list);
    /// `money` is the balance before it.
    void RecordWithDrawal(float money, float amount, int type, bool payed);
    bool HadWithDrawal(float value) const;
    bool HadWithDrawal(int nLevel) const { return HadWithDrawal(static_cast<float>(nLevel)); }
    int WithdrawSuccessTimes() const { return m_nWithdrawTimes.Get(); }
    void SetWithdrawSuccessTimes(int times);
    /// What was asked for.
    float TotalWithdraw() const { return m_fTotalWithdraw.Get(); }
    void SetTotalWithdraw(float total) { m_fTotalWithdraw.Raise(total); }
    /// What was paid at once.
    float TotalPay() const { return m_fTotalPay.Get(); }
    void SetTotalPay(float total) { m_fTotalPay.Raise(total); }

    // How often each withdrawal rule was used: today, modulo 256, and in all.

    int GetWithdrawedCount(int id) const;
    int GetWithdrawedTotalCount(int id) const;
    /// Sets today's count; the total rises to it if it is less.
    void SetWithdrawedCount(int id, int count);
    void AddWithdrawedCount(int id, int count);
    /// Saves the counts as they are.
    void UpdateWithdrawStateFromWithdrawRecords() { m_pWithdrawStates.Store(); }

    // Marks on single withdrawals.

    bool IsApplyWithDrawal(int withdrawid) const { return m_pAppliedWithdrawalIds.Has(withdrawid); }
    bool IsExpiredWithDrawal(int withdrawid) const;
    void SetApplyWithDrawal(int withdrawid, EWithdrawStatus status);
    bool IsShowedTipWithDrawal(int withdrawid) const { return m_pShowedTipWithdrawalIds.Has(withdrawid); }
    void SetShowedWithDrawal(int withdrawid) { m_pShowedTipWithdrawalIds.Set(withdrawid, 1); }
    /// The one that a caller is working on.
    int CurrentWithdrawalId() const { return m_nCurrentWithdrawalId; }
    void SetCurrentWithdrawalId(int id) { m_nCurrentWithdrawalId = id; }
    bool IsCanWithDrawId(int id, float amount) const { return id == m_nCurrentWithdrawalId && amount <= Money(); }
    /// The id of one of the six standard amounts; 0 for any other.
    static int GetWithdrawId(float amount);

    // The device, as the risk service knows it. Its type is 0 for an ordinary one, and -1 while unknown.

    const std::string& ShumentDid() const { return m_strShumentDid; }
    void SetShumentDid(std::string_view did) { m_strShumentDid = did; }
    int ShumengDeviceType() const { return m_nShumengDeviceType; }
    void SetShumengDeviceType(int deviceType);
    /// Keeps the id and asks the risk service, which does not always answer.
    void CheckUserCheat(Delegate<void(int deviceType)> done, std::string_view did);
    /// These two are false, and send nothing, before the login.
    bool UploadShumengDid(std::string_view did);
    bool UploadAFStatus(std::string_view afStatus);

    // The mirror.

    /// Without keys, all that are mirrored.
    void GetUserDataFromSrv(GameServerData::QueryDone done, UserDataKeys keys = {});
    /// Merges into the memory alone, and silently. A value that does not parse is logged and ends the merge.
    virtual void OnSyncUserData(const UserData* ud);
    virtual void OnSaveUserData(UserData& ud);
    virtual void OnAddServerQueryKeys(UserDataKeys& keys);
    /// Has the server forget the withdrawals and the balances, or the whole user. After a failure all is as it was.
    void ResetUser(Delegate<void(bool ok)> done, bool deleteUser);

protected:
    /// Takes the server's number, into the memory alone, when it is greater. Raises when it is no number.
    static void MergeGreater(SavedInt& counter, const UserData& ud);

private:
    /// The balances, each masked, as they lie in memory and in the saved blob.
    struct EncStoreData {
        EncStoreData();

        int CashPoint;
        int CashAccPoint;
        int CashTicket;
        int CashAccTicket;

        static void Fields(auto&& field) {
            field("CashPoint", &EncStoreData::CashPoint);
            field("CashAccPoint", &EncStoreData::CashAccPoint);
            field("CashTicket", &EncStoreData::CashTicket);
            field("CashAccTicket", &EncStoreData::CashAccTicket);
        }
    };

    /// What a reset takes away, and a failed one gives back.
    struct WithdrawalHistory {
        SavedIdMap::Numbers appliedIds;
        SavedIdMap::Numbers showedIds;
        float totalWithdraw = 0;
        float totalPay = 0;
        int times = 0;
    };

    struct PendingWithdrawal;

    /// Today's count in an entry of `m_pWithdrawStates`.
    static constexpr int kTodayMask = 0xff;

    /// In the order in which the mirror asks for them.
    std::array<SavedValue*, 11> MirroredValues();
    void MergeUserData(const UserData& ud);
    void PostChanges();
    /// In the memory alone.
    void Exchange(WithdrawalHistory& other);

    void StoreMasked(int& masked, std::string_view key, int value);
    void LoadEncData();
    void SaveEncData();
    void CacheSyncUser();

    bool RequireWechatLogin() const;
    /// What receives the server's answer to it.
    auto AnswerTo(PendingWithdrawal withdrawal);
    /// Gives the yuan by which the balance fell.
    float BookWithdrawal(const PendingWithdrawal& withdrawal, bool autopay, const ServerUserInfo* info);
    void SaveWithDrawals() const;
    void StoreCounts(int id, int64_t today, int64_t total);
    void UpdateApplyIdFromWithDraws();

    void OnShumengDeviceTypeChanged(int deviceType);

    std::optional<GameCashLoginData> m_pLoginData;
    ELoginPlatform m_eLoginPlatform = ELoginPlatform::DEVICE;
    SavedInt m_nUserId{KEY_USER_ID};
    std::string m_strWechatUnionid;

    EncStoreData m_encStore;
    /// A balance has changed since the blob was written.
    bool m_bEncDity = false;
    /// Waits for the next tick.
    std::optional<ServerUserInfo> m_cacheUserData;
    /// The newest account that the server has sent, by its accumulated numbers, which the server never lowers.
    std::optional<ServerUserInfo> m_newestServerUser;

    SavedInt m_nRvCount{KEY_RV_COUNT, EMirror::Mirrored};
    SavedInt m_nDailyRvCount{KEY_DAILY_RV_COUNT, EMirror::Mirrored};
    SavedInt m_nSplashCount{KEY_SPLASH_COUNT, EMirror::Mirrored};
    SavedInt m_nInterImgCount{KEY_INTERIMG_COUNT, EMirror::Mirrored};
    SavedInt m_nInterCount{KEY_VIDEO_COUNT, EMirror::Mirrored};

    Withdrawals m_pWithDrawals;
    SavedInt m_nWithdrawTimes{KEY_WITHDRAW_TIMES, EMirror::Mirrored};
    SavedFloat m_fTotalWithdraw{KEY_TOTAL_WITH_DRAW, EMirror::Mirrored};
    SavedFloat m_fTotalPay{KEY_TOTAL_PAY, EMirror::Mirrored};
    SavedIdMap m_pAppliedWithdrawalIds{KEY_WITHDRAWALS_APPLY_IDS, EMirror::Mirrored};
    SavedIdMap m_pShowedTipWithdrawalIds{KEY_WITHDRAWALS_SHOWED_IDS, EMirror::Mirrored};
    /// Bits 0-7 count today, and bits 8-30 in all.
    SavedIdMap m_pWithdrawStates{KEY_WITHDRAWAL_STATES, EMirror::Mirrored};
    int m_nCurrentWithdrawalId = 0;

    std::string m_strShumentDid;
    int m_nShumengDeviceType = -1;

    /// The part of a second that `m_nRunTime` has yet to count.
    float m_nDelta = 0;
    int m_nRunTime = 0;
    uint32_t m_nFrameCount = 0;
};

} // namespace qv
