/*
 * Brings the game to a known scene and turns its analytics file into short strings that tests can
 * compare. Saved progress has to be written before the launch, as LaunchAtLevel does.
 */
#include "tests/game_support/game_test.h"

#include "engine/base/json.h"
#include "engine/base/text.h"
#include "engine/scene/scenes.h"
#include "engine/services/local_analytics.h"
#include "engine/storage/data_files.h"
#include "game/data/identifiers.h"
#include "game/scenes/game.h"

void GameTest::Launch() {
    InstallGame();
    ASSERT_TRUE(host->RunUntil(
        [] { return Scenes::CurrentIndex() > static_cast<int>(SceneID::SPLASH_SCENE); }));
}

void GameTest::LaunchAtLevel(int level) {
    Playtest::SaveProgress(level);
    Launch();
    WaitForScene(SceneID::LOBBY_SCENE);
}

void GameTest::WaitForScene(SceneID scene) {
    finger.WaitUntil(NameOf(scene), [scene] {
        return Scenes::CurrentIndex() == static_cast<int>(scene) && !Scenes::IsLoading();
    });
    // One more frame lets the new scene run before the test looks at it.
    host->Step();
}

std::vector<std::string> GameTest::AnalyticsRecords() {
    std::vector<std::string> records;
    if (!DataFiles::Exists(LocalAnalytics::FileName)) return records;
    const std::string file = DataFiles::Read(LocalAnalytics::FileName);
    for (const std::string& line : Split(file, "\n", EmptyPieces::Drop)) {
        const Json record = ParseJson(line);
        if (record.contains("property")) {
            records.push_back(record.value("property", "") + ":" + record.value("value", ""));
        } else if (record.contains("event")) {
            // The reference stays valid because nothing is added to the records while the
            // parameters are appended.
            std::string& text = records.emplace_back(record.value("event", ""));
            const Json parameters = record.value("parameters", Json::object());
            for (const auto& [name, value] : parameters.items()) {
                text += " " + name + "=" + value.get<std::string>();
            }
        }
    }
    return records;
}
