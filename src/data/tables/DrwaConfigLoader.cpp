/*
 * Sorts lottery prizes into a gold and a cash list as rows arrive, and draws from a list by
 * weight.
 */
#include "data/tables/DrwaConfigLoader.h"

#include "core/text/StringUtil.h"
#include "engine/base/Random.h"

namespace qv {
namespace {

constexpr int kGoldArea = 1;
constexpr int kCashArea = 2;

float WeightOf(const DrwaConfig& prize) {
    return prize.draw_pro * 100;
}

} // namespace

CfgPtr<DrwaConfig> DrwaConfigLoader::RandomReward(const CfgList<DrwaConfig>& list) {
    float total = 0;
    for (const CfgPtr<DrwaConfig>& prize : list)
        total += WeightOf(*prize);

    const float drawn = Random::Shared().Range(0.f, total);
    float sum = 0;
    // Walks the running sum up to the drawn number. With weights 30 and 70, a draw of 45 passes 30
    // and stops at 100, the second prize.
    for (const CfgPtr<DrwaConfig>& prize : list) {
        sum += WeightOf(*prize);
        if (drawn <= sum)
            return prize;
    }
    return nullptr;
}

void DrwaConfigLoader::OnRow(DrwaConfig row) {
    const CfgPtr<DrwaConfig> prize = Store(std::move(row));
    // Id 1003 goes to gold and 2003 to cash; any other first digit is filed by id alone.
    const int area = StringUtil::GetFirstNum(prize->draw_id);
    if (area == kGoldArea)
        m_goldconfigs.push_back(prize);
    else if (area == kCashArea)
        m_cashconfigs.push_back(prize);
}

} // namespace qv
