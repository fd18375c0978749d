#pragma once

#include "data/tables/ConfigManager.h"
#include "data/tables/GameConfiguration.h"
#include "support/host/HostTest.h"

#include <map>

namespace qv {

/// The game's real content with every component and loader registered, the tables read and the constants loaded.
/// There is no scene and no host yet: a test starts the modules that it needs with `StartHost`.
class GameTest : public HostTest {
protected:
    /// The "Row" elements of each table, by its name.
    using TableRows = std::map<std::string, std::string>;

    GameTest() { BootGame(); }

    /// Starts again on the same data folder, as a second launch does.
    void BootGame();
    /// Starts again with these tables and nothing else but what `WriteContent` has written.
    void BootWithTables(const TableRows& tables);
    /// Starts again, and goes through the start-up as far as the constants.
    void BootAndLoad(const EngineOptions& options);

    template <class Loader>
    static Loader& Table() {
        if (Loader* loader = ConfigManager::Get<Loader>())
            return *loader;
        throw std::logic_error("the loader is not registered");
    }
};

} // namespace qv
