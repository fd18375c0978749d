#pragma once

#include "core/records/JsonUtil.h"
#include "desktop/standins/FileAnalytics.h"
#include "engine/base/Files.h"
#include "engine/system/Application.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace qv {

using Lines = std::vector<std::string>;

/// Follows the file that the analytics stand-ins write. Each call gives what has been added since the last.
class AnalyticsReader {
public:
    /// Each record as "sdk call name properties".
    Lines TakeRecords() {
        Lines lines;
        for (const Json& record : Take())
            lines.push_back(Describe(record));
        return lines;
    }

    /// Each event as "sdk name".
    Lines TakeEventNames() {
        Lines names;
        for (const Json& record : Take()) {
            if (record.at("call") == "event")
                names.push_back(TextOf(record, "sdk") + " " + TextOf(record, "name"));
        }
        return names;
    }

    /// As `TakeRecords`, without the properties that every event carries and the record that they cause.
    Lines TakeOwnRecords() {
        Lines lines;
        for (Json& record : Take()) {
            Json& properties = record.at("properties");
            for (int i = properties.contains("distinct_id") ? kSuperProperties : 0; i > 0; --i)
                properties.erase(properties.begin());
            if (!properties.contains("#distinct_id"))
                lines.push_back(Describe(record));
        }
        return lines;
    }

private:
    static constexpr int kSuperProperties = 28;

    static std::string TextOf(const Json& record, const char* key) { return record.at(key).get<std::string>(); }
    static std::string Describe(const Json& record) {
        return fmt::format("{} {} {} {}", TextOf(record, "sdk"), TextOf(record, "call"), TextOf(record, "name"),
                           record.at("properties").dump());
    }

    std::vector<Json> Take() {
        const std::string file = ReadFile(Application::DataFolder() / AnalyticsFile::kName).value();
        std::istringstream added(file.substr(std::exchange(m_nRead, file.size())));
        std::vector<Json> records;
        for (std::string line; std::getline(added, line);)
            records.push_back(Json::parse(line));
        return records;
    }

    size_t m_nRead = 0;
};

} // namespace qv
