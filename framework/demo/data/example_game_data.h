#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/data/tree/data_manager.h"
#include "framework/demo/data/demo_groups.h"
#include "framework/ui/tutorial/demo_tutorials_group.h"

namespace Zentha::Demo {

/// A sample data manager: three main groups under the saver "example". It goes with its scene, and
/// saves when it does.
class ExampleGameData : public Data::DataManager {
public:
    /// The first that was created. A later one destroys its object.
    static Ref<ExampleGameData> Instance() { return instance; }

    /// Null until `Init`.
    std::shared_ptr<DemoGroup1> dataGroup1;
    std::shared_ptr<DemoGroup3> dataGroup3;
    std::shared_ptr<DemoTutorialsGroup> demoTutorialsGroup;

    /// Builds the tree and loads it, the first time only.
    void Init() override;

    void RandomizeData();

    /// Logs the items of `dataGroup1`.
    void Log() const;

    /// Logs the saver's text, as stored and as it stands in memory.
    void LogAll() const;

    /// A resource's text, unscrambled with the default key if `encrypt` is set.
    static std::string LoadFile(std::string_view path, bool encrypt);

private:
    void OnCreate() override;
    void OnDestroy() override { Save(true); }

    void RequireInit() const;

    static inline Ref<ExampleGameData> instance;

    Data::DataSaver* dataSaver = nullptr;
};

}  // namespace Zentha::Demo
