/*
 * Splits loading in two: a table is parsed at once, while the reading of its rows is queued for
 * DoUnpacker, which may run on another thread.
 */
#include "data/tables/ConfigLoaderBase.h"

#include "data/tables/ConfigManager.h"

namespace qv {

void ConfigLoaderBase::Load() {
    if (!m_isLoaded)
        OnLoad();
}

void ConfigLoaderBase::Unload(bool force) {
    if (force || m_isLoaded)
        OnUnload();
}

void ConfigLoaderBase::DoUnpacker() {
    // The list is emptied before the first action runs, so no action runs twice; one that raises
    // drops those after it.
    for (const Action& action : std::exchange(actionList, {}))
        action();
}

void ConfigLoaderBase::ReadPlainXml(std::string_view name, Delegate<void(const XmlTable::Row&)> readRow,
                                    bool immediately) {
    // The action owns its copy of the table. A missing or damaged one counts as having no rows.
    Action read = [table = ConfigManager::GetDocument(name).value_or(XmlTable{}), name = std::string(name), readRow] {
        for (const XmlTable::Row& row : table.rows) {
            try {
                readRow(row);
            } catch (const std::exception& error) {
                throw std::runtime_error(Format("table {0} stops in line {1}: {2}", name, row.line, error.what()));
            }
        }
    };
    if (immediately)
        read();
    else
        actionList.push_back(std::move(read));
}

} // namespace qv
