#pragma once

#include "progression/conditions/ConditionTarget.h"

namespace qv {

/// A row of the server's withdrawal list. Amounts are yuan.
struct GameCashStepWithDrawData {
    int Id = 0;
    float Withdraw = 0; ///< What is paid out.
    float Reduce = 0;   ///< The balance that a red-packet row needs.
    int MoneyType = 0;  ///< Goes back to the server with an application.
    int AutoPay = 0;
};

/// A row of the red-packet tab.
struct GameCashTypeWithDrawData : GameCashStepWithDrawData {
    int MaxTimes = 0;
    int DayCap = 0; ///< Withdrawals a day.
};

/// What the two kinds of withdrawal share: the server's row, and whether it is used up.
template <class Row>
class WithDrawalModel : public ConditionTarget {
public:
    int TargetId() const override { return 0; }

    int GetId() const { return m_pData.Id; }
    float Withdraw() const { return m_pData.Withdraw; }
    float Reduce() const { return m_pData.Reduce; }
    int MoneyType() const { return m_pData.MoneyType; }
    bool AutoPay() const { return m_pData.AutoPay == 1; }
    /// For good if it is a step, and for today if it is a red-packet row.
    bool IsDone() const { return m_bIsDone; }

protected:
    // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer): `ValueType` is a member of the base.
    WithDrawalModel(const Row& data, EConditionValueType valueType) : m_pData(data) { ValueType = valueType; }

    Row m_pData;
    bool m_bIsDone = false;
};

/// A step of the gold ladder: one withdrawal, paid for with gold, from a player level on. Its progress is that level.
/// It knows nothing of the step before it.
class StepWithDrawalModel final : public WithDrawalModel<GameCashStepWithDrawData> {
public:
    StepWithDrawalModel(const GameCashStepWithDrawData& data, int nLevel)
        : WithDrawalModel(data, EConditionValueType::MAX_SET), m_nLevel(nLevel) {}

    /// Loads the progress, and follows the player's level if the step is waiting.
    void Initialize();
    void Release();

    int TargetType() const override { return static_cast<int>(EConditionType::PLAER_LEVEL_UP); }
    int TargetValue() const override { return m_nLevel; }
    void OnTrigger(int id, int value) override;

    int Level() const { return m_nLevel; }
    /// In gold.
    int Cost() const;
    /// The player has the gold and the level.
    bool IsCanWithDraw() const;
    /// Fires `WithDrawalReachEvent` if the step can be withdrawn, once in the model's life.
    void CheckWithDraw();
    /// Saves it, and fires `WithDrawalSucceedEvent`. The gold is the caller's to take.
    void SetDone();

private:
    void OnTargetCompleted() override;

    int m_nLevel;
    /// It has been reported as reached.
    bool m_bIsWithDraw = false;
};

/// A red-packet row: a withdrawal that is paid for with cash points, a few times a day. Its progress is the cash
/// points, and every change that leaves them at the target or above fires `WithDrawalReachEvent`.
class TypeWithDrawalModel final : public WithDrawalModel<GameCashTypeWithDrawData> {
public:
    explicit TypeWithDrawalModel(const GameCashTypeWithDrawData& data)
        : WithDrawalModel(data, EConditionValueType::SET) {}

    /// Loads today's count, and follows the cash points unless the row is done for today.
    void Initialize();
    void Release();

    int TargetType() const override { return static_cast<int>(EConditionType::PLAYER_CASHPOINT); }
    /// In cash points.
    int TargetValue() const override;
    void OnTrigger(int id, int value) override;

    int MaxTimes() const { return m_pData.MaxTimes; }
    int DayCap() const { return m_pData.DayCap; }
    /// Today's withdrawals.
    int WdTimes() const { return m_nWdTimes; }
    /// The cash points suffice, whether or not it is done for today.
    bool IsCanWithDraw() const { return CurrentValue() >= TargetValue(); }
    /// Counts one withdrawal, and fires `WithDrawalSucceedEvent`.
    void SetDone();

private:
    void OnTargetCompleted() override;

    int m_nWdTimes = 0;
};

} // namespace qv
