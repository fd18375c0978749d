/*
 * Builds one action or condition object per table id, then starts and advances the guides that
 * refer to them. OnEnterGame has to come first, since StartGuide reads the loaders and maps it
 * fills. Each Tick moves the current guide on and then looks for a ready one, even while another
 * runs. Guides share the condition objects, so a latch cleared by one step is cleared for every
 * guide using that id.
 */
#include "progression/guide/GuideModule.h"

#include "core/events/Events.h"
#include "core/log/Logger.h"
#include "data/tables/ConfigManager.h"
#include "events/GuideEvents.h"
#include "progression/guide/GuideNode.h"

namespace qv {
namespace {

template <class Node>
using NodesById = std::map<int, std::shared_ptr<Node>>;

template <class Node, class Loader>
NodesById<Node> CreateNodes(const Loader& loader) {
    NodesById<Node> nodes;
    // Of two rows with the same ID the later one wins.
    for (const auto& row : loader.GetList())
        nodes[row->ID] = Node::Create(row->Type, row->Args);
    return nodes;
}

template <class Node>
std::shared_ptr<Node> FindNode(const NodesById<Node>& nodes, int id, std::string_view table) {
    if (const auto found = nodes.find(id); found != nodes.end())
        return found->second;
    Logger::LogFormat("{0} dic dosent contain this id :{1}", table, id);
    return nullptr;
}

} // namespace

void GuideModule::OnEnterGame() {
    // Cleared first, so that Tick stays idle if a row below raises.
    isRuning = false;
    guideActionCfgLoader = ConfigManager::Get<GuideActionCfgLoader>();
    guideConditonCfgLoader = ConfigManager::Get<GuideConditonCfgLoader>();
    guideNodeCfgLoader = ConfigManager::Get<GuideNodeCfgLoader>();
    guideActionNodes = CreateNodes<GuideActionNode>(*guideActionCfgLoader);
    guideConditionNodes = CreateNodes<GuideConditonNode>(*guideConditonCfgLoader);
    StartGuide();
}

void GuideModule::StartGuide() {
    curGuideNode = nullptr;
    guideNodes.clear();
    for (const CfgPtr<GuideCfg>& row : guideNodeCfgLoader->GetList())
        guideNodes.push_back(std::make_shared<GuideNode>(row, *ConfigManager::Get<GuideStepCfgLoader>(), *this));

    // Only after all guides are built: if one raises, no condition has been set listening.
    for (const auto& [id, condition] : guideConditionNodes)
        condition->Enter();
    isRuning = true;
    Events<GuideStartEvent>::Fire();
}

void GuideModule::StopGuide() {
    isRuning = false;
    for (const auto& [id, condition] : guideConditionNodes)
        condition->Exit();
    guideNodes.clear();
    Events<GuideOverEvent>::Fire();
}

void GuideModule::Tick(float) {
    if (!isRuning)
        return;
    // The copy keeps the guide alive through UpdateStep, even if `curGuideNode` is reassigned
    // meanwhile.
    if (const std::shared_ptr<GuideNode> running = curGuideNode) {
        running->UpdateStep();
        if (running->IsComplete())
            curGuideNode = nullptr;
    }
    StartFirstReadyGuide();
}

void GuideModule::StartFirstReadyGuide() {
    // Table order is the priority, and the search stops at the first match. If the second and
    // third guides are both ready, the second starts now and the third can replace it on the next
    // tick. A guide without conditions is ready at once.
    const auto ready = std::ranges::find_if(guideNodes, [](const std::shared_ptr<GuideNode>& guide) {
        guide->Update();
        return guide->IsReady();
    });
    if (ready == guideNodes.end())
        return;
    // Off the list first: its first step may stop the guide, which empties the list.
    const std::shared_ptr<GuideNode> guide = curGuideNode = *ready;
    guideNodes.erase(ready);
    guide->Execute();
}

std::shared_ptr<GuideConditonNode> GuideModule::GetConditionNode(int id) const {
    return FindNode(guideConditionNodes, id, "guidecondition");
}

std::shared_ptr<GuideActionNode> GuideModule::GetActionNode(int id) const {
    return FindNode(guideActionNodes, id, "guideaction");
}

} // namespace qv
