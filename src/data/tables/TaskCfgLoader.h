/*
 * Describes the rows of "daily_config" and keeps them by `daily_id`. Each row read arrives in
 * `OnRow` and goes through `InitLoad` to `Store`; `GetCfgByID` and `GetAllTask` are other names
 * for the base loader's lookups.
 */
#pragma once

#include "data/tables/KeyedLoader.h"

namespace qv {

/// A daily task with one fixed reward. The tasks that are played are `DailytaskConfig` records.
struct TaskCfg {
    int daily_id = 0;
    std::string daily_icon;
    std::string daily_text;
    int daily_type = 0;
    int daily_num = 0;
    int daily_reward_type = 0;
    // A `BigInteger`, unlike the other numbers here, so a reward may be larger than an `int`
    // holds.
    BigInteger daily_reward_num;
    std::string daily_reward_text;

    // Ties column names to members; a member that is not listed here is not offered to the reader
    // and keeps its initial value.
    static void Fields(auto&& field) {
        field("daily_id", &TaskCfg::daily_id);
        field("daily_icon", &TaskCfg::daily_icon);
        field("daily_text", &TaskCfg::daily_text);
        field("daily_type", &TaskCfg::daily_type);
        field("daily_num", &TaskCfg::daily_num);
        field("daily_reward_type", &TaskCfg::daily_reward_type);
        field("daily_reward_num", &TaskCfg::daily_reward_num);
        field("daily_reward_text", &TaskCfg::daily_reward_text);
    }
};

/// The fixed-reward tasks by id.
class TaskCfgLoader final : public KeyedLoader<TaskCfg, &TaskCfg::daily_id> {
public:
    TaskCfgLoader() : KeyedLoader("daily_config") {}

    CfgPtr<TaskCfg> GetCfgByID(int id) const { return GetCfg(id); }
    CfgList<TaskCfg> GetAllTask() const { return GetList(); }

private:
    void OnRow(TaskCfg row) override { InitLoad(std::move(row)); }
    void InitLoad(TaskCfg row) { Store(std::move(row)); }
    void OnUnload() override {}
};

} // namespace qv
