#pragma once

#include <memory>
#include <vector>

#include "framework/data/items/list_data.h"
#include "framework/data/items/value_data.h"
#include "framework/data/tree/data_group.h"

namespace Zentha::Demo {

/// What is saved of one tutorial.
class DemoTutorialData : public Pattern::Data::DataGroup {
public:
    using DataGroup::DataGroup;

    bool Finished() const { return finished->Value(); }
    void SetFinish(bool value) { finished->SetValue(value); }

    bool IsStepFinished(int stepId) const { return finishedSteps->Contain(stepId); }
    void FinishStep(int stepId) {
        if (!IsStepFinished(stepId)) finishedSteps->Add(stepId);
    }

private:
    using Flag = Pattern::Data::BoolData;
    using Steps = Pattern::Data::ListData<int>;

    std::shared_ptr<Flag> finished = AddData<Flag>(0);
    std::shared_ptr<Steps> finishedSteps = AddData<Steps>(1);
};

/// The saved records of all tutorials. An id without a record counts as finished and is left alone.
class DemoTutorialsGroup : public Pattern::Data::DataGroup {
public:
    static constexpr int TUTORIAL_A = 0;
    static constexpr int TUTORIAL_B = 1;
    static constexpr int TUTORIAL_LEVEL_1 = 2;

    explicit DemoTutorialsGroup(int id);

    /// Null for an id without a record.
    DemoTutorialData* GetTutorial(int tutorialId) const;
    std::vector<DemoTutorialData*> GetFinishedTutorials() const;
    bool IsFinished(int tutorialId) const;

    /// Also raises `FinishedTutorialEvent`.
    void Finish(int tutorialId);

    using DataGroup::Reset;
    void Reset(int tutorialId);

private:
    std::shared_ptr<DataGroup> tutorials = AddData<DataGroup>(0);
};

}  // namespace Zentha::Demo
