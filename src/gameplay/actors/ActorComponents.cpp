/*
 * Turns the text fields of a buried item's row into values that the play can use. The plain
 * component keeps the row and parses its hook offset once, while paths are parsed at each request.
 * The random component reads `bury_data` in two steps, first the weight and then the reward, and
 * keeps only the results, so the item's weight and reward stay fixed after placement.
 */
#include "gameplay/actors/ActorComponents.h"

#include "core/log/Logger.h"
#include "core/numbers/NumberHelper.h"
#include "core/text/StringUtil.h"

namespace qv {

const Buried_itemCfg& ActorBuriedComponent::Row() const {
    if (!m_pData)
        throw MissingReference(TypeName<Buried_itemCfg>());
    return *m_pData;
}

std::vector<Vec2> ActorBuriedComponent::PathOf(const Buried_itemCfg& row) {
    if (row.bury_movePath.empty())
        return {};
    return StringUtil::PathParseVectorList(row.bury_movePath, ';', ',');
}

// A path of "0,0;100,0" on an item at (50, 20) becomes (50, 20) and (150, 20).
std::vector<Vec2> ActorBuriedComponent::GetPaths() const {
    std::vector<Vec2> points = PathOf(Row());
    for (Vec2& point : points)
        point += GetBuryPos();
    return points;
}

void ActorBuriedComponent::SetData(CfgPtr<Buried_itemCfg> data) {
    m_pData = std::move(data);
    // Reset first, so that a row without an offset, or with a malformed one, does not keep the
    // previous row's.
    m_vOffset = {};
    if (m_pData && !m_pData->bury_offset.empty())
        Logger::Guard([&] { m_vOffset = StringUtil::PathParseVector(m_pData->bury_offset, ','); });
}

bool ActorRandomBuriedComponent::Initialize(const Buried_itemCfg& config) {
    const std::string_view data = config.bury_data;
    const size_t weightEnd = data.find(';');
    if (weightEnd == std::string_view::npos)
        return false;
    try {
        // A weight that fails to parse raises here, so the reward is not drawn either.
        DrawWeight(data.substr(0, weightEnd), config.bury_weight);
        DrawReward(config);
    } catch (const std::exception& error) {
        Logger::LogErrorFormat("random buried item parse exception(id:{0}).", config.bury_id);
        Logger::LogException(error);
    }
    return true;
}

// Leaves the weight alone; `OnRecycle` clears that too, for the pool's next user.
void ActorRandomBuriedComponent::Finalise() {
    m_nRewardId = 0;
    m_dRewardValue = 0;
}

void ActorRandomBuriedComponent::OnRecycle() {
    Finalise();
    m_fWeight = 0;
}

void ActorRandomBuriedComponent::DrawWeight(std::string_view range, int usualWeight) {
    float weight = 0;
    if (!range.empty()) {
        const std::vector<std::string_view> ends = StringUtil::Split(range, ',');
        const float min = StringUtil::ToFloat(ends[0]);
        weight = NumberHelper::RandomIgnoreZero(min, ends.size() > 1 ? StringUtil::ToFloat(ends[1]) : 0.f);
    }
    // An empty range, or a draw that is not above 0, falls back to the row's own weight: ";5,1,10"
    // with a `bury_weight` of 40 gives 40.
    m_fWeight = weight > 0 ? weight : static_cast<float>(usualWeight);
}

auto ActorRandomBuriedComponent::RewardsOf(const Buried_itemCfg& config) -> std::vector<RandomBuriedData> {
    const std::vector<std::string_view> parts = StringUtil::Split(config.bury_data, ';');
    std::vector<RandomBuriedData> rewards;
    float sum = 0;
    // Part 0 is the weight range. Chances are summed as they are read, so 30 and 70 are stored as
    // 30 and 100, and a skipped part adds nothing.
    for (size_t i = 1; i < parts.size(); ++i) {
        const std::vector<std::string_view> numbers = StringUtil::Split(parts[i], ',');
        if (numbers.size() < 3) {
            Logger::LogWarningFormat("random buried item data format error(id:{0}).", config.bury_id);
            continue;
        }
        sum += StringUtil::ToFloat(numbers[1]);
        rewards.push_back({.RewardId = StringUtil::ToInt(numbers[0]),
                           .Weight = sum,
                           .MinValue = StringUtil::ToDouble(numbers[2]),
                           .MaxValue = numbers.size() > 3 ? StringUtil::ToDouble(numbers[3]) : 0});
    }
    return rewards;
}

void ActorRandomBuriedComponent::DrawReward(const Buried_itemCfg& config) {
    const std::vector<RandomBuriedData> rewards = RewardsOf(config);
    if (rewards.empty()) {
        Logger::LogWarningFormat("random buried item not config reward(id:{0}).", config.bury_id);
        return;
    }
    // With sums of 30 and 100, a draw of 45 passes over the first reward and takes the second. A
    // single reward is taken whatever its chance.
    const float draw = rewards.size() > 1 ? NumberHelper::Random(0.f, rewards.back().Weight) : 0;
    const auto found = std::ranges::find_if(rewards, [draw](const auto& reward) { return reward.Weight >= draw; });
    const RandomBuriedData& chosen = found == rewards.end() ? rewards.front() : *found;
    m_nRewardId = chosen.RewardId;
    m_dRewardValue = NumberHelper::RandomIgnoreZero(chosen.MinValue, chosen.MaxValue);
}

} // namespace qv
