// The content check: fails the build on content that the game could not load, or that breaks a rule.

#include "app/RegisterGame.h"
#include "content/check/ContentCheck.h"
#include "content/rules/TableCheck.h"
#include "engine/Engine.h"
#include "ui/panels/UIRegistry.h"

#include <fmt/format.h>

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: content-check PROJECT_FOLDER BUILT_CONTENT_FOLDER\n");
        return 2;
    }
    const qv::Engine engine({.contentFolder = argv[2]});
    qv::RegisterGame();
    std::set<std::string> faults = qv::CheckContent(argv[1], {qv::UIRegistry::CheckView});
    for (const std::string& fault : qv::UIRegistry::CheckScreens())
        faults.insert("content/" + fault);
    faults.merge(qv::CheckTables(argv[1]));
    for (const std::string& fault : faults)
        fmt::print(stderr, "{}\n", fault);
    return faults.empty() ? 0 : 1;
}
