#pragma once

#include "events/types/EEffectType.h"
#include "progression/rewards/RewardsPools.h"

namespace qv {

/// What the kinds of reward share: an id, a pool, and the rule that only a positive value is granted, and only once.
template <class Kind, class T, EEffectType Id>
class RewardKind : public TReward<T> {
public:
    static constexpr int kRewardId = static_cast<int>(Id);

    RewardKind() { this->SetRewardId(kRewardId); }
    static std::shared_ptr<Kind> Create() { return RewardsPools::Fetch<Kind>(); }

    void Execute() final {
        if (this->State() != ERewardState::WAIT_EXECUTE)
            return;
        // First, so that neither a listener nor a failure can bring about a second grant.
        this->SetState(ERewardState::DONE);
        if (this->Result() == 0 && HasGrant())
            Grant();
    }

    void Recycle() final { RewardsPools::Release(std::static_pointer_cast<Kind>(this->shared_from_this())); }

private:
    virtual bool HasGrant() const { return this->GetValue() > 0; }
    virtual void Grant() = 0;
};

class RewardGold final : public RewardKind<RewardGold, int, EEffectType::GOLD> {
    void Grant() override;
};

/// The value is a fraction of the machine's capacity; once granted, it is the energy that was asked for.
class RewardDamage final : public RewardKind<RewardDamage, float, EEffectType::DAMAGE> {
    void Grant() override;
};

/// The value is points of energy.
class RewardTreatment final : public RewardKind<RewardTreatment, float, EEffectType::TREATMENT> {
    void Grant() override;
};

/// Its cash points were booked before it was made, so it only announces them, whatever its value.
class RewardRedpacket final : public RewardKind<RewardRedpacket, int, EEffectType::REDPACKET> {
    bool HasGrant() const override { return true; }
    void Grant() override;
};

class RewardTrainPoints final : public RewardKind<RewardTrainPoints, int, EEffectType::SUPERMINERPOINT> {
    void Grant() override;
};

class RewardReffleTicket final : public RewardKind<RewardReffleTicket, int, EEffectType::LOTTERYPICKET> {
    void Grant() override;
};

class RewardMedicine final : public RewardKind<RewardMedicine, int, EEffectType::STRENGTHPOTION> {
    void Grant() override;
};

class RewardRocketMissle final : public RewardKind<RewardRocketMissle, int, EEffectType::ROCKETMISSILE> {
    void Grant() override;
};

class RewardLockPos final : public RewardKind<RewardLockPos, int, EEffectType::SUPERSTRIKE> {
    void Grant() override;
};

/// The value is cash points.
class RewardCash final : public RewardKind<RewardCash, int, EEffectType::CASH> {
    void Grant() override;
};

} // namespace qv
