#include "core/records/GameTools.h"

#include "core/numbers/NumberHelper.h"
#include "core/text/StringUtil.h"

namespace qv {

void GameTools::SetField(int32_t& field, std::string_view strVal) {
    StringUtil::TryToInt(strVal, field);
}
void GameTools::SetField(int64_t& field, std::string_view strVal) {
    StringUtil::TryToLong(strVal, field);
}
void GameTools::SetField(uint32_t& field, std::string_view strVal) {
    StringUtil::TryToUInt(strVal, field);
}
void GameTools::SetField(uint64_t& field, std::string_view strVal) {
    StringUtil::TryToULong(strVal, field);
}

void GameTools::SetField(bool& field, std::string_view strVal) {
    field = StringUtil::ToLower(StringUtil::Trim(strVal)) == "true";
}

void GameTools::SetField(float& field, std::string_view strVal) {
    field = static_cast<float>(NumberHelper::StringToDouble(strVal));
}

void GameTools::SetField(double& field, std::string_view strVal) {
    field = NumberHelper::StringToDouble(strVal);
}

} // namespace qv
