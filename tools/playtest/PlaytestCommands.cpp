/*
 * Turns a line of text into calls on the playtest and its outcome into one line of JSON. Execute
 * wraps Perform, which looks the first word up in a table and runs the function found there on the
 * remaining arguments. Functions add their results to the answer; errors travel up as exceptions,
 * and Execute makes the failed answer from them.
 */
#include "console/Commands.h"
#include "engine/canvas/Text.h"
#include "engine/render/Camera.h"
#include "engine/system/Application.h"
#include "playtest/Arguments.h"
#include "playtest/Autoplay.h"
#include "playtest/Playtest.h"
#include "ui/panels/PanelManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace qv {
namespace {

using Json = nlohmann::ordered_json;

constexpr double kDefaultWaitSeconds = 30;

void Run(Playtest& playtest, Arguments& arguments, Json&) {
    const double seconds = arguments.Seconds();
    // Checked before any time passes, so a line with too many words fails without having changed
    // the game.
    arguments.End();
    playtest.RunFor(seconds);
}

template <bool Active>
void WaitFor(Playtest& playtest, Arguments& arguments, Json&) {
    const std::string path = arguments.Path();
    const double seconds = arguments.AtEnd() ? kDefaultWaitSeconds : arguments.Seconds();
    arguments.End();
    // For until, Active is true and the wait ends once the list is not empty; for gone it ends
    // once the list is empty.
    if (!playtest.StepUntil([&path] { return Playtest::FindAll(path).empty() != Active; }, seconds))
        throw std::runtime_error(fmt::format("'{}' is {} active after {} s", path, Active ? "not" : "still", seconds));
}

void Tap(Playtest& playtest, Arguments& arguments, Json&) {
    // One word is a path and two are a point, so a path that holds a blank has to be quoted. A
    // third word raises in End.
    if (arguments.Count() == 1)
        return playtest.Tap(arguments.Path());
    const Vec2 point = arguments.Point();
    arguments.End();
    playtest.Tap(point);
}

void Drag(Playtest& playtest, Arguments& arguments, Json&) {
    const Vec2 from = arguments.Point();
    const Vec2 to = arguments.Point();
    arguments.End();
    playtest.Drag(from, to);
}

void Console(Playtest&, Arguments& arguments, Json& answer) {
    answer["reply"] = Commands::Execute(arguments.Rest());
}

void Type(Playtest& playtest, Arguments& arguments, Json&) {
    playtest.Type(arguments.Rest());
}

void Screens(Playtest&, Arguments& arguments, Json& answer) {
    arguments.End();
    // Made before the loop so that the answer holds an empty list, not none, when no panel is
    // open.
    Json& screens = answer["screens"] = Json::array();
    for (const Handle<UIBase>& screen : PanelManager::OpenPanels())
        screens.push_back(screen->uiName);
}

void PlayByItself(Playtest& playtest, Arguments& arguments, Json& answer) {
    const int levels = SaturateCast(arguments.Number());
    arguments.End();
    // The player is new for each command, so its swing time starts from 0 again.
    answer["level"] = Autoplay(playtest).Play(levels);
}

void Describe(const SceneObject& object, Json& nodes) {
    const CameraView view = Camera::MainView();
    const Vec2 corner = view.WorldToScreen(object.WorldBounds().Min());
    // The rectangle is given as left, bottom, width and height in whole pixels, so its middle can
    // be used for a tap by point.
    const Vec2 size = object.WorldBounds().Size() * view.PixelsPerUnit();
    Json node{{"path", object.Path()},
              {"rect", {std::lround(corner.x), std::lround(corner.y), std::lround(size.x), std::lround(size.y)}}};
    if (const Text* text = object.Peek<Text>())
        node["text"] = text->GetText();
    nodes.push_back(std::move(node));
}

void Tree(Playtest&, Arguments& arguments, Json& answer) {
    const std::string path = arguments.AtEnd() ? "" : arguments.Path();
    arguments.End();
    // A path that is given must exist, or Require raises. Path refuses an empty word, so an empty
    // path here means that none was given.
    const std::vector<Handle<SceneObject>> tops = path.empty() ? decltype(tops){} : Playtest::Require(path);
    Json& nodes = answer["nodes"] = Json::array();
    // Going through the whole tree once, and not through each top in turn, lists an object only
    // once even when one top lies inside another.
    for (const Handle<SceneObject>& object : Playtest::FindAll("")) {
        if (path.empty() || std::ranges::any_of(tops, [&](const auto& top) { return object->IsInside(*top); }))
            Describe(*object, nodes);
    }
}

/// An object without a text of its own, such as a button, goes by those under it.
void Expect(Playtest&, Arguments& arguments, Json&) {
    const std::string path = arguments.Path();
    const std::string wanted = arguments.Rest();
    std::vector<std::string> seen;
    for (const Handle<SceneObject>& object : Playtest::Require(path)) {
        const Handle<Text> own = object->Get<Text>();
        for (const Handle<Text>& text : own ? std::vector{own} : object->GetAllInChildren<Text>()) {
            // One text that contains the wanted words is enough. Those that do not are kept in
            // seen for the message below. An empty wanted text is found in any text, so it only
            // asks that there is one.
            if (seen.emplace_back(text->GetText()).find(wanted) != std::string::npos)
                return;
        }
    }
    if (seen.empty())
        throw std::runtime_error(fmt::format("'{}' has no text", path));
    throw std::runtime_error(fmt::format("'{}' reads '{}', not '{}'", path, fmt::join(seen, "', '"), wanted));
}

void Shot(Playtest& playtest, Arguments& arguments, Json&) {
    playtest.Shot(arguments.Rest());
}

/// A command reads all its arguments before it acts, and fails by raising.
struct Command {
    std::string_view name;
    std::string_view usage;
    void (*run)(Playtest&, Arguments&, Json& answer);
};

// CommandNamed searches this table and names its rows in its error, and Perform quotes the usage,
// so a new command needs only its function and a row here.
constexpr Command kCommands[] = {
    {"run", "SECONDS", Run},
    {"until", "PATH [SECONDS]", WaitFor<true>},
    {"gone", "PATH [SECONDS]", WaitFor<false>},
    {"tap", "PATH | X Y", Tap},
    {"drag", "X Y X Y", Drag},
    {"type", "TEXT", Type},
    {"screens", "", Screens},
    {"tree", "[PATH]", Tree},
    {"expect", "PATH TEXT", Expect},
    {"console", "LINE", Console},
    {"autoplay", "LEVELS", PlayByItself},
    {"shot", "FILE", Shot},
};

const Command& CommandNamed(std::string_view name) {
    std::string names;
    for (const Command& command : kCommands) {
        if (command.name == name)
            return command;
        names.append(" ").append(command.name);
    }
    throw std::runtime_error(fmt::format("'{}' is not one of the commands:{}", name, names));
}

void Perform(Playtest& playtest, Arguments arguments, Json& answer) {
    const Command& command = CommandNamed(arguments.Word());
    // Comes after the lookup, so a misspelt command is reported as such even when the game has
    // quit.
    if (Application::IsQuitRequested())
        throw std::runtime_error("the game has quit");
    try {
        command.run(playtest, arguments, answer);
    } catch (const std::invalid_argument& error) {
        throw std::runtime_error(fmt::format("{}; usage: {} {}", error.what(), command.name, command.usage));
    }
}

} // namespace

PlaytestAnswer Playtest::Execute(std::string_view line) {
    Json answer{{"ok", true}};
    try {
        Perform(*this, Arguments(line), answer);
    } catch (const std::exception& error) {
        // Replaces the whole answer, so results added before the failure are dropped.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // An indent of -1 keeps the JSON on one line, as Serve needs. Text that is not valid UTF-8
    // gets replacement characters, where the default would raise outside the try block.
    return {answer["ok"].get<bool>(), answer.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

} // namespace qv
