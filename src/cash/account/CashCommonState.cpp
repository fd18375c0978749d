// The account's life cycle, login, balances, rewards and device. See also its Mirror and Withdrawals sources.

#include "cash/account/CashCommonState.h"

#include "cash/account/GameCashHelper.h"
#include "cash/net/GameCashNetwork.h"
#include "core/events/Events.h"
#include "core/host/GameApp.h"
#include "core/log/Logger.h"
#include "core/records/JsonRecords.h"
#include "data/cipher/EncrptManager.h"
#include "data/cipher/NumberEncripter.h"
#include "engine/prefs/Prefs.h"
#include "events/AdEvents.h"
#include "events/AnalyticsEvents.h"
#include "events/CashEvents.h"
#include "platform/native/Platform.h"
#include "platform/native/WxPlatform.h"

namespace qv {
namespace {

// Holds the player's balances in masked form, takes the server's account into them and saves the
// result on the device. An answer with an account goes through UpsetServerUser, which refuses a
// foreign or older one and parks the rest until CacheSyncUser hands it to the setters. These mask
// the number, record it for the mirror and, except for the accumulated points, fire an event. A
// login writes the masked fields directly. OnTick posts recorded changes, then writes the
// encrypted blob, then applies the parked account. Initialize has to come first, and Finalise
// takes back its registrations.
constexpr int kPostEverySeconds = 10;
/// Writing the blob takes JSON and the cipher, so it waits for one of these frames.
constexpr uint32_t kBlobEveryFrames = 5;

// The sum is formed as a double, so it cannot overflow an int on the way: 2147483647 plus 1 is
// exactly 2147483648.0 when SaturateCast receives it.
int Plus(int a, double b) {
    return SaturateCast(a + b);
}

int MaskedPoints(float yuan) {
    return NumberEncripter::Encript(GameCashHelper::CashToCashPoint(yuan));
}

} // namespace

// Zero has to be masked too, because the getters decrypt whatever the field holds.
CashCommonState::EncStoreData::EncStoreData() {
    CashPoint = CashAccPoint = CashTicket = CashAccTicket = NumberEncripter::Encript(0);
}

bool CashCommonState::Initialize() {
    m_nUserId.Load();
    LoadEncData();
    for (SavedValue* value : MirroredValues())
        value->Load();
    // The list is assigned after the parse has succeeded, so a saved text that does not parse
    // leaves it empty and the start goes on.
    if (const std::string json = Prefs::GetString(KEY_WITHDRAWALS); !json.empty())
        Logger::Guard([&] { m_pWithDrawals = JsonRecords::Parse<Withdrawals>(json); });
    m_strWechatUnionid = Prefs::GetString(KEY_WECHAT_UNIONID);

    // Joined after the loads, so that a merge compares the server's numbers with the saved ones
    // and not with zeros.
    GameServerData& mirror = GameServerData::Instance();
    mirror.AddSyncHandle({this, &CashCommonState::OnSyncUserData});
    mirror.AddSaveHandle({this, &CashCommonState::OnSaveUserData});
    mirror.AddQueryKeyHandle({this, &CashCommonState::OnAddServerQueryKeys});
    GameApp::AddTicker(this);
    return true;
}

void CashCommonState::Ready(bool isCrossDayLogin) {
    if (isCrossDayLogin) {
        // Store and not SetDailyRvCount, which can only raise and would ignore the 0. The event is
        // therefore fired by hand.
        m_nDailyRvCount.Store(0);
        Events<DataDailyRvCountChangeEvent>::Fire({0});
    }
    if (Platform::Instance()->IsShownSatrtAd())
        Events<AdSplashShowEvent>::Fire();
    else
        Events<AdSplashShowButnoneEvent>::Fire();
}

void CashCommonState::Finalise() {
    GameApp::RemoveTicker(this);
    GameServerData& mirror = GameServerData::Instance();
    mirror.RemoveSyncHandle({this, &CashCommonState::OnSyncUserData});
    mirror.RemoveSaveHandle({this, &CashCommonState::OnSaveUserData});
    mirror.RemoveQueryKeyHandle({this, &CashCommonState::OnAddServerQueryKeys});
}

void CashCommonState::OnTick(float delta) {
    ++m_nFrameCount;
    m_nDelta += delta;
    if (m_nDelta >= 1) {
        // Whole seconds move to m_nRunTime and the fraction stays. With 0.7 held and a delta of
        // 0.5, m_nDelta is 1.2: one second is counted and 0.2 remains.
        const float seconds = std::floor(m_nDelta);
        m_nDelta -= seconds;
        m_nRunTime = Plus(m_nRunTime, seconds);
        // Tested only when m_nRunTime has just moved, so the remaining frames of the same second
        // do not post again.
        if (m_nRunTime % kPostEverySeconds == 0)
            PostChanges();
    }
    if (m_bEncDity && m_nFrameCount % kBlobEveryFrames == 0)
        SaveEncData();
    // Balances taken here mark the blob as changed after the check above, so they are written on a
    // later frame.
    CacheSyncUser();
}

void CashCommonState::SetLoginData(ELoginPlatform platform, const GameCashLoginData* logindata, bool bForece) {
    // The first login passes whatever its platform. A WeChat login also replaces an earlier one
    // unforced, so a device login followed by a WeChat login ends as WeChat.
    if (!logindata || (IsLogined() && platform != ELoginPlatform::WECHAT && !bForece))
        return;
    m_pLoginData = *logindata;
    m_eLoginPlatform = platform;
    // Must precede the event, which reads the id back through UserId().
    m_nUserId.Set(logindata->ID);
    Events<SetUserAttributeEvent>::Fire({{{"account_id", UserId()}}, true});

    // Past the setters: these are where the balances start, not changes to them, and they may be another user's.
    m_encStore.CashAccPoint = MaskedPoints(logindata->total_money);
    // Assigning the fields fires no change event, and lets an accumulated balance fall, which its
    // setter would refuse.
    m_encStore.CashPoint = MaskedPoints(logindata->money);
    m_encStore.CashAccTicket = MaskedPoints(logindata->total_max_money);
    m_encStore.CashTicket = MaskedPoints(logindata->max_money);
    SetShumengDeviceType(logindata->device_type);
}

std::string CashCommonState::UnionId() const {
    const std::string& current = WxPlatform::Instance().unionid();
    return current.empty() ? m_strWechatUnionid : current;
}

void CashCommonState::SetUnionId(const std::optional<std::string>& unionId) {
    if (!unionId)
        return;
    // Only the preference changes; m_strWechatUnionid keeps what Initialize read.
    Prefs::SetString(KEY_WECHAT_UNIONID, *unionId);
    Prefs::Save();
}

int CashCommonState::CashPoint() const {
    return NumberEncripter::Decrypt(m_encStore.CashPoint);
}

int CashCommonState::CashAccPoint() const {
    return NumberEncripter::Decrypt(m_encStore.CashAccPoint);
}

int CashCommonState::CashTicket() const {
    return NumberEncripter::Decrypt(m_encStore.CashTicket);
}

int CashCommonState::CashAccTicket() const {
    return NumberEncripter::Decrypt(m_encStore.CashAccTicket);
}

float CashCommonState::Money() const {
    return GameCashHelper::CashPointToCash(CashPoint());
}

float CashCommonState::AccMoney() const {
    return GameCashHelper::CashPointToCash(CashAccPoint());
}

int CashCommonState::SetCashPoint(int point) {
    const int origin = CashPoint();
    // An equal value is dropped, so taking the same server account twice records nothing and fires
    // nothing.
    if (point != origin) {
        StoreMasked(m_encStore.CashPoint, KEY_CASH_POINT, point);
        // Fired after the store: the event carries the old balance, and CashPoint() already gives
        // the new one.
        Events<CashPointChangedEvent>::Fire({origin});
    }
    return origin;
}

void CashCommonState::SetCashAccPoint(int point) {
    if (point <= CashAccPoint())
        return;
    Logger::LogDebugFormat("当前累计经验:{0}", CashAccPoint());
    StoreMasked(m_encStore.CashAccPoint, KEY_CASH_ACC_POINT, point);
}

void CashCommonState::SetCashTicket(int ticket) {
    const int origin = CashTicket();
    if (ticket == origin)
        return;
    StoreMasked(m_encStore.CashTicket, KEY_CASH_TICKET, ticket);
    Events<CashTicketChangedEvent>::Fire({origin});
}

void CashCommonState::SetCashAccTicket(int ticket) {
    if (ticket <= CashAccTicket())
        return;
    StoreMasked(m_encStore.CashAccTicket, KEY_CASH_ACC_TICKET, ticket);
    // Carries the new value, whereas the events for the spendable points and tickets carry the old
    // one.
    Events<DataCashAccTicketChangeEvent>::Fire({ticket});
}

// With 30 points and 100 accumulated, adding 20 gives 50 and 120. A later SubCashPoint(20) lowers
// only the first, back to 30.
void CashCommonState::AddCashPoint(int point) {
    Logger::LogAssert(point >= 0, "added cash points must not be negative");
    SetCashPoint(Plus(CashPoint(), point));
    SetCashAccPoint(Plus(CashAccPoint(), point));
}

void CashCommonState::SubCashPoint(int point) {
    // Negated as a double, because the negative of the smallest int does not fit in an int.
    SetCashPoint(Plus(CashPoint(), -static_cast<double>(point)));
}

void CashCommonState::StoreMasked(int& masked, std::string_view key, int value) {
    m_bEncDity = true;
    masked = NumberEncripter::Encript(value);
    // The mirror gets the plain number; the mask is for the memory and the blob.
    GameServerData::Instance().WriteData(key, value);
}

void CashCommonState::LoadEncData() {
    const std::string blob = Prefs::GetString(KEY_ENC_DATA);
    if (blob.empty())
        return;
    Logger::Guard([&] {
        const std::string json = EncrptManager::Instance().DecryptBase64(EncrptManager::kStoreKeyId, blob);
        // Replaced only when decryption and parsing have both succeeded, so an unreadable blob
        // leaves the masked zeros of the constructor.
        m_encStore = JsonRecords::Parse<EncStoreData>(json);
    });
}

void CashCommonState::SaveEncData() {
    Logger::Guard([this] {
        const std::string json = JsonRecords::Write(m_encStore);
        Prefs::SetString(KEY_ENC_DATA, EncrptManager::Instance().EncryptBase64(EncrptManager::kStoreKeyId, json));
        Prefs::Save();
        // Cleared last. If a step above throws, the flag stays set and OnTick tries again five
        // frames later.
        m_bEncDity = false;
    });
}

void CashCommonState::UpsetServerUser(const ServerUserInfo* userdata, bool bCache) {
    if (!userdata)
        return;
    // An answer can arrive after another user has logged in, and must not overwrite that user's
    // balances.
    if (userdata->ID != UserId()) {
        Logger::LogError("UpsetServerUser failed, user id cant match!!!");
        return;
    }
    const ServerUserInfo* newest = m_newestServerUser ? &*m_newestServerUser : nullptr;
    // Age is judged by the accumulated sums, since the spendable ones also fall. If the last
    // account had a total_money of 12, one with 10 is dropped whatever its money is. Equal sums
    // pass, so a withdrawal that lowers only money is still taken. Another user's account is not
    // compared.
    if (newest && newest->ID == userdata->ID &&
        (userdata->total_money < newest->total_money || userdata->total_max_money < newest->total_max_money)) {
        Logger::LogDebug("UpsetServerUser skips an account older than the last one");
        return;
    }
    // Kept besides the parked copy, because the tick empties that one and later answers still need
    // something to be compared with.
    m_newestServerUser = *userdata;
    // A second answer before the tick replaces the first, so just the later one is applied.
    m_cacheUserData = *userdata;
    if (!bCache)
        CacheSyncUser();
}

void CashCommonState::CacheSyncUser() {
    // Emptied before the setters run, so one account is applied once, even if an event handler
    // leads back here.
    const std::optional<ServerUserInfo> user = std::exchange(m_cacheUserData, std::nullopt);
    if (!user)
        return;
    // The accumulated setters ignore a number that is not greater, while the spendable balances
    // follow the server both up and down.
    SetCashAccPoint(GameCashHelper::CashToCashPoint(user->total_money));
    SetCashPoint(GameCashHelper::CashToCashPoint(user->money));
    SetCashAccTicket(GameCashHelper::CashToCashTicket(user->total_max_money));
    SetCashTicket(GameCashHelper::CashToCashTicket(user->max_money));
}

// The caller is told the money and ticket of the answer, but the balances change only through the
// account sent with it. Without one they stay as they are.
void CashCommonState::GetServerReward(ServerRewardType serverRewardType, int red_id, RewardDone done, float up_money) {
    const auto receive = [this, done](bool valid, double money, double ticket, const ServerUserInfo* info) {
        if (!valid) {
            Logger::LogFormat("GetServerReward result...{0}", valid);
            return done(false, money, ticket);
        }
        Logger::LogFormat("GetServerReward:{0} RewardTicket:{1}", money, ticket);
        done(true, money, ticket);
        // Taken at the next tick, after the caller has shown its reward.
        UpsetServerUser(info, true);
    };
    GameCashNetwork::Instance()->GetRewardFromServer(UserId(), {this, receive}, serverRewardType, red_id, up_money);
}

void CashCommonState::CheckAdS2S(std::string_view adLocation, std::string_view adid, double revenue, bool isServerMoney,
                                 int moneyType, AdCheckDone done) {
    const auto receive = [this, done, revenue](bool valid, double money, double ticket, const ServerUserInfo* info) {
        if (!valid)
            return done(AdResultCode::AD_RESULT_SS_FAIL, revenue, 0, 0);
        // The account replaces the balances while the amounts are added to them, so only one of
        // the two is used.
        if (info) {
            UpsetServerUser(info, true);
        } else {
            // Without an account the spendable balances grow at once, before the caller is told.
            // The accumulated ones are left alone.
            SetCashPoint(Plus(CashPoint(), GameCashHelper::CashToCashPoint(money)));
            SetCashTicket(Plus(CashTicket(), GameCashHelper::CashToCashTicket(ticket)));
        }
        done(AdResultCode::AD_RESULT_SUCCEED, revenue, money, ticket);
    };
    GameCashNetwork::Instance()->CheckImpCallBack({this, receive}, adLocation, UserId(), adid, revenue, isServerMoney,
                                                  moneyType);
}

void CashCommonState::OnWatchedRV(std::string_view /*adLocation*/) {
    SetRvCount(Plus(RvCount(), 1));
    // SetRvCount only raises the number, so its event is fired here; SetDailyRvCount fires its
    // own.
    Events<DataRvCountChangeEvent>::Fire({RvCount()});
    SetDailyRvCount(Plus(DailyRvCount(), 1));
}

void CashCommonState::SetDailyRvCount(int count) {
    if (m_nDailyRvCount.Raise(count))
        Events<DataDailyRvCountChangeEvent>::Fire({count});
}

void CashCommonState::SetShumengDeviceType(int deviceType) {
    // The new type is stored before the handler runs, and a repeated type announces nothing.
    if (std::exchange(m_nShumengDeviceType, deviceType) != deviceType)
        OnShumengDeviceTypeChanged(deviceType);
}

void CashCommonState::OnShumengDeviceTypeChanged(int deviceType) {
    // Needs both a known type and an id. A type that comes before the id is not announced later,
    // since SetShumentDid only stores. The first field is false for type 0 and true for any other.
    if (deviceType != -1 && !m_strShumentDid.empty())
        Events<ShumengFakeEvent>::Fire({deviceType != 0, "", m_strShumentDid, deviceType});
}

void CashCommonState::CheckUserCheat(Delegate<void(int deviceType)> done, std::string_view did) {
    SetShumentDid(did);
    Logger::LogDebugFormat("上报数盟did{0}", did);
    if (!did.empty())
        Events<SetUserAttributeEvent>::Fire({{{"Shumeng_DID", m_strShumentDid}}, true});
    // The answer goes to the caller alone, whether or not the query succeeded;
    // m_nShumengDeviceType is not touched here.
    GameCashNetwork::Instance()->QueryShuMengCheckData([done](bool /*ok*/, int deviceType) { done(deviceType); }, did);
}

bool CashCommonState::UploadShumengDid(std::string_view did) {
    if (!IsLogined())
        return false;
    const auto receive = [this](int effect, int deviceType) {
        if (effect == 0)
            Logger::LogError("upload shumeng did failed");
        // A type of -1 must not replace one that is already known.
        if (deviceType != -1)
            SetShumengDeviceType(deviceType);
    };
    GameCashNetwork::Instance()->UploadUserInfo({this, receive}, UserId(), 0, 0, 0, did, {});
    return true;
}

bool CashCommonState::UploadAFStatus(std::string_view afStatus) {
    if (!IsLogined())
        return false;
    const auto receive = [](int effect, int /*deviceType*/) {
        if (effect == 0)
            Logger::LogError("upload af status failed");
    };
    // The callback uses no member, so it is passed without this. True below means that the request
    // was handed over, not that it succeeded.
    GameCashNetwork::Instance()->UploadUserInfo(receive, UserId(), 0, 0, 0, {}, afStatus);
    return true;
}

} // namespace qv
