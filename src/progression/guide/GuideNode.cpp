/*
 * Carries a guide through its steps. The module calls Update until the guide is ready, Execute
 * once to enter the first step, and then UpdateStep on each tick. Steps hold the module's shared
 * nodes, and progress is read from the latches of the conditions.
 */
#include "progression/guide/GuideNode.h"

#include "core/events/Events.h"
#include "core/log/Logger.h"
#include "core/text/StringUtil.h"
#include "events/GuideEvents.h"
#include "progression/guide/GuideModule.h"

namespace qv {
namespace {

// Turns "3,5" into 3 and 5, in the order of the text.
std::vector<int> ReadIds(std::string_view list) {
    std::vector<int> ids;
    std::ranges::transform(StringUtil::Split(list, ','), std::back_inserter(ids), &StringUtil::ToInt);
    return ids;
}

} // namespace

GuideStepNode::GuideStepNode(CfgPtr<GuideStepCfg> cfg, const GuideModule& module) : guideStepCfg(std::move(cfg)) {
    for (const int id : ReadIds(guideStepCfg->Actions)) {
        if (auto action = module.GetActionNode(id))
            guideActionNodes.push_back(std::move(action));
    }
    for (const int id : ReadIds(guideStepCfg->Conditions)) {
        if (auto condition = module.GetConditionNode(id))
            guideConditonNodes.push_back(std::move(condition));
    }
}

void GuideStepNode::DoEnter() {
    std::ranges::for_each(guideActionNodes, &GuideActionNode::Enter);
    ResetConditions();
    // Fired after the reset, so a condition that a listener of these events brings about does
    // count.
    if (guideStepCfg->Report >= 1)
        Events<GuideStepEnterEvent>::Fire({guideStepCfg->Tips});
    if (guideStepCfg->End >= 1)
        Events<GuideOverEvent>::Fire();
}

void GuideStepNode::Update() {
    // True for an empty list, so a step without conditions ends at its first Update.
    isCompleted = std::ranges::all_of(guideConditonNodes, &GuideConditonNode::IsReached);
}

void GuideStepNode::Exit() {
    std::ranges::for_each(guideActionNodes, &GuideActionNode::Exit);
    // Keeps a latch from carrying over to another guide that shares the condition.
    ResetConditions();
}

void GuideStepNode::ResetConditions() {
    std::ranges::for_each(guideConditonNodes, &GuideConditonNode::ResetReached);
}

GuideNode::GuideNode(CfgPtr<GuideCfg> cfg, const GuideStepCfgLoader& steps, const GuideModule& module)
    : guideNodeCfg(std::move(cfg)) {
    for (const int id : ReadIds(guideNodeCfg->Conditions)) {
        if (auto condition = module.GetConditionNode(id))
            guideConditonNodes.push_back(std::move(condition));
        else
            Logger::LogErrorFormat("condition node id is not contation:{0}", id);
    }
    for (const int id : ReadIds(guideNodeCfg->Steps)) {
        if (CfgPtr<GuideStepCfg> step = steps.GetStepCfg(id))
            guideNodes.emplace_back(std::move(step), module);
        else
            Logger::LogErrorFormat("guide id is not contained:{0}", id);
    }
    // Set once the list is filled: taken from the empty list it would be the end, which stands for
    // no step left.
    CurLinkedListNode = guideNodes.begin();
}

void GuideNode::Update() {
    isReady = std::ranges::all_of(guideConditonNodes, &GuideConditonNode::IsReached);
}

void GuideNode::Execute() {
    if (GuideStepNode* step = CurguideStep())
        step->DoEnter();
}

// With two steps, the call that ends the second moves the iterator to the end, and only the next
// call finds no step and sets `isComplete`.
void GuideNode::UpdateStep() {
    GuideStepNode* step = CurguideStep();
    isComplete = !step;
    if (!step)
        return;
    step->Update();
    if (!step->IsCompleted())
        return;
    step->Exit();
    ++CurLinkedListNode;
    // Enters the next step in the same call, but its conditions are first checked in the following
    // one.
    Execute();
}

} // namespace qv
