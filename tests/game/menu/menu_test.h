#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/label.h"
#include "game/data/game_data.h"
#include "tests/game_support/game_test.h"

/// The game, with short ways to set up a save and to read the menu.
class MenuTest : public GameTest {
protected:
    static UserData& Player() { return GameData::Current().userData; }

    /// The one such component of the scene.
    template <class T>
    static T& The() {
        return *Ref(SceneObject::FindAnywhere<T>(Search::Everything));
    }

    template <class T>
    static T& On(std::string_view objectName) {
        return Ref(SceneObject::FindNamed(objectName))->Get<T>();
    }

    /// The analytics records that begin with that text.
    static std::vector<std::string> Records(std::string_view start) {
        std::vector<std::string> records = AnalyticsRecords();
        std::erase_if(records, [=](const std::string& text) { return !text.starts_with(start); });
        return records;
    }

    /// Taps each control in turn, waiting for pages to slide and dialogs to open.
    void Press(std::initializer_list<std::string_view> controls) {
        for (const std::string_view control : controls) finger.TapWhenReady(control, 5);
    }
};
