/*
 * Defines the commands of the console and hands them to the Commander, which checks the argument
 * count before it calls OnCommand; that is why the handlers read args.at(0) without a check of
 * their own. Commands that differ in one detail share their work: add, set and get through
 * AttrCommand, the level commands through SetPlayerLevel, the map commands through MoveMap, and
 * clear and delete through Wipe. Where the level or the map changes, "origin" is recorded before
 * the change and "new" after it.
 */
#include "console/Commands.h"

#include "cash/account/GameCashState.h"
#include "cash/net/GameCashNetwork.h"
#include "console/CommandAttrs.h"
#include "console/CommandUIPanel.h"
#include "console/Commander.h"
#include "core/host/GameApp.h"
#include "core/text/Format.h"
#include "data/state/GameServerData.h"
#include "data/state/GameState.h"
#include "engine/prefs/Prefs.h"
#include "gameplay/level/LevelModule.h"
#include "ui/panels/PanelManager.h"

#include <array>
#include <map>

namespace qv {
namespace {

class CommandHelper final : public CommandBaseHandler {
public:
    CommandHelper() : CommandBaseHandler("help", 0, "desc: output all command info\nusage: help") {}

    ECommandResult OnCommand(const CommandArgs&, std::string& msg, CommandResults&) override {
        // The list is read at the time of the call, so the help also covers itself and whatever
        // was registered later.
        for (const Commander::Handler& handler : Commander::Instance().GetHandlers())
            msg += Format("cmd: {0}\n{1}\n\n", handler->Name(), handler->Usage());
        return ECommandResult::Done;
    }
};

/// Runs one operation of the attribute that its first argument names.
class AttrCommand : public CommandBaseHandler {
public:
    ECommandResult OnCommand(const CommandArgs& args, std::string& msg, CommandResults& results) final {
        // The lookup is exact and the argument is already in lower case, so an attribute can be
        // reached only if its Name() is in lower case too.
        const auto found = m_pDictAttrs.find(args.at(0));
        if (found == m_pDictAttrs.end())
            return ECommandResult::InvalidParam;
        // The arguments still begin with the attribute's name. In "add gold 100" the value is
        // therefore at index 1, the number that is passed along.
        return (found->second->*m_pOperation)(args, 1, msg, results);
    }

protected:
    using Operation = decltype(&ICommandAttr::Get);

    // The count includes the attribute's name, so more than one means that a value is expected as
    // well: 2 for add and set, 1 for get. UsageOf runs before the base class is built, so it is
    // static and walks Attrs() instead of m_pDictAttrs, which does not exist yet.
    AttrCommand(const std::string& name, int args, Operation operation)
        : CommandBaseHandler(name, args, UsageOf(name, args > 1)), m_pOperation(operation) {
        for (ICommandAttr* attr : Attrs())
            m_pDictAttrs.emplace(attr->Name(), attr);
    }

private:
    // The one source for both the lookup table and the usage text. A new attribute is added here,
    // and the array size goes up with it. The pointers lead to singletons and are not owned by the
    // commands.
    static std::array<ICommandAttr*, 2> Attrs() {
        return {&CommandGoldAttr::Instance(), &CommandCashPointAttr::Instance()};
    }

    static std::string UsageOf(const std::string& name, bool takesValue) {
        // For "get" the second line reads "usage: get attr"; for "add" it reads "usage: add attr
        // value [value1 .. valueN]".
        std::string usage = Format("desc: {0} game attribute value\nusage: {0} attr{1}\nattr options:\n", name,
                                   std::string_view(takesValue ? " value [value1 .. valueN]" : ""));
        for (const ICommandAttr* attr : Attrs())
            usage += Format("{0}\t\t{1}\n", attr->Name(), attr->Desc());
        return usage;
    }

    /// By name.
    std::map<std::string, ICommandAttr*, std::less<>> m_pDictAttrs;
    // The only thing besides name and count in which the derived commands differ. Add, Set and Get
    // must keep the same signature to fit this type.
    Operation m_pOperation;
};

class CommandAdd final : public AttrCommand {
public:
    CommandAdd() : AttrCommand("add", 2, &ICommandAttr::Add) {}
};

class CommandSet final : public AttrCommand {
public:
    CommandSet() : AttrCommand("set", 2, &ICommandAttr::Set) {}
};

class CommandGet final : public AttrCommand {
public:
    CommandGet() : AttrCommand("get", 1, &ICommandAttr::Get) {}
};

/// Makes the player's level `base` plus the argument.
ECommandResult SetPlayerLevel(int base, std::string_view argument, std::string& msg, CommandResults& results) {
    const std::optional<int> value = ReadIntParam(argument, "level", msg);
    if (!value)
        return ECommandResult::InvalidParam;
    GameState& state = GameState::Instance();
    results.emplace_back("origin", state.Level());
    // The sum is made in double, because two ints near their limit would overflow as int:
    // 2147483647 plus 1 is still exact here, and is brought back to an int only afterwards.
    state.SetLevel(SaturateCast(static_cast<double>(base) + *value));
    // Read back from the state rather than taken from the sum, so the reply shows what SetLevel
    // really left there.
    results.emplace_back("new", state.Level());
    return ECommandResult::Done;
}

// Adds to the current level: at level 5, "levelup 3" asks for level 8.
class CommandLevelUp final : public CommandBaseHandler {
public:
    CommandLevelUp() : CommandBaseHandler("levelup", 1, "desc: upgrade game player level\nusage: levelup v") {}

    ECommandResult OnCommand(const CommandArgs& args, std::string& msg, CommandResults& results) override {
        return SetPlayerLevel(GameState::Instance().Level(), args.at(0), msg, results);
    }
};

// The base is 0, so the argument itself is the level asked for.
class CommandLevelTo final : public CommandBaseHandler {
public:
    CommandLevelTo() : CommandBaseHandler("levelto", 1, "desc: set game player level\nusage: levelto v") {}

    ECommandResult OnCommand(const CommandArgs& args, std::string& msg, CommandResults& results) override {
        return SetPlayerLevel(0, args.at(0), msg, results);
    }
};

/// `move` is given the `LevelModule`, and answers whether it moved. Before a level runs there is none to move.
ECommandResult MoveMap(const auto& move, std::string_view refusal, std::string& msg, CommandResults& results) {
    const Handle<LevelModule> levels = GameApp::GetModule<LevelModule>();
    if (!levels) {
        msg = "no level is running";
        return ECommandResult::Refused;
    }
    // Recorded before the move is tried, so the reply to a refused move still carries "origin",
    // but no "new". Without a running level the reply has no data at all.
    results.emplace_back("origin", levels->MapLevelId());
    if (!move(*levels)) {
        msg = refusal;
        return ECommandResult::Refused;
    }
    results.emplace_back("new", levels->MapLevelId());
    return ECommandResult::Done;
}

class CommandGoto final : public CommandBaseHandler {
public:
    CommandGoto() : CommandBaseHandler("goto", 1, "desc: move to map level\nusage: goto maplevel") {}

    ECommandResult OnCommand(const CommandArgs& args, std::string& msg, CommandResults& results) override {
        const std::optional<int> id = ReadIntParam(args.at(0), "maplevel", msg);
        if (!id)
            return ECommandResult::InvalidParam;
        // Capturing the id by reference is fine, since MoveMap calls the function before it
        // returns and does not keep it.
        return MoveMap([&id](LevelModule& levels) { return levels.MoveTo(*id); }, "move map error", msg, results);
    }
};

class CommandForward final : public CommandBaseHandler {
public:
    CommandForward() : CommandBaseHandler("forward", 0, "desc: forward map level\nusage: forward") {}

    ECommandResult OnCommand(const CommandArgs&, std::string& msg, CommandResults& results) override {
        return MoveMap([](LevelModule& levels) { return levels.ForwardLevel(); }, "forward map error", msg, results);
    }
};

/// Wipes what is saved here and on the cash server. The running game goes on with what it holds in memory.
ECommandResult Wipe(const std::optional<UserDataKeys>& serverKeys) {
    Prefs::DeleteAll();
    // Nothing here looks at the outcome of the request, so Done means that it was made, not that
    // the server has carried it out.
    GameCashNetwork::Instance()->ResetUserInfo({}, GameCashState::Instance().UserId(), serverKeys);
    return ECommandResult::Done;
}

// Passes the server the full list of query keys.
class CommandClear final : public CommandBaseHandler {
public:
    CommandClear() : CommandBaseHandler("clear", 0, "desc: clean all user data\nusage: clear") {}

    ECommandResult OnCommand(const CommandArgs&, std::string&, CommandResults&) override {
        return Wipe(GameServerData::Instance().GetAllQueryKeys());
    }
};

// Wipes the same local data as "clear", but passes the server no key list.
class CommandDelete final : public CommandBaseHandler {
public:
    CommandDelete() : CommandBaseHandler("delete", 0, "desc: delete user\nusage: delete") {}

    ECommandResult OnCommand(const CommandArgs&, std::string&, CommandResults&) override { return Wipe(std::nullopt); }
};

// Registers the commands from left to right, which is also the order in which the help lists them.
// The answer of Commander::Register is dropped, so a command whose name is taken is left out
// silently.
template <class... Command>
void RegisterCommands() {
    (Commander::Instance().Register(std::make_shared<Command>()), ...);
}

} // namespace

// A second call adds nothing, because the names are then taken and the first handlers stay.
void Commands::Register() {
    RegisterCommands<CommandHelper, CommandAdd, CommandSet, CommandGet, CommandLevelUp, CommandLevelTo, CommandGoto,
                     CommandForward, CommandClear, CommandDelete>();
}

std::string Commands::Execute(std::string_view commandline) {
    return Commander::Instance().Execute(commandline);
}

#if QUORVANE_DEVELOPMENT

void Commands::ShowUI() {
    PanelManager::OpenPanel<CommandUIPanel>();
}

void Commands::HideUI() {
    PanelManager::ClosePanel<CommandUIPanel>();
}

#endif

} // namespace qv
