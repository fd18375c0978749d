/*
 * Keeps the current level's id in GameState, moves it on through LevelSceneManager, and turns a
 * collected item into calls on the reward module. OnEnterGame comes first, since it fetches the
 * modules and has the scene built before a level is entered. A step forward runs from ForwardLevel
 * through CalcNextLevelId to MoveTo, which stores the id and starts the scroll. Collected items
 * take a separate path, split by their bury type, and hand their gold back to the caller through a
 * reference.
 */
#include "gameplay/level/LevelModule.h"

#include "core/host/GameApp.h"
#include "core/log/Logger.h"
#include "data/state/GameState.h"
#include "data/tables/ConfigManager.h"
#include "data/tables/GameConfiguration.h"
#include "events/types/EEffectType.h"
#include "gameplay/actors/ActorComponents.h"
#include "gameplay/buffers/BufferModule.h"
#include "gameplay/level/LevelMap.h"
#include "gameplay/level/LevelSceneManager.h"
#include "gameplay/machine/MachineController.h"
#include "gameplay/rewards/RewardInfo.h"
#include "progression/rewards/RewardItemModule.h"
#include "progression/rewards/RewardModule.h"

namespace qv {
namespace {

constexpr EFunctionId kSource = EFunctionId::FUNCTION_ID_LEVEL_MAP;

} // namespace

void LevelModule::OnEnterGame() {
    m_pBufferModule = GameApp::GetModule<BufferModule>();
    m_pRewardModule = GameApp::GetModule<RewardModule>();
    m_pRewardItemModule = GameApp::GetModule<RewardItemModule>();
    // The id is repaired before the scene manager starts, because that reads MapLevelId again for
    // the scene's first depth.
    if (!LevelSceneManager::FindLevel(MapLevelId())) {
        Logger::LogErrorFormat("the saved level {0} does not exist", MapLevelId());
        SetMapLevelId(GameConfiguration::Instance().ENTRY_MAP_ID);
    }
    // The level is entered from the callback because EntryLevel refuses to work until the scene
    // exists.
    LevelSceneManager::Instance()->Initialize(
        {this, [this] { LevelSceneManager::Instance()->EntryLevel(MapLevelId()); }});
}

int LevelModule::MapLevelId() const {
    return GameState::Instance().MapLevel();
}

void LevelModule::SetMapLevelId(int id) {
    GameState::Instance().SetMapLevel(id);
}

bool LevelModule::ForwardLevel() {
    const int next = CalcNextLevelId(MapLevelId());
    return next != -1 && MoveTo(next);
}

bool LevelModule::MoveTo(int mapLevelId) {
    // Looked up before anything is stored, so an unknown id leaves the saved level as it was.
    const CfgPtr<LevelCfg> level = LevelSceneManager::FindLevel(mapLevelId);
    if (!level)
        return false;
    // Stored ahead of the entry, so whoever looks a map up by MapLevelId during the scroll gets
    // the new one.
    SetMapLevelId(mapLevelId);
    return LevelSceneManager::Instance()->EntryLevel(level);
}

int LevelModule::CalcNextLevelId(int levelMapId) const {
    const auto* levels = ConfigManager::Get<LevelCfgLoader>();
    return levels ? levels->GetNextLevelId(levelMapId) : -1;
}

void LevelModule::DoCollectActorBuried(const ActorBuriedComponent& buried, const LevelMap& map, int& gold,
                                       std::map<std::string, std::string>& /*rewards*/) {
    // A red packet is the business of those who hear that it was collected.
    if (buried.GetBuryType() == EBuriedItemType::RANDOM)
        CollectRandomItem(buried, gold);
    else if (buried.GetBuryType() != EBuriedItemType::REDPACKET)
        CollectPlainItem(buried, map, gold);
}

void LevelModule::CollectPlainItem(const ActorBuriedComponent& buried, const LevelMap& map, int& gold) {
    // Set before the module check, so the caller gets the amount even when no reward can be
    // posted.
    gold = buried.GetBuryGold();
    if (!m_pRewardItemModule)
        return;
    const auto info = NewLevelMapRewardInfo(buried.GetBuryName());
    if (gold > 0)
        m_pRewardItemModule->OnGainGold(gold, kSource, info, ERewardFlags::PRESENTATIVE);
    // A map without a level still shows the gold above, but deals no damage and gives no
    // treatment.
    if (!map.GetData())
        return;
    if (buried.GetBuryDamange() > 0)
        m_pRewardItemModule->OnHurt(buried.GetBuryDamange(), kSource, info, ERewardFlags::NORMAL);
    if (buried.GetBuryTreatment() > 0)
        m_pRewardItemModule->OnTreament(buried.GetBuryTreatment(), kSource, info, ERewardFlags::NORMAL);
}

void LevelModule::CollectRandomItem(const ActorBuriedComponent& buried, int& gold) {
    if (!buried.Owner())
        return;
    const auto draw = buried.Owner()->GetComponent<ActorRandomBuriedComponent>();
    if (!draw) {
        Logger::LogError("");
        return;
    }
    // Only a gold draw writes `gold`. For another reward it keeps the value the caller passed in,
    // and the reward is posted as NORMAL instead of PRESENTATIVE.
    const bool isGold = draw->RewardId() == static_cast<int>(EEffectType::GOLD);
    if (isGold)
        gold = SaturateCast(draw->RewardValue());
    if (m_pRewardItemModule) {
        m_pRewardItemModule->OnGainReward(draw->RewardId(), draw->RewardValue(), kSource, NewLevelMapRewardInfo(""),
                                          isGold ? ERewardFlags::PRESENTATIVE : ERewardFlags::NORMAL);
    }
}

std::shared_ptr<LevelMapRewardInfo> LevelModule::NewLevelMapRewardInfo(std::string buryname) {
    auto info = std::make_shared<LevelMapRewardInfo>();
    info->burieditemname = std::move(buryname);
    // Without a machine the start position keeps its default.
    if (const Handle<MachineController> machine = Global<MachineController>::Value())
        info->startpos = machine->GetFloatingStartPos();
    return info;
}

Handle<Actor> LevelModule::MakeNewActor(std::string configId, std::string scriptId) {
    Handle<Actor> actor = Actor::Create();
    // An actor that fails to initialise is destroyed here, so callers get either a usable actor or
    // null and must check for null.
    if (actor->Initialize(std::move(configId), std::move(scriptId)))
        return actor;
    DestoryActor(actor);
    return nullptr;
}

void LevelModule::DestoryActor(Handle<Actor> actor) {
    actor->Destory();
}

} // namespace qv
