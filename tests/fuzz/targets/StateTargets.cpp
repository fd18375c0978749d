// What the game reads back of its own: the saved preferences, the tester's console lines, and its content's texts.
#include "cash/account/GameCashState.h"
#include "console/Commands.h"
#include "data/cipher/EncrptManager.h"
#include "data/state/GameState.h"
#include "data/tables/LevelReader.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Template.h"
#include "fuzz/targets/FuzzGame.h"
#include "fuzz/targets/FuzzTargets.h"
#include "fuzz/targets/Readers.h"

#include <charconv>

namespace qv {
namespace {

/// How many lines of an input are read, so that one input stays quick.
constexpr int kMaxLines = 16;

/// Calls `line` for each of the first lines of the text.
void ForEachLine(std::string_view text, auto&& line) {
    for (int count = 0; !text.empty() && count < kMaxLines; ++count) {
        const size_t end = std::min(text.find('\n'), text.size());
        line(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}

template <class T>
T NumberIn(std::string_view text) {
    T value{};
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

/// One preference from a line "<kind><key>=<value>": kind i is an integer, f a real, s a text, and e a text that is
/// stored encrypted under the key of the saved blobs, as the player's state stores its JSON.
void Store(std::string_view line) {
    const size_t equals = line.find('=');
    if (line.empty() || equals == std::string_view::npos)
        return;
    const std::string_view key = line.substr(1, equals - 1);
    const std::string_view value = line.substr(equals + 1);
    switch (line[0]) {
    case 'i': Prefs::SetInt(key, NumberIn<int>(value)); break;
    case 'f': Prefs::SetFloat(key, NumberIn<float>(value)); break;
    case 'e': Prefs::SetString(key, EncrptManager::Instance().EncryptBase64(EncrptManager::kStoreKeyId, value)); break;
    default: Prefs::SetString(key, value); break;
    }
}

/// Content of one file, which every name finds.
class OneFile final : public ContentSource {
public:
    explicit OneFile(std::string_view bytes) : m_strBytes(bytes) {}

    std::optional<std::string> Read(std::string_view) const override { return m_strBytes; }

private:
    std::string m_strBytes;
};

} // namespace

/// The preferences as a launch finds them, read back by the player's state and the cash account.
void fuzz::ReadSavedValues(std::string_view input) {
    FuzzGame& game = FuzzGame::Get();
    Prefs::DeleteAll();
    ForEachLine(input, &Store);

    GameState& state = GameState::Instance();
    state.Finalise();
    state.Initialize();
    state.Load();
    state.Ready();
    GameCashState& cash = GameCashState::Instance();
    cash.Finalise();
    cash.Initialize();
    cash.Load();
    cash.Ready(false);
    // What the screens ask first.
    state.Level();
    state.Exp();
    state.Gold();
    state.AccGold();
    cash.CashPoint();
    cash.Money();
    cash.AccMoney();
    game.Step();
    game.Forget();
}

/// Each line goes to the console as a tester types it. Bad input is answered, never raised.
void fuzz::ReadConsoleLines(std::string_view input) {
    FuzzGame& game = FuzzGame::Get();
    ForEachLine(input, [](std::string_view line) { Commands::Execute(line); });
    game.Settle();
    game.Forget();
}

/// A template's text, cloned into the scene and destroyed again. Malformed text raises.
void fuzz::ReadTemplateText(std::string_view input) {
    FuzzGame& game = FuzzGame::Get();
    try {
        const Asset<Template> parsed = Template::Parse(input);
        parsed->Instantiate()->Destroy();
    } catch (const std::exception&) {
    }
    game.Step();
    game.Forget();
}

/// A level's file of placements, read against the real "bury_config". Malformed text raises.
void fuzz::ReadLevelFile(std::string_view input) {
    FuzzGame& game = FuzzGame::Get();
    try {
        LevelAssetData::Load(OneFile(input), "levelAssets/1001");
    } catch (const std::exception&) {
    }
    game.Forget();
}

} // namespace qv
