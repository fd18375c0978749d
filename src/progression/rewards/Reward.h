#pragma once

#include "core/pools/IRecyclable.h"
#include "engine/base/Math.h"
#include "progression/rewards/EFunctionId.h"

#include <memory>
#include <string>

namespace qv {

enum class ERewardState {
    NOT_READY, ///< Its maker is not finished with it.
    READY,
    PRESENTATIVING,
    WAIT_EXECUTE,
    DONE,
};

enum class ERewardFlags {
    PRESENTATIVE = 1,   ///< The handler of its source shows it.
    EXECUTE = 2,        ///< It is granted when it has been shown.
    EXECTUTE_FIRST = 4, ///< It is granted before it is shown.
    NORMAL = PRESENTATIVE | EXECUTE,
};

constexpr ERewardFlags operator|(ERewardFlags a, ERewardFlags b) {
    return static_cast<ERewardFlags>(static_cast<int>(a) | static_cast<int>(b));
}

/// What a presentation needs to know besides the reward. One context may serve several rewards.
class IRewardContext {
public:
    virtual ~IRewardContext() = default;
};

/// The places in the world at which a reward is shown.
class IRewardPositionContext {
public:
    virtual ~IRewardPositionContext() = default;

    virtual Vec3 Position() const = 0;
    virtual Vec3 StartPos() const = 0;
    virtual Vec3 EndPos() const = 0;
};

class Reward;
using RewardPtr = std::shared_ptr<Reward>;
using RewardContextPtr = std::shared_ptr<IRewardContext>;

/// One grant to the player, on its way from the feature that earned it, through its presentation, to the player's
/// state. Rewards are pooled: whoever posts one must not use it afterwards.
class Reward : public IRecyclable, public std::enable_shared_from_this<Reward> {
public:
    ERewardState State() const { return m_eState; }
    void SetState(ERewardState state) { m_eState = state; }
    EFunctionId FromId() const { return m_eFromId; }
    void SetFromId(EFunctionId source) { m_eFromId = source; }
    /// An `EEffectType`, as the item table holds it.
    int RewardId() const { return m_nRewardId; }
    void SetRewardId(int id) { m_nRewardId = id; }
    ERewardFlags Flags() const { return m_eFlags; }
    void SetFlags(ERewardFlags flags) { m_eFlags = flags; }
    /// Anything but 0 makes `Execute` grant nothing.
    int Result() const { return m_nResult; }
    void SetResult(int result) { m_nResult = result; }
    const RewardContextPtr& Context() const { return m_pContext; }
    void SetContext(RewardContextPtr context) { m_pContext = std::move(context); }

    bool IsPresentative() const { return HasFlag(ERewardFlags::PRESENTATIVE); }
    void SetIsPresentative(bool on) { SetFlag(ERewardFlags::PRESENTATIVE, on); }
    bool IsExecute() const { return HasFlag(ERewardFlags::EXECUTE); }
    void SetIsExecute(bool on) { SetFlag(ERewardFlags::EXECUTE, on); }
    bool IsExecuteFirst() const { return HasFlag(ERewardFlags::EXECTUTE_FIRST); }
    void SetIsExecuteFirst(bool on) { SetFlag(ERewardFlags::EXECTUTE_FIRST, on); }

    /// The value as a text that parses back to it.
    virtual std::string ValueString() const = 0;
    /// Grants it. It acts only in `WAIT_EXECUTE` and leaves `DONE`, so a reward is granted once at most.
    virtual void Execute() = 0;
    /// Returns it to the pool of its kind.
    virtual void Recycle() = 0;
    /// The source, the id and the context stay; every factory sets them again.
    void OnRecycle() override;

    /// A presentation handler calls this once, when it has finished showing the reward.
    void OnPresentativeDone();

private:
    bool HasFlag(ERewardFlags flag) const { return (m_eFlags | flag) == m_eFlags; }
    void SetFlag(ERewardFlags flag, bool on);

    ERewardState m_eState = ERewardState::READY;
    EFunctionId m_eFromId{};
    int m_nRewardId = 0;
    ERewardFlags m_eFlags = ERewardFlags::NORMAL;
    int m_nResult = 0;
    RewardContextPtr m_pContext;
};

/// A reward whose value is an `int` or a `float`.
template <class T>
class TReward : public Reward {
public:
    T GetValue() const { return m_value; }
    void SetValue(T value) { m_value = value; }
    std::string ValueString() const override;

private:
    T m_value{};
};

extern template class TReward<int>;
extern template class TReward<float>;

} // namespace qv
