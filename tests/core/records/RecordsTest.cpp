/*
 * Covers the reading of records from XML tables and JSON. Record types name their members in a
 * static Fields function, and the readers and the writer go through that list to match names with
 * members. XmlParser works on a text and throws on bad reals and broken markup, whereas FileUility
 * reads a packaged table by name, logs the trouble and carries on or returns false. Rows arrive
 * one at a time through the callback from Collect().
 */
#include "core/files/FileUility.h"
#include "core/log/EngineConsoleAppender.h"
#include "core/records/JsonRecords.h"
#include "core/records/XmlParser.h"
#include "support/EngineTest.h"

namespace qv {
namespace {

// The defaults differ from what a failed read gives (0 and false), so a test can tell an attribute
// that was read badly from one that was absent.
struct Row {
    int id = -1;
    float weight = -1;
    bool flag = true;
    std::string name;

    static void Fields(auto&& field) {
        field("id", &Row::id);
        field("weight", &Row::weight);
        field("flag", &Row::flag);
        field("name", &Row::name);
    }

    bool operator==(const Row&) const = default;
};

struct Save {
    int64_t masked = 0;
    std::optional<Row> best;
    std::vector<int> list;
    std::map<std::string, int> counts;

    // The order here is also the order in which the members are written, and the round trip below
    // compares the text exactly.
    static void Fields(auto&& field) {
        field("masked", &Save::masked);
        field("best", &Save::best);
        field("list", &Save::list);
        field("counts", &Save::counts);
    }
};

class Records : public EngineTest {
protected:
    // Logger's reports reach m_pLog through this appender.
    Records() { Logger::AddAppender(std::make_shared<EngineConsoleAppender>()); }

    auto Collect() {
        // Rows pile up in the fixture over several reads, so those delivered before a failure can
        // still be checked.
        return [this](Row row) { m_pRows.push_back(std::move(row)); };
    }

    std::vector<Row> m_pRows;
};

TEST_F(Records, ABadIntegerReadsZeroWhileABadRealEndsTheTable) {
    // Names are matched by case, so ID does not overwrite id, and the unknown element is skipped.
    // In the second row 1.5 is no integer and gives 0, and "1" does not count as true. The real
    // 1,5 throws before its row is delivered, so row 9 is not reached.
    const char* text = R"(<Table><Row name="a &amp; b" flag=" TRUE " weight="1e3" id=" 7 " ID="8"/><Other/>
                          <Row id="1.5" flag="1"/><Row weight="1,5"/><Row id="9"/></Table>)";
    EXPECT_THROW(XmlParser::ReadXml<Row>(text, Collect()), std::invalid_argument);
    EXPECT_EQ(m_pRows, (std::vector<Row>{{7, 1000, true, "a & b"}, {0, -1, false, ""}}));
    EXPECT_FALSE(XmlParser::ReadXml<Row>("<table><Row/></table>", Collect()));
    EXPECT_THROW(XmlParser::ReadXml<Row>("<Table><Row></Table>", Collect()), std::runtime_error);
}

TEST_F(Records, EntitiesOfADocumentTypeAreNotExpanded) {
    // Custom entities stay in the value as written, although the predefined &amp; is decoded in
    // the test above.
    const char* text = R"(<!DOCTYPE Table [<!ENTITY x SYSTEM "file:///etc/passwd"><!ENTITY y "inner">]>
                          <Table><Row name="&x;&y;"/></Table>)";
    EXPECT_TRUE(XmlParser::ReadXml<Row>(text, Collect()));
    EXPECT_EQ(m_pRows.at(0).name, "&x;&y;");
}

TEST_F(Records, APackagedTableSurvivesABadFieldButReportsAMissingOrBrokenFile) {
    WriteContent("text/xml/good", R"(<Table><Row/><Row id="2" weight="x" name="b"/></Table>)");
    WriteContent("text/xml/broken", "<Table>\n<Row");
    EXPECT_TRUE(FileUility::ReadConfig<Row>("good", Collect()));
    EXPECT_EQ(m_pRows.at(1), (Row{2, -1, true, "b"}));
    // Row and attribute are counted from 0: the second row, second attribute. The weight keeps its
    // default and the name after it is still read.
    EXPECT_TRUE(m_pLog.TakeProblem("Data row1 attribs1 Error 属性名称weight 属性值x"));

    EXPECT_FALSE(FileUility::ReadConfig<Row>("missing", Collect()));
    EXPECT_FALSE(FileUility::ReadConfig<Row>("broken", Collect()));
    EXPECT_TRUE(m_pLog.TakeProblem("line 2"));
}

TEST_F(Records, JsonGettersAreLenient) {
    const auto json = JsonUtil::Parse(
        R"({"real":-2.9,"text":"12","bad":"12a","flag":true,"wide":4294967301,"huge":1e300,"null":null})");
    // Reals are cut towards zero, and text that is no number gives 0 rather than the default 9. A
    // boolean or a missing key gives the default. 4294967301 is 2^32 + 5 and wraps to 5, while
    // 1e300 stops at INT_MAX.
    const std::pair<const char*, int> cases[] = {{"real", -2}, {"text", 12},      {"bad", 0},    {"flag", 9},
                                                 {"wide", 5},  {"huge", INT_MAX}, {"missing", 9}};
    for (const auto& [key, value] : cases)
        EXPECT_EQ(JsonUtil::GetInt(*json, key, 9), value) << key;
    EXPECT_EQ(JsonUtil::GetString(*json, "real", ""), "-2.9");
    EXPECT_EQ(JsonUtil::GetObject(*json, "null"), nullptr);
    // A null is not treated like a missing key: it throws.
    EXPECT_THROW(JsonUtil::GetInt(*json, "null", 0), std::invalid_argument);
    EXPECT_THROW(JsonUtil::GetInt(*JsonUtil::Parse("[]"), "a", 0), std::invalid_argument);
    // The text is well formed, so it is the depth of nesting that gets refused.
    EXPECT_THROW(JsonUtil::Parse(std::string(5000, '[') + std::string(5000, ']')), std::invalid_argument);
}

TEST_F(Records, JsonRecordsRoundTripAndRefuseWrongKindsWithoutQuotingThem) {
    // The first number is above 2^53, so it would lose digits if it passed through a double.
    const std::string text =
        R"({"masked":6510615555426900571,"best":{"id":1,"weight":0.5,"flag":false,"name":"金\"x"},)"
        R"("list":[1,2],"counts":{"1001":3}})";
    EXPECT_EQ(JsonRecords::Write(JsonRecords::Parse<Save>(text)), text);
    // Absent members keep their defaults and unknown keys are ignored.
    EXPECT_EQ(JsonRecords::Write(JsonRecords::Parse<Save>(R"({"best":null,"other":1})")),
              R"({"masked":0,"best":null,"list":[],"counts":{}})");

    for (const char* bad : {R"({"masked":"secret"})", R"({"list":{"secret":1}})", R"({"secret)", "[]", ""}) {
        try {
            JsonRecords::Parse<Save>(bad);
            ADD_FAILURE() << "accepted: " << bad;
        } catch (const std::invalid_argument& error) {
            // The message may end up in a log, so it must not repeat any content of the record.
            EXPECT_EQ(std::string(error.what()).find("secret"), std::string::npos);
        }
    }
}

} // namespace
} // namespace qv
