// The withdrawal rows: reading the server's list, and finding a row in it.

#include "cash/net/GameCashConfigs.h"
#include "cash/net/GameCashNetwork.h"
#include "cash/withdraw/WithDrawModule.h"
#include "cash/withdraw/WithdrawCfgLoader.h"
#include "core/log/Logger.h"
#include "data/tables/ConfigManager.h"

#include <nlohmann/json.hpp>
#include <optional>

namespace qv {
namespace {

/// In yuan: a dearer red-packet row never opens the screen by itself.
constexpr float kDearestAutoShow = 100000;

/// False for a row without an id.
bool ParseWithdrawData(const Json& json, GameCashStepWithDrawData& row) {
    // An absent key falls back to 0, so 0 stands for "no id" here, just as it means "no row" in
    // the auto-show ids.
    row.Id = JsonUtil::GetInt(json, "wd_type", 0);
    row.Withdraw = JsonUtil::GetFloat(json, "withdraw_val", 0);
    row.Reduce = JsonUtil::GetFloat(json, "reduce_val", 0);
    row.AutoPay = JsonUtil::GetInt(json, "auto_pay", 0);
    row.MoneyType = JsonUtil::GetInt(json, "modulus", 0);
    return row.Id != 0;
}

bool ParseWithdrawData(const Json& json, GameCashTypeWithDrawData& row) {
    // The cast picks the overload for the base row, which fills the shared fields; without it the
    // call would resolve to this very function and never end.
    if (!ParseWithdrawData(json, static_cast<GameCashStepWithDrawData&>(row)))
        return false;
    // A row that comes without "daycap" gets 0, and TypeWithDrawalModel::Initialize then counts it
    // as done from the start, since 0 >= 0.
    row.MaxTimes = JsonUtil::GetInt(json, "max_times", 0);
    row.DayCap = JsonUtil::GetInt(json, "daycap", 0);
    return true;
}

/// The rows of the list "<family>_withdraw". None when that is there, but is no list.
template <class Row>
std::optional<std::vector<Row>> ParseRows(const Json& data, const std::string& family) {
    std::vector<Row> rows;
    const auto list = data.find(family + "_withdraw");
    // A missing list counts as an empty one, not as a failure, so the caller goes on and drops its
    // old rows of that family.
    if (list == data.end())
        return rows;
    if (!list->is_array()) {
        Logger::LogErrorFormat("[WithDrawModule] {0} withdraw data error, please check it.", family);
        return std::nullopt;
    }
    // The logged index is the position in the server's list, skipped rows included, so it can be
    // higher than the row's position among the models.
    for (size_t i = 0; i < list->size(); ++i) {
        Row row;
        if (!(*list)[i].is_object())
            Logger::LogErrorFormat("[WithDrawModule] {0} withdraw data error, indexer '{1}' not is object", family, i);
        else if (!ParseWithdrawData((*list)[i], row))
            Logger::LogErrorFormat("[WithDrawModule] {0} withdraw data error, indexer '{1}' id is 0", family, i);
        else
            rows.push_back(row);
    }
    return rows;
}

// Without a configuration the level is 0, which leaves the gold as the step's real condition.
int LevelOfStep(const WithdrawCfgLoader& levels, int id) {
    const CfgPtr<WithdrawCfg> cfg = levels.Get(id);
    if (!cfg)
        Logger::LogErrorFormat("not found withdraw config(id:{0})", id);
    return cfg ? cfg->withdraw_level : 0;
}

template <class Model>
void ReleaseAll(WithDrawModule::Models<Model>& models) {
    // Release takes each model off the ConditionSystem while it still exists; the clear then
    // destroys it, because the vector owns the models.
    for (const auto& model : models)
        model->Release();
    models.clear();
}

/// A repeated id keeps its last position.
template <class Model>
std::map<int, int> IndexesOf(const WithDrawModule::Models<Model>& models) {
    std::map<int, int> indexes;
    // Ids 3, 5, 5 give 3 the position 0 and 5 the position 2, as the later assignment overwrites
    // the earlier one.
    for (int position = 0; const auto& model : models)
        indexes[model->GetId()] = position++;
    return indexes;
}

int PositionIn(const std::map<int, int>& indexes, int id) {
    // The -1 for an unknown id is turned into false by the range checks of the methods that take
    // an index.
    const auto found = indexes.find(id);
    return found == indexes.end() ? -1 : found->second;
}

// The handle points at a model that stays owned by the vector, and is null when no model fits.
template <class Model>
Handle<Model> FindFirst(const WithDrawModule::Models<Model>& models, auto fits) {
    const auto found = std::ranges::find_if(models, [&](const auto& model) { return fits(*model); });
    return found == models.end() ? nullptr : found->get();
}

} // namespace

// The badges go first, because their ids belong to the rows about to be replaced, and they stay
// empty if reading fails. Steps are handled before types, so an unreadable type list leaves the
// new steps beside the old types.
bool WithDrawModule::InitializeWithdrawList(const Json& data) {
    m_pStepWithAbles.clear();
    m_pTypeWithAbles.clear();
    try {
        m_nAppDayCap = JsonUtil::GetInt(data, "app_daycap", 0);
        m_nUserDayCap = JsonUtil::GetInt(data, "user_daycap", 0);
        m_fUserDayAmount = JsonUtil::GetFloat(data, "user_dayamount", 0);

        // The whole list is parsed before any model is touched, so an unreadable one leaves the
        // present steps in place.
        const auto steps = ParseRows<GameCashStepWithDrawData>(data, "step");
        if (!steps)
            return false;
        InitializeStepWithdrawals(*steps);

        const auto types = ParseRows<GameCashTypeWithDrawData>(data, "type");
        if (!types)
            return false;
        InitializeTypeWithdrawals(*types);
        return true;
    } catch (const std::exception& error) {
        Logger::LogError("[WithDrawModule] InitializeWithdrawList exception.");
        Logger::LogException(error);
        return false;
    }
}

void WithDrawModule::ApplyWithdrawList(const std::string& value) {
    const std::shared_ptr<const Json> json = value.empty() ? nullptr : JsonUtil::Parse(value);
    if (!json || !json->is_object()) {
        Logger::LogErrorFormat("withdraw list config error, data:{0}",
                               value.empty() ? std::string_view("null") : value);
        return;
    }
    Logger::LogDebugFormat("withdraw list cash config:{0}", value);
    // The result is stored even when it is false, which lets RequestMissingRows ask again.
    // Readable but empty lists give true, and are not asked for a second time.
    if (const Json* list = JsonUtil::GetObject(*json, GameCashConfigs::KEY_WITHDRAW_LIST_CONF))
        m_bHasRows = InitializeWithdrawList(*list);
    else
        Logger::LogErrorFormat("withdraw list not found, data:{0}", value);
}

void WithDrawModule::RequestMissingRows() {
    // The exchange runs only while the rows are missing. It raises the flag and yields its old
    // value: the first call gets false and goes on, a second one before the answer gets true and
    // returns.
    if (m_bHasRows || std::exchange(m_bAskingForRows, true))
        return;
    const auto receive = [this](bool ok, const std::string&, const std::string& value) {
        // Lowered before the outcome is looked at, so that a failed request can be repeated.
        m_bAskingForRows = false;
        if (!ok)
            return;
        ApplyWithdrawList(value);
        // As at a launch that had them.
        if (m_bHasRows)
            OnEnterGame();
    };
    GameCashNetwork::Instance()->GetCashConfig({this, receive}, GameCashConfigs::KEY_SRV_SYS_CONTROL);
}

// Only builds the models; they register with the ConditionSystem when their Initialize runs.
void WithDrawModule::InitializeStepWithdrawals(const std::vector<GameCashStepWithDrawData>& rows) {
    ReleaseAll(m_pStepDrawalItems);
    const WithdrawCfgLoader* levels = ConfigManager::Get<WithdrawCfgLoader>();
    if (!levels)
        Logger::LogError("not found withdraw loader");

    for (const GameCashStepWithDrawData& row : rows) {
        // Without the loader the steps are still built, each with level 0.
        const int level = levels ? LevelOfStep(*levels, row.Id) : 0;
        m_pStepDrawalItems.push_back(std::make_unique<StepWithDrawalModel>(row, level));
    }
    // Ids 3, 1, 2 become 1, 2, 3. WithdrawStepIsPrevDoneByIndex depends on this order, as it takes
    // the neighbour at index - 1 for the previous step.
    std::ranges::stable_sort(m_pStepDrawalItems, {}, [](const auto& step) { return step->GetId(); });
    // Has to follow the sort, or the map would hold the positions of the server's order.
    m_pStepIndexes = IndexesOf(m_pStepDrawalItems);
    // After the sort the front is the lowest id. The check on the rows keeps front() from being
    // called on an empty vector.
    m_nStepAutoShowWithDrawId = rows.empty() ? 0 : m_pStepDrawalItems.front()->GetId();
}

void WithDrawModule::InitializeTypeWithdrawals(const std::vector<GameCashTypeWithDrawData>& rows) {
    ReleaseAll(m_pTypeDrawalItems);
    m_nTypeAutoShowWithDrawId = 0;

    float cheapest = kDearestAutoShow;
    for (const GameCashTypeWithDrawData& row : rows) {
        m_pTypeDrawalItems.push_back(std::make_unique<TypeWithDrawalModel>(row));
        // With equal prices the later row wins: amounts of 5, 1, 1 select the third. If every row
        // costs more than the limit, the id stays 0 and none opens the screen.
        if (row.Withdraw <= cheapest) {
            cheapest = row.Withdraw;
            m_nTypeAutoShowWithDrawId = row.Id;
        }
    }
    m_pTypeIndexes = IndexesOf(m_pTypeDrawalItems);
}

// The positions and badges go together with the models, so that no lookup returns an index into a
// list that has been emptied.
void WithDrawModule::OnExitGame() {
    ReleaseAll(m_pTypeDrawalItems);
    ReleaseAll(m_pStepDrawalItems);
    m_pTypeIndexes.clear();
    m_pStepIndexes.clear();
    m_pTypeWithAbles.clear();
    m_pStepWithAbles.clear();
}

Handle<StepWithDrawalModel> WithDrawModule::FindStepWithdrawalModel(int id) const {
    return FindFirst(m_pStepDrawalItems, [id](const auto& step) { return step.GetId() == id; });
}

Handle<TypeWithDrawalModel> WithDrawModule::FindTypeWithdrawalModel(int id) const {
    return FindFirst(m_pTypeDrawalItems, [id](const auto& type) { return type.GetId() == id; });
}

Handle<StepWithDrawalModel> WithDrawModule::GetFirstStepWithdrawalModel() const {
    // The steps are sorted by id, so with 1 done and 2 and 3 open this gives 2; with all done it
    // gives null.
    return FindFirst(m_pStepDrawalItems, [](const auto& step) { return !step.IsDone(); });
}

Handle<TypeWithDrawalModel> WithDrawModule::GetFirstTypeWithdrawalModel() const {
    return FindFirst(m_pTypeDrawalItems, [](const auto& type) { return !type.IsDone(); });
}

int WithDrawModule::FindWithdrawStepIndex(int id) const {
    return PositionIn(m_pStepIndexes, id);
}

int WithDrawModule::FindWithdrawTypeIndex(int id) const {
    return PositionIn(m_pTypeIndexes, id);
}

bool WithDrawModule::WithdrawStepIsDoneByIndex(int nIndex) const {
    // The range is checked before the cast to size_t, which would turn the -1 of an unknown id
    // into a huge index.
    return nIndex >= 0 && nIndex < std::ssize(m_pStepDrawalItems) &&
           m_pStepDrawalItems[static_cast<size_t>(nIndex)]->IsDone();
}

bool WithDrawModule::WithdrawStepIsPrevDoneByIndex(int nIndex) const {
    // Index 0 passes without a predecessor, index 2 asks for the step at 1, and -1 fails.
    return nIndex >= 0 && nIndex < std::ssize(m_pStepDrawalItems) &&
           (nIndex == 0 || WithdrawStepIsDoneByIndex(nIndex - 1));
}

} // namespace qv
