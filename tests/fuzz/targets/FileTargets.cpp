// The readers of files that the game ships: packed files and the designer tables.
#include "cash/account/CashFormulaData.h"
#include "cash/withdraw/WithdrawCfgLoader.h"
#include "data/pack/ResPacker.h"
#include "data/tables/AchieveCfgLoader.h"
#include "data/tables/BuriedItemCfgLoader.h"
#include "data/tables/ConfigManager.h"
#include "data/tables/DailytaskConfigLoader.h"
#include "data/tables/DrwaConfigLoader.h"
#include "data/tables/GuideCfgLoaders.h"
#include "data/tables/HookConfigLoader.h"
#include "data/tables/ItemConfigLoader.h"
#include "data/tables/JumpConfigLoader.h"
#include "data/tables/LevelCfgLoader.h"
#include "data/tables/NormalCfgLoader.h"
#include "data/tables/PlayerLevelCfgLoader.h"
#include "data/tables/SceneCfgLoader.h"
#include "data/tables/SuperminerCfgLoader.h"
#include "data/tables/TaskCfgLoader.h"
#include "data/tables/TipsCfgLoader.h"
#include "fuzz/targets/FuzzTargets.h"
#include "fuzz/targets/Readers.h"

#include <sstream>

namespace qv {
namespace {

/// The bytes with a header whose check passes, so that an input gets past it to the gzip stream.
std::string WithPassingHeader(std::string_view bytes) {
    ResPacker::ResHeader header;
    std::string fixed;
    if (!ResPacker::IsValidMagic(bytes) || !header.Read(bytes))
        return std::string(bytes);
    header.Version = static_cast<int32_t>(ResPacker::EResVersion::EM_SIMPLE_GZ_PACK);
    header.CheckSum = ResPacker::CalcHeadCheckSum(header);
    header.Write(fixed);
    return fixed.append(bytes.substr(ResPacker::HEADER_SIZE));
}

/// Every question that a caller may ask of an opened file.
void Ask(IResPackFile* file) {
    if (!file)
        return;
    const std::optional<std::string> payload = file->GetPayload();
    FuzzCheck(!payload || file->GetSize() == static_cast<int64_t>(payload->size()), "the size is not the payload's");
    FuzzCheck(!payload || file->GetCheckSum() == ResPacker::CalcCheckSum(*payload, 0), "the sum is not the payload's");
    FuzzCheck(file->ReadFile("any") == payload, "a second read differs");
    std::ostringstream copy;
    file->SaveTo(copy);
    file->Finalise();
}

/// A corrupt gzip stream or Base64 text raises; that is the reader's checked answer.
void Open(auto&& open) {
    try {
        open();
    } catch (const std::exception&) {
    }
}

} // namespace

void fuzz::ReadPackedFile(std::string_view input) {
    for (const std::string& bytes : {std::string(input), WithPassingHeader(input)}) {
        Open([&] { Ask(ResPacker::ReadPackFile(bytes).get()); });
        Open([&] { Ask(ResPacker::ReadPackTextFile(bytes).get()); });
        Open([&] { ResPacker::Unpack(bytes); });
        for (const bool text : {false, true}) {
            Open([&] {
                const auto stream = std::make_shared<std::istringstream>(bytes);
                bool holdStream = false;
                const ResPacker::File file = text ? ResPacker::ReadPackTextFile(stream, holdStream)
                                                  : ResPacker::ReadPackFile(stream, holdStream);
                Ask(file.get());
            });
        }
    }
}

namespace {

template <class... Record>
void ReadRows(const XmlTable& table) {
    for (const XmlTable::Row& row : table.rows) {
        const auto read = [&row]<class T>(T*) {
            try {
                XmlParser::ReadRow<T>(row);
            } catch (const std::exception&) {
                // A bad row raises, and its loader stops there.
            }
        };
        (read(static_cast<Record*>(nullptr)), ...);
    }
}

} // namespace

/// A table as `ConfigManager` reads it, its rows into every kind of record.
void fuzz::ReadTableFile(std::string_view input) {
    if (const std::optional<XmlTable> table = ConfigManager::ReadDocument("fuzz", input)) {
        ReadRows<AchieveCfg, Buried_itemCfg, BuyCfg, DailytaskConfig, DrwaConfig, GuideActionCfg, GuideCfg,
                 GuideConditonCfg, GuideStepCfg, HookConfig, ItemConfig, JumpConfig, LevelConfig, MainlevelConfig,
                 NormalCfg, PropCfg, SceneCfg, Superminercfg, TaskCfg, LevelCfg, NewCashConfig, PlayerLevelCfg, TipsCfg,
                 UserTestConfig, WithdrawCfg, CashFormula, CatAdvCfg>(*table);
    }
}

} // namespace qv
