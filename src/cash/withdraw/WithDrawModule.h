#pragma once

#include "cash/withdraw/WithDrawalModels.h"
#include "core/host/GameModuleBase.h"
#include "core/records/JsonUtil.h"

#include <map>
#include <set>
#include <vector>

namespace qv {

enum class EWithdrawKind;
struct DataGoldChangedEvent;
struct WithDrawalReachEvent;
struct WithDrawalSucceedEvent;

/// Decides which withdrawals the player may apply for, carries an application to the cash server and keeps the books
/// afterwards. The rows come from the server at login: the steps of the gold ladder, taken once each in the order of
/// their ids, and the red-packet rows ("types"). The first time that the first step or the cheapest red-packet row is
/// reached, it opens the withdrawal screen.
class WithDrawModule final : public GameModuleBase {
public:
    template <class Model>
    using Models = std::vector<std::unique_ptr<Model>>;

    bool Initialize() override;
    void Finalise() override;
    void OnEnterGame() override;
    void OnExitGame() override;

    /// Takes the server's "withdrawConf", once the steps' levels are loaded. A bad row is logged and skipped. False
    /// when a list is unreadable; the steps may have been replaced by then.
    bool InitializeWithdrawList(const Json& data);
    /// Takes the configuration value "SysControl", which holds "withdrawConf".
    void ApplyWithdrawList(const std::string& value);
    /// The game starts without the rows when the launch could not get them. The screen asks for them again each time
    /// that it opens without them, and shows them from its next opening.
    void RequestMissingRows();

    // Applying. `platform` is an `EWithdrawPlatform`; the outcome is a dialog. It is for the server to refuse an
    // application that is repeated before its answer.

    void DoWithdrawStep(int id, int platform);
    void DoWithdrawType(int id, int platform);

    // The badges. `WithDrawalStateChangeEvent` tells when to ask again.

    bool HasStepWithdrawAble() const { return !m_pStepWithAbles.empty(); }
    bool HasTypeWithdrawAble() const { return !m_pTypeWithAbles.empty(); }

    // The steps. An unknown id or position gives false, -1 or none.

    const Models<StepWithDrawalModel>& StepWithdrawalModels() const { return m_pStepDrawalItems; }
    Handle<StepWithDrawalModel> FindStepWithdrawalModel(int id) const;
    /// The first that is not done.
    Handle<StepWithDrawalModel> GetFirstStepWithdrawalModel() const;
    int FindWithdrawStepIndex(int id) const;
    /// The player has its gold and its level, and it is the first step or follows one that is done.
    bool IsCanWithdrawStep(int id) const;
    bool WithdrawStepIsDone(int id) const { return WithdrawStepIsDoneByIndex(FindWithdrawStepIndex(id)); }
    bool WithdrawStepIsDoneByIndex(int nIndex) const;
    /// True for the first step.
    bool WithdrawStepPrevIsDone(int id) const { return WithdrawStepIsPrevDoneByIndex(FindWithdrawStepIndex(id)); }
    bool WithdrawStepIsPrevDoneByIndex(int nIndex) const;

    // The red-packet rows, in the server's order.

    const Models<TypeWithDrawalModel>& TypeWithdrawalModels() const { return m_pTypeDrawalItems; }
    Handle<TypeWithDrawalModel> FindTypeWithdrawalModel(int id) const;
    /// The first that is not done for today.
    Handle<TypeWithDrawalModel> GetFirstTypeWithdrawalModel() const;
    int FindWithdrawTypeIndex(int id) const;

    // The limits of a day, which only the server enforces.

    int AppDayCap() const { return m_nAppDayCap; }
    int UserDayCap() const { return m_nUserDayCap; }
    float UserDayAmount() const { return m_fUserDayAmount; }

private:
    void InitializeStepWithdrawals(const std::vector<GameCashStepWithDrawData>& rows);
    void InitializeTypeWithdrawals(const std::vector<GameCashTypeWithDrawData>& rows);
    /// The steps that are not done, and wait for no other.
    std::vector<Handle<StepWithDrawalModel>> OpenSteps() const;

    void OnGoldChanged(const DataGoldChangedEvent&);
    void OnWithDrawReach(const WithDrawalReachEvent& event);
    void OnWithDrawSucceed(const WithDrawalSucceedEvent& event);

    void DoWithdraw(int drawid, float drawal, int platform, EWithdrawKind kind, int moneyType,
                    Delegate<void(int id, bool ok)> cb);
    /// Asks the server how often the row has been withdrawn. More often than the game knows of, the application that
    /// got no answer was made, and is booked now; otherwise it is made again.
    void CheckUnsureType(int id, int platform);
    void BookUnansweredType(int id);
    void OnStepAnswered(int id, bool ok);
    void OnTypeAnswered(int id, bool ok);

    Models<StepWithDrawalModel> m_pStepDrawalItems;
    Models<TypeWithDrawalModel> m_pTypeDrawalItems;
    /// From an id to its position.
    std::map<int, int> m_pStepIndexes;
    std::map<int, int> m_pTypeIndexes;
    /// The ids that earn a badge.
    std::set<int> m_pStepWithAbles;
    std::set<int> m_pTypeWithAbles;
    /// The rows that open the screen by themselves; 0 for none.
    int m_nStepAutoShowWithDrawId = 0;
    int m_nTypeAutoShowWithDrawId = 0;
    /// The red-packet rows whose last application got no readable answer, and may have been made all the same.
    std::set<int> m_pUnsureTypes;
    /// Counts the checks of those rows, so that only the latest may act.
    int m_nTypeChecks = 0;
    /// One is under way, and has not been given up.
    bool m_bCheckingType = false;
    bool m_bHasRows = false;
    bool m_bAskingForRows = false;
    int m_nAppDayCap = 0;
    int m_nUserDayCap = 0;
    float m_fUserDayAmount = 0;
};

} // namespace qv
