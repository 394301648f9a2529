/*
 * Takes the main groups, each listed under the saver that stores it, through loading, reloading
 * and saving. Saving first stages the groups and then has each saver store its data once. A pause
 * asks for a save that may be skipped as too soon, while quitting forces one. An import replaces
 * the savers' data and then has the groups look up their places again.
 */
#include "framework/data/tree/data_manager.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/clock.h"
#include "engine/storage/resources.h"
#include "framework/data/savers/data_saver_container.h"

namespace Zentha::Pattern::Data {

template <class Call>
void DataManager::ForEachGroup(Call call) {
    for (const SaverGroups& entry : *mainGroups) {
        for (const auto& group : entry.groups) std::invoke(call, *group);
    }
}

void DataManager::Init() {
    for (const auto& [saver, groups] : *mainGroups) {
        // The empty base key makes the groups roots, so their keys are their bare ids.
        for (const auto& group : groups) group->Load({}, saver->IdString());
    }
    // A second pass, so that a group can read the other main groups in its PostLoad.
    ForEachGroup(&DataGroup::PostLoad);
}

void DataManager::Reload(bool clearCache) {
    ForEachGroup([clearCache](DataGroup& group) { group.Reload(clearCache); });
}

void DataManager::Save(bool force) {
    // A save that wrote at 50 s holds back unforced ones up to and including 60 s. As the time
    // starts at 0, the same goes for the first 10 s.
    if (!force && Clock::Now() - lastTimeSave <= MIN_TIME_BETWEEN_SAVES) return;

    bool wrote = false;
    ForEachGroup([&wrote](DataGroup& group) { wrote |= group.Stage(); });

    // One saver that cannot write must not cost the others their data.
    std::exception_ptr failure;
    for (const SaverGroups& entry : *mainGroups) {
        // Asked before Save, to count pairs staged earlier, as by StageAsync, that the groups did
        // not report just now.
        wrote |= entry.saver->IsChanged();
        try {
            entry.saver->Save();
        } catch (const Error&) {
            failure = std::current_exception();
        }
    }
    // Thrown before the time is noted, so a failed save does not hold back the next unforced one.
    // Of several failures the last is thrown.
    if (failure) std::rethrow_exception(failure);
    if (wrote) lastTimeSave = Clock::Now();
}

void DataManager::Import(std::string_view jsonData) {
    DataSaverContainer::ImportData(jsonData);
    // Positions remembered from the old data must be dropped, as they may now belong to other
    // pairs.
    Reload(true);
}

std::string DataManager::LoadFile(std::string_view path, const AntiCheat::IEncryption* encryption) {
    if (!Resources::Exists(path)) {
        Log::Error(Format("File {0} not found", path));
        return {};
    }
    const std::string text = Resources::ReadText(path);
    return encryption ? encryption->Decrypt(text) : text;
}

void DataManager::OnAppPause(bool paused) {
    ForEachGroup([paused](DataGroup& group) { group.OnApplicationPaused(paused); });
    if (paused) Save(false);
}

void DataManager::OnAppQuit() {
    ForEachGroup(&DataGroup::OnApplicationQuit);
    Save(true);
}

void DataManager::Register(std::shared_ptr<DataGroup> group, DataSaver& saver) {
    if (!group) throw Error("Cannot add an empty main data group");
    // Groups with the same saver share one entry, so that Save stores it once.
    auto entry = std::ranges::find(*mainGroups, &saver, &SaverGroups::saver);
    if (entry == mainGroups->end()) entry = mainGroups->insert(entry, SaverGroups{&saver});
    for (const auto& other : entry->groups) {
        if (other->Id() != group->Id()) continue;
        Log::Error(Format("Main Data Group with id {0} is already existed", group->Id()));
    }
    entry->groups.push_back(std::move(group));
}

}  // namespace Zentha::Pattern::Data
