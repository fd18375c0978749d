/*
 * Wraps a buried item's row in a model with read access and two setters, and offers a module that
 * looks such models up by id. Each model holds its own copy of the row, so moving or turning one
 * changes neither the table nor another model.
 */
#pragma once

#include "core/host/IGameModule.h"
#include "core/text/StringUtil.h"
#include "events/types/Buried_itemCfg.h"

namespace qv {

/// A buried item's row, seen through properties.
class BuriedItemModel {
public:
    void Initalize(Buried_itemCfg config) { m_pConfig = std::move(config); }

    int Bury_id() const { return m_pConfig.bury_id; }
    int Bury_type() const { return m_pConfig.bury_type; }
    const std::string& Bury_name() const { return m_pConfig.bury_name; }
    const std::string& Bury_icon() const { return m_pConfig.bury_icon; }
    const std::string& Bury_effect() const { return m_pConfig.bury_effect; }
    int Bury_gold() const { return m_pConfig.bury_gold; }
    int Bury_weight() const { return m_pConfig.bury_weight; }
    float Bury_damage() const { return m_pConfig.bury_damage; }
    float Bury_treatment() const { return m_pConfig.bury_treatment; }
    // Parses the text anew at each call, with ';' between pairs and ',' inside one; keep the
    // result when several values are needed.
    std::map<int, int> Bury_data() const { return StringUtil::SplitIntDict(m_pConfig.bury_data, ';', ','); }
    Vec2 Bury_pos() const { return m_pConfig.bury_pos; }
    void SetBury_pos(Vec2 position) { m_pConfig.bury_pos = position; }
    Vec3 Bury_Rotation() const { return m_pConfig.bury_rotation; }
    void SetBury_Rotation(Vec3 degrees) { m_pConfig.bury_rotation = degrees; }

private:
    Buried_itemCfg m_pConfig;
};

/// The buried items' place among the modules. It makes none and keeps no models: `LevelMap` places the items.
class BuriedMoudle final : public IGameModule {
public:
    void GenerateBuriedItemByCfg() {}
    void GenerateBuriedItemRandom() {}

    // Null for an id that is not in the map, so check before use. The caller shares the model, and
    // what it sets is seen by every other holder.
    std::shared_ptr<BuriedItemModel> GetModelByID(int id) const {
        const auto found = m_pModels.find(id);
        return found == m_pModels.end() ? nullptr : found->second;
    }

private:
    std::map<int, std::shared_ptr<BuriedItemModel>> m_pModels;
};

} // namespace qv
