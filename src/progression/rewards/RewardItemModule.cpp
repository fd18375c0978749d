/*
 * Turns ids and values into pooled rewards and passes them to RewardModule. The typed factories
 * all go through Build, and the numeric NewReward chooses among them by id. Text takes a longer
 * way: ParseList cuts a list into items, the text is parsed according to its kind, and the number
 * then goes to the numeric NewReward. The posting methods need the handle that Start fetches,
 * while the factories and parsers are static and use no module state.
 */
#include "progression/rewards/RewardItemModule.h"

#include "core/host/GameApp.h"
#include "core/log/Logger.h"
#include "core/numbers/NumberHelper.h"
#include "core/text/StringUtil.h"
#include "progression/rewards/RewardKinds.h"
#include "progression/rewards/RewardModule.h"

namespace qv {
namespace {

using Fields = std::vector<std::string_view>;

// Makes a reward of one kind, in READY and with result 0. Value and context are set on each call
// because a recycled reward still carries those of its last use.
template <class Kind>
RewardPtr Build(auto value, EFunctionId fromId, RewardContextPtr context, ERewardFlags flags) {
    const std::shared_ptr<Kind> reward = RewardsPools::Create<Kind>(fromId, flags, ERewardState::READY, 0);
    reward->SetValue(value);
    reward->SetContext(std::move(context));
    return reward;
}

// The kinds that RewardNoPresent grants at once instead of leaving the grant until after the
// presentation.
bool IsProp(int rewardId) {
    return rewardId == RewardMedicine::kRewardId || rewardId == RewardRocketMissle::kRewardId ||
           rewardId == RewardLockPos::kRewardId;
}

// The kinds that a text may name.

bool IsWrittenAsInt(int rewardId) {
    // Together with IsWrittenAsReal this is the whole list of ids that text can name. To let text
    // name another kind, add it to one of the two, according to how its value is parsed.
    return rewardId == RewardGold::kRewardId || rewardId == RewardRedpacket::kRewardId;
}

bool IsWrittenAsReal(int rewardId) {
    return rewardId == RewardDamage::kRewardId || rewardId == RewardTreatment::kRewardId;
}

/// `build` is given the id and the fields of each item that has from two to `maxFields` of them.
std::vector<RewardPtr> ParseList(EFunctionId fromId, std::string_view data, char sep1, char sep2, size_t maxFields,
                                 const auto& build) {
    // Declared outside the guarded block, so rewards read before an exception are still returned.
    std::vector<RewardPtr> rewards;
    if (data.empty())
        return rewards;
    Logger::Guard([&] {
        int errors = 0;
        // With ',' and ':' as separators, "1:100,3:20" is cut into "1:100" and "3:20", and each of
        // these into an id and a value.
        for (const std::string_view item : StringUtil::Split(data, sep1)) {
            const Fields fields = StringUtil::Split(item, sep2);
            // Only a wrong number of fields counts as an error. With a limit of two, "1:100:200"
            // is counted and skipped. An item for which build gives null is left out without being
            // counted.
            if (fields.size() < 2 || fields.size() > maxFields)
                ++errors;
            else if (RewardPtr reward = build(StringUtil::ToInt(fields[0]), fields))
                rewards.push_back(std::move(reward));
        }
        // One message covers the whole list, however many items were malformed.
        if (errors > 0) {
            Logger::LogErrorFormat(
                "reward data has {0} error, please check the data(from:{1} data:{2} sep1:'{3}' sep2:'{4}'", errors,
                fromId, data, sep1, sep2);
        }
    });
    return rewards;
}

// Draws the value of one item. The fields "1", "50", "100" pass the bounds 50 and 100, and an item
// without a third field passes zero as its second bound. The type of parse decides whether whole
// numbers or fractions are drawn.
template <class T>
T DrawValue(const Fields& fields, T (*parse)(std::string_view)) {
    return NumberHelper::RandomIgnoreZero(parse(fields[1]), fields.size() > 2 ? parse(fields[2]) : T{});
}

} // namespace

bool RewardItemModule::Start() {
    // Each posting method goes through this handle, so they may be called only between Start and
    // Stop.
    m_pRewardModule = GameApp::GetModule<RewardModule>();
    return GameModuleBase::Start();
}

void RewardItemModule::Stop() {
    m_pRewardModule = nullptr;
}

void RewardItemModule::Post(RewardPtr reward) {
    m_pRewardModule->PostReward(std::move(reward));
}

void RewardItemModule::OnGainGold(int gold, EFunctionId fromId, RewardContextPtr context, ERewardFlags flags) {
    Post(NewGoldReward(gold, fromId, std::move(context), flags));
}

void RewardItemModule::OnHurt(float hp, EFunctionId fromId, RewardContextPtr context, ERewardFlags flags) {
    Post(NewDamgaeReward(hp, fromId, std::move(context), flags));
}

void RewardItemModule::OnTreament(float hp, EFunctionId fromId, RewardContextPtr context, ERewardFlags flags) {
    Post(NewTreamentReward(hp, fromId, std::move(context), flags));
}

// Granting this reward only fires an event. The caller must have booked the points already, or the
// player gets none.
void RewardItemModule::OnGainRedpacekt(int cashPoints, EFunctionId fromId, RewardContextPtr context,
                                       ERewardFlags flags) {
    Post(NewRedpacektReward(cashPoints, fromId, std::move(context), flags));
}

void RewardItemModule::OnGainTrainPoints(int points, EFunctionId fromId, RewardContextPtr context, ERewardFlags flags) {
    Post(NewTrainPointsReward(points, fromId, std::move(context), flags));
}

void RewardItemModule::OnGainRaffleTicket(int tickets, EFunctionId fromId, RewardContextPtr context,
                                          ERewardFlags flags) {
    Post(NewReffleTicketReward(tickets, fromId, std::move(context), flags));
}

// Here the grant itself adds the points to the cash account, so using it for points that are
// already booked would pay them twice.
void RewardItemModule::OnGainCash(int cashPoints, EFunctionId fromId, RewardContextPtr context, ERewardFlags flags) {
    Post(NewCashReward(cashPoints, fromId, std::move(context), flags));
}

void RewardItemModule::OnGainReward(int rewardId, double value, EFunctionId fromId, RewardContextPtr context,
                                    ERewardFlags flags) {
    // An id without a kind gives a null pointer, which Post hands on as it is.
    Post(NewReward(fromId, rewardId, value, std::move(context), flags));
}

// The typed factories differ only in the kind they name, which fixes the reward's id, its pool and
// whether the value is an int or a float.
RewardPtr RewardItemModule::NewGoldReward(int gold, EFunctionId fromId, RewardContextPtr context, ERewardFlags flags) {
    return Build<RewardGold>(gold, fromId, std::move(context), flags);
}

RewardPtr RewardItemModule::NewDamgaeReward(float hp, EFunctionId fromId, RewardContextPtr context,
                                            ERewardFlags flags) {
    return Build<RewardDamage>(hp, fromId, std::move(context), flags);
}

RewardPtr RewardItemModule::NewTreamentReward(float hp, EFunctionId fromId, RewardContextPtr context,
                                              ERewardFlags flags) {
    return Build<RewardTreatment>(hp, fromId, std::move(context), flags);
}

RewardPtr RewardItemModule::NewRedpacektReward(int cashPoints, EFunctionId fromId, RewardContextPtr context,
                                               ERewardFlags flags) {
    return Build<RewardRedpacket>(cashPoints, fromId, std::move(context), flags);
}

RewardPtr RewardItemModule::NewTrainPointsReward(int points, EFunctionId fromId, RewardContextPtr context,
                                                 ERewardFlags flags) {
    return Build<RewardTrainPoints>(points, fromId, std::move(context), flags);
}

// Makes the same kind as NewTrainPointsReward. The numeric NewReward uses this one and
// OnGainTrainPoints the other, so a change to one belongs in both.
RewardPtr RewardItemModule::NewTrainPointReward(int points, EFunctionId fromId, RewardContextPtr context,
                                                ERewardFlags flags) {
    return Build<RewardTrainPoints>(points, fromId, std::move(context), flags);
}

RewardPtr RewardItemModule::NewReffleTicketReward(int tickets, EFunctionId fromId, RewardContextPtr context,
                                                  ERewardFlags flags) {
    return Build<RewardReffleTicket>(tickets, fromId, std::move(context), flags);
}

RewardPtr RewardItemModule::NewCashReward(int cashPoints, EFunctionId fromId, RewardContextPtr context,
                                          ERewardFlags flags) {
    return Build<RewardCash>(cashPoints, fromId, std::move(context), flags);
}

RewardPtr RewardItemModule::NewRocketMissleReward(int count, EFunctionId fromId, RewardContextPtr context,
                                                  ERewardFlags flags) {
    return Build<RewardRocketMissle>(count, fromId, std::move(context), flags);
}

RewardPtr RewardItemModule::NewMedicineReward(int count, EFunctionId fromId, RewardContextPtr context,
                                              ERewardFlags flags) {
    return Build<RewardMedicine>(count, fromId, std::move(context), flags);
}

RewardPtr RewardItemModule::NewLockPosReward(int count, EFunctionId fromId, RewardContextPtr context,
                                             ERewardFlags flags) {
    return Build<RewardLockPos>(count, fromId, std::move(context), flags);
}

// The common way from an id to a reward. A double can hold every int and float value exactly, so
// one parameter serves both sorts of kind. A new kind needs a case here, or its id gives null.
RewardPtr RewardItemModule::NewReward(EFunctionId fromId, int rewardId, double data, RewardContextPtr context,
                                      ERewardFlags flags) {
    switch (static_cast<EEffectType>(rewardId)) {
    // A value of 150.7 becomes 150 gold, and one beyond the int range ends at its limit.
    case EEffectType::GOLD: return NewGoldReward(SaturateCast(data), fromId, std::move(context), flags);
    // Damage keeps its fraction: 0.25 cut to a whole number would be 0, and a value of 0 is not
    // granted.
    case EEffectType::DAMAGE: return NewDamgaeReward(static_cast<float>(data), fromId, std::move(context), flags);
    case EEffectType::TREATMENT: return NewTreamentReward(static_cast<float>(data), fromId, std::move(context), flags);
    case EEffectType::REDPACKET: return NewRedpacektReward(SaturateCast(data), fromId, std::move(context), flags);
    case EEffectType::SUPERMINERPOINT:
        return NewTrainPointReward(SaturateCast(data), fromId, std::move(context), flags);
    case EEffectType::LOTTERYPICKET:
        return NewReffleTicketReward(SaturateCast(data), fromId, std::move(context), flags);
    // The enum and the reward classes name some items differently. STRENGTHPOTION is
    // RewardMedicine, and SUPERSTRIKE below is RewardLockPos.
    case EEffectType::STRENGTHPOTION: return NewMedicineReward(SaturateCast(data), fromId, std::move(context), flags);
    case EEffectType::ROCKETMISSILE:
        return NewRocketMissleReward(SaturateCast(data), fromId, std::move(context), flags);
    case EEffectType::SUPERSTRIKE: return NewLockPosReward(SaturateCast(data), fromId, std::move(context), flags);
    case EEffectType::CASH: return NewCashReward(SaturateCast(data), fromId, std::move(context), flags);
    default: return nullptr;
    }
}

RewardPtr RewardItemModule::NewReward(EFunctionId fromId, int rewardId, std::string_view data, RewardContextPtr context,
                                      ERewardFlags flags) {
    RewardPtr reward;
    // Empty text counts as no reward, not as bad data, so nothing is logged.
    if (data.empty())
        return reward;
    // A failed parse throws before anything is assigned, so the reward stays null. An id outside
    // the two lists also gives null, but without a message.
    Logger::Guard([&] {
        if (IsWrittenAsInt(rewardId))
            reward = NewReward(fromId, rewardId, StringUtil::ToInt(data), std::move(context), flags);
        else if (IsWrittenAsReal(rewardId))
            reward = NewReward(fromId, rewardId, StringUtil::ToFloat(data), std::move(context), flags);
    });
    return reward;
}

// Prepares a reward for a screen that shows it first and posts it later. With the default flags,
// gold ends with PRESENTATIVE and EXECUTE, so it is granted after its presentation. A prop ends
// with PRESENTATIVE alone, since its grant has already happened here.
RewardPtr RewardItemModule::RewardNoPresent(EFunctionId fromId, int rewardId, double data, RewardContextPtr context,
                                            ERewardFlags flags) {
    RewardPtr reward = NewReward(fromId, rewardId, data, std::move(context), flags);
    if (!reward)
        return nullptr;
    if (IsProp(rewardId)) {
        // Execute does nothing in any other state, so without this line the prop would not be
        // granted.
        reward->SetState(ERewardState::WAIT_EXECUTE);
        reward->Execute();
        // Without EXECUTE, OnPresentativeDone moves straight to DONE. If the flag stayed, the
        // reward would wait for a second grant.
        reward->SetIsExecute(false);
    }
    // Execute has left a prop in DONE, and it must look unposted again. For the other kinds this
    // changes nothing.
    reward->SetState(ERewardState::READY);
    reward->SetIsPresentative(true);
    return reward;
}

std::vector<RewardPtr> RewardItemModule::ParseReward(EFunctionId fromId, std::string_view data, char sep1, char sep2,
                                                     const RewardContextPtr& context, ERewardFlags flags) {
    // NewReward guards its own parsing, so a value that is no number drops that item alone and the
    // list goes on. All rewards of the list share the one context.
    return ParseList(fromId, data, sep1, sep2, 2, [&](int rewardId, const Fields& fields) {
        return NewReward(fromId, rewardId, fields[1], context, flags);
    });
}

std::vector<RewardPtr> RewardItemModule::ParseRandomReward(EFunctionId fromId, std::string_view data, char sep1,
                                                           char sep2, const RewardContextPtr& context,
                                                           ERewardFlags flags) {
    // There is no upper limit on fields here, and those after the third are ignored.
    return ParseList(fromId, data, sep1, sep2, SIZE_MAX, [&](int rewardId, const Fields& fields) -> RewardPtr {
        // The kind is settled before the draw, because it decides how the bounds are parsed. The
        // drawn number then goes to the numeric NewReward.
        if (IsWrittenAsInt(rewardId))
            return NewReward(fromId, rewardId, DrawValue<int>(fields, &StringUtil::ToInt), context, flags);
        if (IsWrittenAsReal(rewardId))
            return NewReward(fromId, rewardId, DrawValue<float>(fields, &StringUtil::ToFloat), context, flags);
        return nullptr;
    });
}

} // namespace qv
