/*
 * Reads small JSON texts into nested structs and checks both the values and the wording of errors.
 * The reader finds out how to fill a type through its ReadConfig overload, and learns the names of
 * an enum through NamesOf. ReadLevel starts the chain: Level's overload asks for lists, maps and
 * records, which lead on to Wave's overload and to the enum names.
 */
#include "engine/base/config_reader.h"

#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/error.h"

namespace {

enum class Side { Left, Right };

constexpr auto NamesOf(Side) {
    return std::to_array<EnumName<Side>>({{Side::Left, "Left"}, {Side::Right, "Right"}});
}

struct Wave {
    int count = 0;
    // Stays at 2 when the text leaves the field out.
    float delay = 2;
};

void ReadConfig(ConfigReader& in, Wave& wave) {
    in.Required("count", wave.count, 1, 50);
    in.Optional("delay", wave.delay, 0.1f, 9);
    // Adds a rule that a range can't express: 13 lies within 1 to 50 and is still refused.
    in.Check(wave.count != 13, "count", "a luckier number");
}

struct Level {
    std::vector<Wave> waves;
    std::map<Side, Vec3> gates;
    std::map<int, std::vector<int>> prizes;
    std::optional<Wave> boss;
    Color sky;
};

void ReadConfig(ConfigReader& in, Level& level) {
    in.Optional("waves", level.waves);
    in.Optional("gates", level.gates);
    // The bounds apply to the numbers in the lists and not to the keys, so key 20 is accepted
    // while a prize of 11 is refused.
    in.Optional("prizes", level.prizes, 0, 10);
    in.Optional("boss", level.boss);
    in.Optional("sky", level.sky);
}

// The file name serves as the prefix of error messages; the text itself comes from memory. Flaws
// in the text are thrown as Error.
Level ReadLevel(std::string_view text) {
    Level level;
    ConfigReader::Parse(text, "level.json", level);
    return level;
}

TEST(ConfigReader, ReadsNestedValuesAndKeepsDefaults) {
    // The text also holds a comment and a lower-case "right", both of which must be accepted. The
    // values 50, 0.1, 0 and 10 sit exactly on their bounds, which are inclusive.
    const Level level = ReadLevel(R"({ // The first level.
        "waves": [{"count": 3}, {"count": 50, "delay": 0.1}], "gates": {"right": [1, 2, 3.5]},
        "prizes": {"20": [0, 10]}, "boss": {"count": 1}, "sky": "#0000FF"})");
    ASSERT_EQ(level.waves.size(), 2u);
    EXPECT_EQ(level.waves[0].delay, 2);
    EXPECT_EQ(level.waves[1].delay, 0.1f);
    EXPECT_EQ(level.gates.at(Side::Right), Vec3(1, 2, 3.5f));
    EXPECT_EQ(level.prizes.at(20), (std::vector{0, 10}));
    EXPECT_EQ(level.boss.value().count, 1);
    EXPECT_EQ(level.sky, Colors::Blue);
}

TEST(ConfigReader, NamesTheFileTheFieldAndWhatWasExpected) {
    // Nesting this deep must end in an ordinary error and not exhaust the stack.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    struct Case {
        std::string_view text, message;
    };
    // Messages begin with the path to the value, such as waves[1].count. A key that names no Side
    // is reported at the map itself, as there is no entry to point to. The misspelt "dealy" must
    // be an error, because otherwise the default delay would quietly be used.
    for (auto [text, message] : std::initializer_list<Case>{
             {R"({"waves": [{"count": 1}, {"count": 1.5}]})",
              "waves[1].count: expected a whole number from 1 to 50, found 1.5"},
             {R"({"waves": [{}]})",
              "waves[0].count: expected a whole number from 1 to 50, found nothing"},
             {R"({"boss": {"count": 13}})", "boss.count: expected a luckier number, found 13"},
             {R"({"boss": {"count": 1, "dealy": 1}})",
              "boss.dealy: unknown field, expected one of count, delay"},
             {R"({"prizes": {"1": [11]}})",
              "prizes.1[0]: expected a whole number from 0 to 10, found 11"},
             {R"({"gates": {"Up": [0, 0, 0]}})",
              "gates: expected one of Left, Right, found \"Up\""},
             {R"({"gates": {"Left": [0, 0]}})",
              "gates.Left: expected a list of 3, found a list of 2"},
             {R"({"waves": {}})", "waves: expected a list, found a record"},
             {R"({"sky": "#000", "sky": "#FFF"})", "sky: written twice"},
             {deep, "nested too deeply"},
             {"[]", "expected a record, found a list of 0"},
             {"{\n\"sky\" 1}", "parse error at line 2"}}) {
        // Compares just the beginning, so the parser's own details may follow.
        EXPECT_THAT([text] { ReadLevel(text); }, testing::ThrowsMessage<Error>(testing::StartsWith(
                                                     "level.json: " + std::string(message))));
    }
}

}  // namespace
