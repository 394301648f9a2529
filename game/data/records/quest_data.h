/*
 * Holds quests as plain values, daily ones apart from achievements; nothing here derives `state`
 * from `progress` and `target`.
 */
#pragma once

#include <string>
#include <vector>

/// One daily quest or achievement.
struct QuestMember {
    enum class State { InProgress, Ready, Collected };

    int ID = 0;
    State state = State::InProgress;
    std::string title;
    std::string content;
    int progress = 0;
    int target = 0;
};

struct QuestData {
    std::vector<QuestMember> dailyQuests;
    std::vector<QuestMember> achieves;
};
