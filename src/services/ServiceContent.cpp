/*
 * Builds the server's content and raises on the first thing that does not fit. Load takes
 * payments.jsonc first, then the configuration files, then the reward tables, and gathers them in
 * one ServiceContent. Rewards from payments.jsonc and from the tables go through AddReward into
 * the same map, so an id must be unique across all of them. The readers' own errors do not say
 * which file was at fault; ReadFile, which runs them, adds its name.
 */
#include "services/ServiceContent.h"

#include "services/Wire.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <fstream>
#include <sstream>

namespace qv {
namespace {

namespace fs = std::filesystem;
using wire::Json;

/// A table of the game whose rows the server pays for.
struct RewardTable {
    const char* name = nullptr;
    const char* idColumn = nullptr;
    const char* amountColumn = nullptr;
    // The Payment member that receives the row's amount; the other one stays 0.
    int64_t Payment::*paidAs = nullptr;
    /// Where set, only the rows that name the red packet in this column are paid by the server.
    const char* itemColumn = nullptr;
};

constexpr int kRedPacketItem = 1001;
constexpr RewardTable kRewardTables[] = {
    {"level_config", "level_serverid", "level_exp", &Payment::tickets},
    {"mainlevel_config", "mainlevel_serverid", "mainlevel_rewardnumber", &Payment::points},
    {"superminer_config", "superminer_severid", "superminer_rewardnumber", &Payment::points, "superminer_rewardtype"},
};

/// Hands the file's text to `read`, and puts its name on any error.
void ReadFile(const fs::path& file, const std::function<void(const std::string&)>& read) {
    // `read` runs inside the try, so what it raises while parsing gets the file's name too. Calls
    // may nest: when a configuration file names a missing table, the message gives the
    // configuration file, then the table, then "cannot be read".
    try {
        const std::ifstream stream(file, std::ios::binary);
        if (!stream)
            throw std::runtime_error("cannot be read");
        read((std::ostringstream() << stream.rdbuf()).str());
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

Json ParseWithComments(const std::string& text) {
    return Json::parse(text, nullptr, true, true);
}

fs::path TableFile(const fs::path& folder, const std::string& name) {
    return folder / "tables" / (name + ".xml");
}

std::string ConfigValue(const fs::path& folder, const std::string& text) {
    Json value = ParseWithComments(text);
    // "h5" holds a table's name without its extension, and the table's whole XML text takes its
    // place. Dumping the parsed value also drops the file's comments.
    if (value.contains("h5"))
        ReadFile(TableFile(folder, value["h5"].get<std::string>()), [&](const std::string& xml) { value["h5"] = xml; });
    return value.dump();
}

void AddReward(ServiceContent& content, int64_t id, Payment payment) {
    if (!content.rewards.emplace(id, payment).second)
        throw std::runtime_error(fmt::format("the server reward id {} is used twice", id));
}

void ReadPayments(ServiceContent& content, const Json& payments) {
    for (const Json& reward : payments.at("rewards"))
        AddReward(content, reward.at("id"), {.points = wire::ToPoints(reward.at("yuan"))});
    content.reviewSeconds = payments.at("review_hours").get<int64_t>() * 3600;

    for (const Json& row : payments.at("videos")) {
        const VideoTier tier{wire::ToPoints(row.at("from")), wire::ToPoints(row.at("least")),
                             wire::ToPoints(row.at("most"))};
        // Compared in points, after rounding. The first row must start at 0 and each later one
        // strictly above the one before, so starts of 0, 500 and 500 points fail at the third row.
        const bool inOrder =
            content.videoTiers.empty() ? tier.fromPoints == 0 : tier.fromPoints > content.videoTiers.back().fromPoints;
        if (!inOrder || tier.leastPoints > tier.mostPoints)
            throw std::runtime_error("the videos' rows must rise from 0, each with least <= most");
        content.videoTiers.push_back(tier);
    }
}

void ReadRewardTable(ServiceContent& content, const RewardTable& table, const std::string& xml) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_string(xml.c_str()); !result)
        throw std::runtime_error(result.description());
    for (const pugi::xml_node row : document.child("Table").children("Row")) {
        // A row without the id column reads as 0 and is skipped, as is one whose item column holds
        // another item.
        const int64_t id = row.attribute(table.idColumn).as_llong();
        if (id == 0 || (table.itemColumn && row.attribute(table.itemColumn).as_int() != kRedPacketItem))
            continue;
        Payment payment;
        payment.*table.paidAs = row.attribute(table.amountColumn).as_int();
        AddReward(content, id, payment);
    }
}

} // namespace

ServiceContent ServiceContent::Load(const fs::path& contentFolder) {
    const fs::path folder = contentFolder / "services";
    ServiceContent content;
    ReadFile(folder / "payments.jsonc",
             [&](const std::string& text) { ReadPayments(content, ParseWithComments(text)); });
    for (const fs::path& file : fs::directory_iterator(folder / "config"))
        ReadFile(file,
                 [&](const std::string& text) { content.config[file.stem().string()] = ConfigValue(folder, text); });
    for (const RewardTable& table : kRewardTables) {
        // An absent reward table adds nothing and is no error, whereas a table named by "h5" must
        // exist.
        if (const fs::path file = TableFile(folder, table.name); fs::exists(file))
            ReadFile(file, [&](const std::string& xml) { ReadRewardTable(content, table, xml); });
    }
    return content;
}

} // namespace qv
