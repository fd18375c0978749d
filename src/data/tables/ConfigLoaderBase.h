#pragma once

#include "core/records/XmlParser.h"
#include "engine/base/Delegate.h"

#include <memory>
#include <vector>

namespace qv {

/// A record of a designer table, shared by all who use it. Null stands for none.
template <class T>
using CfgPtr = std::shared_ptr<const T>;
template <class T>
using CfgList = std::vector<CfgPtr<T>>;

/// Reads designer tables into records. `OnLoad` runs on the main thread and asks for the tables; the row handlers may
/// run on a worker, so they touch nothing but their own loader and what no other loader writes.
class ConfigLoaderBase {
public:
    virtual ~ConfigLoaderBase() = default;

    void Load();
    void Unload(bool force);
    bool IsLoaded() const { return m_isLoaded; }
    /// Reads the rows that `OnLoad` asked for. A bad row raises; the rows before it stay filed.
    void DoUnpacker();

protected:
    virtual void OnLoad() = 0;
    virtual void OnUnload() = 0;

    /// Parses the table now, and hands its rows to the handler in `DoUnpacker` or at once.
    template <HasFields T>
    bool ReadConfig(std::string_view name, Delegate<void(T)> rowHandler, bool immediately = false) {
        ReadPlainXml(
            name, [rowHandler](const XmlTable::Row& row) { rowHandler(XmlParser::ReadRow<T>(row)); }, immediately);
        return true;
    }

    /// No loader sets it, so a released loader leaves alone what it has read.
    bool m_isLoaded = false;

private:
    void ReadPlainXml(std::string_view name, Delegate<void(const XmlTable::Row&)> readRow, bool immediately);

    std::vector<Action> actionList;
};

} // namespace qv
