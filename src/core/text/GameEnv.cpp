#include "core/text/GameEnv.h"

#include "core/log/Logger.h"
#include "core/text/StringUtil.h"
#include "engine/base/Statics.h"

namespace qv {
namespace {

struct Texts {
    std::shared_ptr<GameEnv::Table> ms_dict = std::make_shared<GameEnv::Table>();
};

template <class T>
T Parsed(std::string_view key, T defvalue, T (*parse)(std::string_view)) {
    const std::string text = GameEnv::GetValue(key);
    return text.empty() ? defvalue : parse(text);
}

bool ToBool(std::string_view text) {
    const std::string lower = StringUtil::ToLower(text);
    bool value = lower == "true" || lower == "t";
    if (!value)
        Logger::Guard([&] { value = StringUtil::ToInt(lower) != 0; });
    return value;
}

} // namespace

bool GameEnv::Initalize(std::shared_ptr<Table> dic) {
    if (dic)
        Static<Texts>().ms_dict = std::move(dic);
    return true;
}

void GameEnv::AddValue(std::string key, std::string value) {
    Static<Texts>().ms_dict->insert_or_assign(std::move(key), std::move(value));
}

std::string GameEnv::GetValue(std::string_view key, std::string_view defvalue) {
    const Table& table = *Static<Texts>().ms_dict;
    const auto found = table.find(key);
    return std::string(found == table.end() ? defvalue : found->second);
}

int GameEnv::GetInt(std::string_view key, int defvalue) {
    return Parsed(key, defvalue, &StringUtil::ToInt);
}
int64_t GameEnv::GetLong(std::string_view key, int64_t defvalue) {
    return Parsed(key, defvalue, &StringUtil::ToLong);
}
float GameEnv::GetFloat(std::string_view key, float defvalue) {
    return Parsed<float>(key, defvalue, &StringUtil::ToFloat);
}
bool GameEnv::GetBool(std::string_view key, bool defvalue) {
    return Parsed(key, defvalue, &ToBool);
}

} // namespace qv
