// The content build: turns the sources under content/ into the files that the game loads.

#include "content/art/AtlasStep.h"
#include "content/build/BuildStep.h"
#include "content/sound/SoundStep.h"
#include "content/tables/TableStep.h"
#include "data/cipher/EncriptIniter.h"
#include "data/cipher/EncrptManager.h"
#include "data/sdk/SDKConfig.h"
#include "settings/BuildSettings.h"

#include <fmt/format.h>

namespace qv {
namespace {

/// Takes a file or folder of "content/" over as it stands. A template "x.dev.tpl" takes the place of "x.tpl".
BuildStep Copy(const std::string& name) {
    const std::string source = "content/" + name;
    return {name, {source}, [source](StepContext& context) {
                for (const std::string& file : context.List(source)) {
                    // Drops the leading folder, so "content/templates/a.tpl" is written as
                    // "templates/a.tpl".
                    std::string output = file.substr(file.find('/') + 1);
                    if (output.ends_with(".dev.tpl"))
                        output.erase(output.rfind(".dev"), 4);
                    // Emplace leaves an existing entry alone, so the first file to claim a name
                    // keeps it. Plain assignment would let "x.tpl" overwrite the text of
                    // "x.dev.tpl".
                    context.outputs.emplace(output, context.Read(file)); // The list has ".dev" first.
                }
            }};
}

BuildStep Font(const std::string& name, const std::string& file) {
    // The captures are copies, because the step runs after this function has returned. The output
    // name comes from `name` alone, whatever the font file is called.
    return {name + "-font", {file}, [=](StepContext& context) {
                context.outputs["fonts/" + name + ".ttf"] = context.Read(file);
            }};
}

/// The local services pay by these tables of the game, and read them as plain text.
BuildStep ServiceTables() {
    // One list serves both as the step's declared sources and as what it reads, so the two cannot
    // drift apart.
    std::vector<std::string> tables;
    for (const char* name : {"level_config", "mainlevel_config", "superminer_config", "withdraw_config"})
        tables.push_back(fmt::format("content/tables/{}.xml", name));
    return {"service-tables", tables, [tables](StepContext& context) {
                for (const std::string& table : tables) {
                    // Only the first folder is replaced: "content/tables/level_config.xml" becomes
                    // "services/tables/level_config.xml". The "services" copy writes below the
                    // same folder, so content/services/tables must not hold files of these names.
                    for (const std::string& file : context.List(table))
                        context.outputs["services" + file.substr(file.find('/'))] = context.Read(file);
                }
            }};
}

// The text comes from a constant compiled into this tool and not from a file read through the
// context.
void EncryptSdkConfiguration(StepContext& context) {
    EncriptIniter::Initialize();
    context.outputs[std::string(SDKConfig::kFile)] =
        EncrptManager::Instance().EncryptBase64(EncrptManager::kConfigKeyId, BuildSettings::kSdkConfiguration);
}

// Each step has a name, the paths it depends on and its action. The paths include code as well as
// content: the atlas lists the palette that it reads and its own sources in tools/content/art.
// Keep a step's list in line with what its action uses.
std::vector<BuildStep> Steps() {
    return {
        Copy("palette.txt"),
        Copy("templates"),
        Copy("scenes"),
        Copy("skeletons"),
        Copy("levels"),
        Copy("text"),
        Copy("services"),
        ServiceTables(),
        {"tables", {"content/tables", "tools/content/tables", "src/data/pack"}, BuildTables},
        Font("body", QUORVANE_BODY_FONT),
        Font("title", QUORVANE_TITLE_FONT),
        {"atlas", {"content/art", "content/palette.txt", "tools/content/art"}, BuildAtlas},
        {"sounds", {"content/sounds", "tools/content/sound"}, BuildSounds},
        {"sdk-configuration", {QUORVANE_SETTINGS_HEADER, "src/data/cipher"}, EncryptSdkConfiguration},
    };
}

} // namespace
} // namespace qv

int main(int argc, char** argv) {
    // The program's own name counts as the first of the three. Wrong usage ends with 2 and a
    // failed build with 1, so a caller can tell them apart.
    if (argc != 3) {
        fmt::print(stderr, "usage: content-build PROJECT_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    try {
        const std::string output = argv[2];
        // The cache's name is made from the output path, as "out/content.cache" for "out/content",
        // which puts it beside the output and not inside it.
        qv::RunSteps(qv::Steps(), argv[1], output, qv::BuildCache(qv::BuildCache::UserFolder(output + ".cache")));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
