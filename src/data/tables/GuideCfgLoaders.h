#pragma once

#include "data/tables/KeyedLoader.h"

namespace qv {

/// Something that a guide step does.
struct GuideActionCfg {
    int ID = 0;
    std::string Type; ///< The name of its class.
    std::string Args; ///< The one argument of its constructor.

    static void Fields(auto&& field) {
        field("ID", &GuideActionCfg::ID);
        field("Type", &GuideActionCfg::Type);
        field("Args", &GuideActionCfg::Args);
    }
};

/// Something that a guide or a step waits for.
struct GuideConditonCfg {
    int ID = 0;
    std::string Type; ///< The name of its class.
    std::string Args; ///< The one argument of its constructor.

    static void Fields(auto&& field) {
        field("ID", &GuideConditonCfg::ID);
        field("Type", &GuideConditonCfg::Type);
        field("Args", &GuideConditonCfg::Args);
    }
};

/// One guide. Its lists are ids joined by commas.
struct GuideCfg {
    int ID = 0;
    std::string Conditions; ///< They start the guide.
    std::string Steps;

    static void Fields(auto&& field) {
        field("ID", &GuideCfg::ID);
        field("Conditions", &GuideCfg::Conditions);
        field("Steps", &GuideCfg::Steps);
    }
};

/// One step of a guide. Its lists are ids joined by commas.
struct GuideStepCfg {
    int ID = 0;
    std::string Actions;    ///< Run when the step is entered.
    std::string Conditions; ///< They finish the step.
    std::string Tips;       ///< The step's name in `GuideStepEnterEvent`.
    int Report = 0;         ///< Above 0: entering fires `GuideStepEnterEvent`.
    float Interval = 0;
    int End = 0; ///< Above 0: entering fires `GuideOverEvent`.

    static void Fields(auto&& field) {
        field("ID", &GuideStepCfg::ID);
        field("Actions", &GuideStepCfg::Actions);
        field("Conditions", &GuideStepCfg::Conditions);
        field("Tips", &GuideStepCfg::Tips);
        field("Report", &GuideStepCfg::Report);
        field("Interval", &GuideStepCfg::Interval);
        field("End", &GuideStepCfg::End);
    }
};

/// The actions of all guides.
class GuideActionCfgLoader final : public KeyedLoader<GuideActionCfg, &GuideActionCfg::ID> {
public:
    GuideActionCfgLoader() : KeyedLoader("guide_action") {}
};

/// The conditions of all guides.
class GuideConditonCfgLoader final : public KeyedLoader<GuideConditonCfg, &GuideConditonCfg::ID> {
public:
    GuideConditonCfgLoader() : KeyedLoader("guide_condition") {}
};

/// The guides.
class GuideNodeCfgLoader final : public KeyedLoader<GuideCfg, &GuideCfg::ID> {
public:
    GuideNodeCfgLoader() : KeyedLoader("guide_cfg") {}

    /// The ids that the guides name, in order and with repeats. Both raise for a piece that is not an integer.
    std::vector<int> GetConditions() const { return Gather(&GuideCfg::Conditions); }
    std::vector<int> GetSteps() const { return Gather(&GuideCfg::Steps); }

private:
    std::vector<int> Gather(std::string GuideCfg::*list) const;
};

/// The steps of all guides.
class GuideStepCfgLoader final : public KeyedLoader<GuideStepCfg, &GuideStepCfg::ID> {
public:
    GuideStepCfgLoader() : KeyedLoader("guide_step") {}

    CfgPtr<GuideStepCfg> GetStepCfg(int id) const { return GetCfg(id); }
};

} // namespace qv
