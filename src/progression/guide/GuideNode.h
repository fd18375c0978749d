#pragma once

#include "data/tables/GuideCfgLoaders.h"
#include "progression/guide/GuideActionNode.h"
#include "progression/guide/GuideConditonNode.h"

#include <list>

namespace qv {

class GuideModule;

/// One step of a guide: the actions that hold while it is current, and the conditions that all must be reached to end
/// it.
class GuideStepNode {
public:
    /// Takes its nodes from the module, without those that are missing. Raises for an id that is not a number.
    GuideStepNode(CfgPtr<GuideStepCfg> cfg, const GuideModule& module);

    void Enter() { DoEnter(); }
    /// Enters the actions and then clears the conditions, so what an action causes at once does not count.
    void DoEnter();
    /// Works out `IsCompleted`.
    void Update();
    void Exit();

    bool IsCompleted() const { return isCompleted; }

private:
    void ResetConditions();

    std::vector<std::shared_ptr<GuideActionNode>> guideActionNodes;
    std::vector<std::shared_ptr<GuideConditonNode>> guideConditonNodes;
    CfgPtr<GuideStepCfg> guideStepCfg;
    bool isCompleted = false;
};

/// One guide: the conditions that start it, and its chain of steps.
class GuideNode {
public:
    /// Logs and leaves out the conditions and steps that are missing. Raises for an id that is not a number.
    GuideNode(CfgPtr<GuideCfg> cfg, const GuideStepCfgLoader& steps, const GuideModule& module);
    GuideNode(const GuideNode&) = delete;
    GuideNode& operator=(const GuideNode&) = delete;

    /// Works out `IsReady`.
    void Update();
    /// Enters the current step.
    void Execute();
    /// Goes on by at most one step. The guide is complete at the call after its last step has ended.
    void UpdateStep();

    /// None after the last.
    GuideStepNode* CurguideStep() { return CurLinkedListNode == guideNodes.end() ? nullptr : &*CurLinkedListNode; }
    bool IsReady() const { return isReady; }
    bool IsComplete() const { return isComplete; }

private:
    std::vector<std::shared_ptr<GuideConditonNode>> guideConditonNodes;
    std::list<GuideStepNode> guideNodes;
    std::list<GuideStepNode>::iterator CurLinkedListNode;
    CfgPtr<GuideCfg> guideNodeCfg;
    bool isComplete = false;
    bool isReady = false;
};

} // namespace qv
