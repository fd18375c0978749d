#pragma once

#include "data/tables/ConfigLoaderBase.h"

#include <algorithm>
#include <unordered_map>

namespace qv {

/// The usual loader: one table, its records filed under the integer field `Key`. A later row of a key replaces the
/// earlier one and takes its place in the order.
template <class Record, int Record::*Key>
class KeyedLoader : public ConfigLoaderBase {
public:
    CfgPtr<Record> GetCfg(int id) const {
        const auto found = m_pPlaces.find(id);
        return found == m_pPlaces.end() ? nullptr : m_data[found->second];
    }
    /// In the order in which the keys first appeared.
    CfgList<Record> GetList() const { return m_data; }

protected:
    explicit KeyedLoader(std::string table) : m_strTable(std::move(table)) {}

    void OnLoad() override { ReadConfig<Record>(m_strTable, {this, &KeyedLoader::OnRow}); }
    void OnUnload() override {
        m_data.clear();
        m_pPlaces.clear();
    }

    virtual void OnRow(Record row) { Store(std::move(row)); }

    CfgPtr<Record> Store(Record row) {
        const auto [place, isNew] = m_pPlaces.try_emplace(row.*Key, m_data.size());
        if (isNew)
            m_data.emplace_back();
        return m_data[place->second] = std::make_shared<const Record>(std::move(row));
    }

    /// The first record that fits.
    CfgPtr<Record> Find(auto fits) const {
        const auto found = std::ranges::find_if(m_data, [&](const CfgPtr<Record>& row) { return fits(*row); });
        return found == m_data.end() ? nullptr : *found;
    }

    CfgList<Record> m_data;

private:
    std::string m_strTable;
    std::unordered_map<int, size_t> m_pPlaces;
};

} // namespace qv
