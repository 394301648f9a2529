/*
 * Builds a tree of three main groups over one saver, and randomises or logs its contents.
 * `OnCreate` settles which instance is kept, and `Init` then finds or makes the saver, adds the
 * groups and hands over to the base manager. `dataSaver` doubles as the mark that this has begun:
 * the methods that need the tree check it first and throw while it is null.
 */
#include "framework/demo/data/example_game_data.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "framework/data/savers/data_saver_container.h"

namespace Zentha::Demo {
namespace {

constexpr std::string_view saverId = "example";

void LogValue(std::string_view name, const auto& value) {
    Log::Info(Format("{0}: {1}", name, value));
}

}  // namespace

void ExampleGameData::Init() {
    // A second call ends here, so the groups are not added twice.
    if (dataSaver) return;
    // A saver outlives scenes, so an earlier scene's manager may have made it already.
    dataSaver = Data::DataSaverContainer::GetSaver(saverId);
    if (!dataSaver) dataSaver = Data::DataSaverContainer::CreateSaver(saverId);

    // These ids begin the saved keys: the tab index, item 4 of `DemoGroup3`, is kept under "1.4".
    dataGroup1 = AddMainDataGroup(std::make_shared<DemoGroup1>(0), dataSaver);
    dataGroup3 = AddMainDataGroup(std::make_shared<DemoGroup3>(1), dataSaver);
    demoTutorialsGroup = AddMainDataGroup(std::make_shared<DemoTutorialsGroup>(2), dataSaver);
    DataManager::Init();
}

void ExampleGameData::RandomizeData() {
    RequireInit();
    // Twelve items change: the group's own six here, then the six of its `subGroup`. `Log` shows
    // only the first six.
    dataGroup1->RandomizeItems();
    dataGroup1->RandomizeData();
}

void ExampleGameData::Log() const {
    RequireInit();
    const DemoGroup1& group = *dataGroup1;
    const std::optional<Moment>& date = group.dateTimeData->Value();
    LogValue("intergerdata", group.intergerdata->Value());
    LogValue("floatData", group.floatData->Value());
    LogValue("longData", group.longData->Value());
    LogValue("stringData", group.stringData->Value());
    LogValue("boolData", group.boolData->Value());
    // An item without a date is logged as empty text.
    LogValue("dateTimeData", date ? date->ToText() : "");
    LogValue("timeCouterData", group.timeCouterData->GetRemainSeconds());
    LogValue("timerTask", group.timerTask->RemainSeconds());
}

void ExampleGameData::LogAll() const {
    RequireInit();
    LogValue("Current Saved Data", dataSaver->GetSavedData());
    LogValue("Current Running Data (not saved yet)", dataSaver->GetCurrentData());
}

std::string ExampleGameData::LoadFile(std::string_view path, bool encrypt) {
    if (!encrypt) return DataManager::LoadFile(path);
    const AntiCheat::Encryption scrambler;
    return DataManager::LoadFile(path, &scrambler);
}

void ExampleGameData::OnCreate() {
    if (instance) return Object().Destroy();
    instance = this;
}

void ExampleGameData::RequireInit() const {
    if (!dataSaver) throw Error("{} is used before its Init", Describe());
}

}  // namespace Zentha::Demo
