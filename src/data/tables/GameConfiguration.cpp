/*
 * Fills the game's constants from the table of normal settings and converts between metres and map
 * units. Load takes the channel name, finds the table and hands it to ReadTable, where a
 * ConstantReader looks up each constant by the number of its enum value. Conversion errors are
 * caught for each constant, so a bad one does not keep the rest from being read. The unit scale
 * has to be read first, because the values derived from metres depend on it.
 */
#include "data/tables/GameConfiguration.h"

#include "core/text/StringUtil.h"
#include "data/tables/ConfigManager.h"
#include "data/tables/NormalCfgLoader.h"
#include "data/tables/WithdrawRules.h"

namespace qv {
namespace {

/// Reads constants into their fields. A value that does not convert is logged, and its field stays as it was.
class ConstantReader {
public:
    // Keeps only a reference, so the table must outlive the reader.
    explicit ConstantReader(const NormalCfgLoader& table) : m_pTable(table) {}

    void operator()(EGameConfigType type, int& field) const {
        // The assignment happens after the getter returns, so a getter that raises leaves the
        // field untouched.
        Guarded(type, [&](int id) { field = m_pTable.GetIntValue(id, 0); });
    }
    void operator()(EGameConfigType type, float& field) const {
        Guarded(type, [&](int id) { field = m_pTable.GetFloatValue(id, 0); });
    }
    void operator()(EGameConfigType type, std::string& field) const { field = Text(type); }
    void operator()(EGameConfigType type, GameConfiguration::Vibration& field) const {
        // The current pattern is passed as the default, so an empty text keeps it.
        field = GameConfiguration::ParseVibrates(Text(type), field);
    }

    // Zero, negative and unreadable values all leave the field alone; for the last, the local
    // value simply stays 0. The scale applies only to a value that is taken: 2.5 with a scale of
    // 100 stores 250.
    void IfPositive(EGameConfigType type, float& field, float scale = 1) const {
        float value = 0;
        (*this)(type, value);
        if (value > 0)
            field = value * scale;
    }

    /// "first,second"; an empty text changes nothing.
    void Pair(EGameConfigType type, int& first, int& second) const {
        const std::string text = Text(type);
        if (text.empty())
            return;
        Guarded(type, [&](int) {
            const auto pieces = StringUtil::Split(text, ',');
            if (pieces.size() < 2)
                throw std::invalid_argument("the text is not two numbers");
            // Both numbers are converted before either field is assigned, so a bad second one
            // cannot leave a half-changed pair. "3,8" gives 3 and 8, and further pieces are
            // ignored.
            std::tie(first, second) = std::pair(StringUtil::ToInt(pieces[0]), StringUtil::ToInt(pieces[1]));
        });
    }

private:
    std::string Text(EGameConfigType type) const { return m_pTable.GetStringValue(static_cast<int>(type), ""); }

    // Turns the enum value into the table's id and contains whatever the read raises, naming that
    // id in the log.
    static void Guarded(EGameConfigType type, auto read) {
        try {
            read(static_cast<int>(type));
        } catch (const std::exception& error) {
            Logger::LogErrorFormat("normal_config id {0}: {1}", static_cast<int>(type), error.what());
        }
    }

    const NormalCfgLoader& m_pTable;
};

} // namespace

GameConfiguration::GameConfiguration() : WITHDRAW_RULES(Format(kWithdrawRules, 0)) {}

// Load is what calls the source, so one set later has no effect until the next Load.
void GameConfiguration::SetChannelSource(Delegate<std::string()> source) {
    Instance().m_pChannelSource = std::move(source);
}

void GameConfiguration::Load(const NormalCfgLoader* loader) {
    GameConfiguration& self = Instance();
    // Done before the table is looked up, so the channel name is current even when there is no
    // table.
    if (self.m_pChannelSource)
        self.CHANNEL_NAME = self.m_pChannelSource();
    if (!loader)
        loader = ConfigManager::Get<NormalCfgLoader>();
    // Without a table the constants keep the values they had.
    if (!loader)
        return;
    self.ReadTable(*loader);
    // Set only after the table was read, so it tells for which channel the constants were last
    // loaded, while CHANNEL_NAME may already be newer.
    if (self.m_pChannelSource)
        self.CONFIG_CHANNEL_NAME = self.CHANNEL_NAME;
}

void GameConfiguration::ReadTable(const NormalCfgLoader& table) {
    using Id = EGameConfigType;
    const ConstantReader read(table);

    read(Id::MAP_ENGINE_UNIT_PER, MAP_ENGINE_UNIT_PER);
    // UnitToMetre divides by this number, so 0 or less is raised to 1.
    MAP_ENGINE_UNIT_PER = std::max(MAP_ENGINE_UNIT_PER, 1);
    read(Id::ENTRY_LEVEL_MAP_ID, ENTRY_MAP_ID);
    read(Id::MAP_ROLL_SPEED, MAP_SCROLL_SPEED);
    read(Id::MAP_ROLL_START_SPEED, MAP_SCROLL_START_SPEED);
    read(Id::MAP_ROLL_ACCELERATE_DIS, MAP_SCROLL_ACCELERATE_DIS);
    // Derived from the metre values just read, so these three lines must follow both those reads
    // and the unit scale. At 100 units a metre, a speed of 3 becomes 300.
    MAP_SCROLL_UNIT_SPEED = MetreToUnit(MAP_SCROLL_SPEED);
    MAP_SCROLL_START_UNIT_SPEED = MetreToUnit(MAP_SCROLL_START_SPEED);
    MAP_SCROLL_ACCELERATE_UNIT_DIS = MetreToUnit(MAP_SCROLL_ACCELERATE_DIS);
    read(Id::MAP_ROLL_ACCLERATE_VIBRATE, MAP_ROLL_ACCLERATE_VIBRATE);
    read(Id::MAP_ROLL_VIBRATE, MAP_ROLL_VIBRATE);
    read(Id::MAP_ROLL_DECCLERATE_VIBRATE, MAP_ROLL_DECCLERATE_VIBRATE);

    read(Id::HOOK_DOWN_SPEED, MACHINE_STRETCH_DEF_SPEED);
    read(Id::ROPE_LENGTH, MACHINE_STRETCH_DEF_LENGTH);
    read(Id::MACHINE_FORCE, MACHINE_FORCE_DEF_VALUE);
    read(Id::HOOK_GRAVITY_VALUE, HOOK_GRAVITY_DEF_VALUE);
    read(Id::HOOK_ROTATE_SPEED, HOOK_ROTATE_DEF_SPEED);
    read(Id::MISSLE_FLY_TIEM, MISSLE_FLY_TIME);
    // From here to the spread angle, a value that is not positive keeps the field's present
    // setting instead of replacing it.
    read.IfPositive(Id::HOOK_COLLISION_RADIUS, HOOK_COLLISION_RADIUS);
    read.IfPositive(Id::HOOK_COLLISION_EXTRA_RADIUS, HOOK_COLLISION_EXTRA_RADIUS);
    // The table gives metres and the field holds map units; MetreToUnit(1) is the number of units
    // in one metre.
    read.IfPositive(Id::HOOK_SPREAD_START_DIS, HOOK_SPREAD_START_DIS, MetreToUnit(1));
    read.IfPositive(Id::HOOK_SPREAD_ANGLE, HOOK_SPREAD_ANGLE);
    read.Pair(Id::IDLE_PITTY_AUDIO_PLAY, ROLE_IDLE_PITTY_TIME_MIN, ROLE_IDLE_PITTY_TIME_MAX);

    read(Id::REDPACKET_POPUP_TIME, REDPACKET_POPUP_TIME_CD);
    read(Id::REDPACKET_POPUP_TIME_WAIT, REDPACKET_POPUP_TIME_WAIT);
    read(Id::DOUBLE_GOLD_LEVEL, DOUBLEGOLD_STARTLEVEL);
    read(Id::DOUBLE_GOLD_POP_PROBABLITY, DOUBLEGOLD_PROBABLITY);
    read(Id::SINGLE_AD_REWARD_EXP, SINGLE_AD_REWARD_EXP);
    read(Id::HOOK_AD_ADD_SPEED_TIME, HOOK_AD_ADDSPEED_TIME);
    read(Id::LOTTERY_RANDOM_MAXVALUE, LOTTERY_RANDOM_MAXVALUE);
    read(Id::LOTTERY_RANDOM_MINVALUE, LOTTERY_RANDOM_MINVALUE);
    read(Id::GOLD_SPRITE_NAME, GOLD_SPRITE_NAME);
    read(Id::POWER_SPRITE_NAME, POWER_SPRITE_NAME);
    read(Id::REDPACKET_SPRITE_NAME, REDPACKET_SPRITE_NAME);
}

float GameConfiguration::MetreToUnit(float metres) {
    return metres * static_cast<float>(Instance().MAP_ENGINE_UNIT_PER);
}

float GameConfiguration::UnitToMetre(float units) {
    return units / static_cast<float>(Instance().MAP_ENGINE_UNIT_PER);
}

// Splits the text at commas into durations. A piece that is not a number becomes VIBRATETIME
// rather than being dropped, so the later ones keep their places: with a VIBRATETIME of 50,
// "100,x,200" gives 100, 50, 200.
GameConfiguration::Vibration GameConfiguration::ParseVibrates(std::string_view text, const Vibration& def) {
    if (text.empty())
        return def;
    Vibration pattern;
    for (const std::string_view piece : StringUtil::Split(text, ',')) {
        int64_t milliseconds = 0;
        pattern.push_back(StringUtil::TryToLong(piece, milliseconds) ? milliseconds : Instance().VIBRATETIME);
    }
    return pattern;
}

} // namespace qv
