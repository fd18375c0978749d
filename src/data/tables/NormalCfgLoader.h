#pragma once

#include "data/tables/KeyedLoader.h"

namespace qv {

/// One constant.
struct NormalCfg {
    int normal_id = 0;      ///< An `EGameConfigType`.
    std::string normal_txt; ///< The designers' note.
    std::string normal_data;

    static void Fields(auto&& field) {
        field("normal_id", &NormalCfg::normal_id);
        field("normal_txt", &NormalCfg::normal_txt);
        field("normal_data", &NormalCfg::normal_data);
    }
};

/// The constants as they stand in the table. A getter gives its default when the id has no row, and raises when the
/// text is not of its type.
class NormalCfgLoader final : public KeyedLoader<NormalCfg, &NormalCfg::normal_id> {
public:
    NormalCfgLoader() : KeyedLoader("normal_config") {}

    int GetIntValue(int id, int def) const;
    int64_t GetLongValue(int id, int64_t def) const;
    float GetFloatValue(int id, float def) const;
    double GetDoubleValue(int id, double def) const;
    bool GetBoolValue(int id, bool def) const;
    std::string GetStringValue(int id, std::string_view def) const;

private:
    void OnRow(NormalCfg row) override { LoadNormalCfg(std::move(row)); }
    void LoadNormalCfg(NormalCfg row) { Store(std::move(row)); }
};

} // namespace qv
