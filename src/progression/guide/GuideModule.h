#pragma once

#include "core/host/GameModuleBase.h"

#include <map>
#include <memory>
#include <vector>

namespace qv {

class GuideActionCfgLoader;
class GuideActionNode;
class GuideConditonCfgLoader;
class GuideConditonNode;
class GuideNode;
class GuideNodeCfgLoader;

/// Runs the tutorial from the four guide tables. A guide starts when all its conditions have been reached, in place of
/// the one that is running, whose step is then never left. Nothing is saved: each entry into the game builds the guides
/// afresh, and each runs at most once.
class GuideModule final : public GameModuleBase {
public:
    /// Raises for a row that cannot be read; no guide runs then.
    void OnEnterGame() override;
    void Tick(float delta) override;

    /// Builds the guides, and sets every condition listening.
    void StartGuide();
    /// Until the next entry into the game. The current step is not left.
    void StopGuide();
    bool IsRuning() const { return isRuning; }

    /// Both log an unknown id, and give null for it.
    std::shared_ptr<GuideConditonNode> GetConditionNode(int id) const;
    std::shared_ptr<GuideActionNode> GetActionNode(int id) const;

private:
    void StartFirstReadyGuide();

    std::map<int, std::shared_ptr<GuideActionNode>> guideActionNodes;
    std::map<int, std::shared_ptr<GuideConditonNode>> guideConditionNodes;
    /// Those that have not started yet, in the table's order.
    std::vector<std::shared_ptr<GuideNode>> guideNodes;
    const GuideActionCfgLoader* guideActionCfgLoader = nullptr;
    const GuideConditonCfgLoader* guideConditonCfgLoader = nullptr;
    const GuideNodeCfgLoader* guideNodeCfgLoader = nullptr;
    std::shared_ptr<GuideNode> curGuideNode;
    bool isRuning = false;
};

} // namespace qv
