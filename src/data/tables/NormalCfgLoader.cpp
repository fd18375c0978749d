/*
 * Reads typed constants out of a table that keeps them as text. Each getter looks its row up by id
 * and hands it to `Parsed` with the parser for its type, so the text is parsed anew on every call.
 */
#include "data/tables/NormalCfgLoader.h"

#include "core/numbers/NumberHelper.h"
#include "core/text/StringUtil.h"

namespace qv {
namespace {

// The default covers a missing row only. A row whose text does not parse lets the parser's
// exception through, so a typing error in the table is not hidden by the default.
template <class T>
T Parsed(const CfgPtr<NormalCfg>& row, T def, auto parse) {
    return row ? static_cast<T>(parse(row->normal_data)) : def;
}

// Case and outer spaces do not matter, so " TRUE " is true, but "1" or an empty text raises.
bool ToBool(std::string_view text) {
    const std::string word = StringUtil::ToLower(StringUtil::Trim(text));
    if (word != "true" && word != "false")
        throw std::invalid_argument("the text is neither True nor False");
    return word == "true";
}

} // namespace

int NormalCfgLoader::GetIntValue(int id, int def) const {
    return Parsed(GetCfg(id), def, &StringUtil::ToInt);
}
int64_t NormalCfgLoader::GetLongValue(int id, int64_t def) const {
    return Parsed(GetCfg(id), def, &StringUtil::ToLong);
}
float NormalCfgLoader::GetFloatValue(int id, float def) const {
    return Parsed(GetCfg(id), def, &NumberHelper::StringToDouble);
}
double NormalCfgLoader::GetDoubleValue(int id, double def) const {
    return Parsed(GetCfg(id), def, &NumberHelper::StringToDouble);
}
bool NormalCfgLoader::GetBoolValue(int id, bool def) const {
    return Parsed(GetCfg(id), def, &ToBool);
}
std::string NormalCfgLoader::GetStringValue(int id, std::string_view def) const {
    return Parsed(GetCfg(id), std::string(def), std::identity());
}

} // namespace qv
