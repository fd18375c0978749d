/*
 * Joins the three comma-separated reward texts of a daily task into one list of rewards, then
 * files the row.
 */
#include "data/tables/DailytaskConfigLoader.h"

#include "core/text/StringUtil.h"

namespace qv {

void DailytaskConfigLoader::OnRow(DailytaskConfig row) {
    // Raising here ends the reading of the whole table, so later rows are not filed either.
    if (row.dailytask_rewardtype.empty() || row.dailytask_rewardnumber.empty() || row.dailytask_rewardprob.empty())
        throw std::invalid_argument("a daily task needs all three reward lists");

    const auto ids = StringUtil::Split(row.dailytask_rewardtype, ',');
    const auto amounts = StringUtil::Split(row.dailytask_rewardnumber, ',');
    const auto weights = StringUtil::Split(row.dailytask_rewardprob, ',');
    const auto add = [&row](std::string_view id, std::string_view amount, std::string_view weight) {
        row.dailytask_rewardlist.push_back(
            {StringUtil::ToInt(id), StringUtil::ToInt(amount), StringUtil::ToInt(weight)});
    };
    if (ids.size() == 1) {
        add(row.dailytask_rewardtype, row.dailytask_rewardnumber, row.dailytask_rewardprob);
    } else if (amounts.size() == ids.size() && weights.size() == ids.size()) {
        // Pieces are matched by position: "1,2", "10,20" and "70,30" give {1, 10, 70} and {2, 20,
        // 30}.
        for (size_t i = 0; i < ids.size(); ++i)
            add(ids[i], amounts[i], weights[i]);
    }
    // A row whose lists differ in length is still filed, with no rewards.
    Store(std::move(row));
}

} // namespace qv
