/*
 * Keeps one saved record per known tutorial id in a nested group, found by id or walked by
 * position. Finishing sets the record's flag before the event goes out, so listeners already read
 * it as finished.
 */
#include "framework/ui/tutorial/demo_tutorials_group.h"

#include "framework/ui/tutorial/tutorial_events.h"

namespace Zentha::Demo {

DemoTutorialsGroup::DemoTutorialsGroup(int id) : DataGroup(id) {
    // Only the ids listed here get a record. A tutorial missing from the list reads as finished,
    // and finishing or resetting it does nothing.
    for (const int tutorialId : {TUTORIAL_A, TUTORIAL_B, TUTORIAL_LEVEL_1}) {
        tutorials->AddData<DemoTutorialData>(tutorialId);
    }
}

DemoTutorialData* DemoTutorialsGroup::GetTutorial(int tutorialId) const {
    return tutorials->GetData<DemoTutorialData>(tutorialId);
}

std::vector<DemoTutorialData*> DemoTutorialsGroup::GetFinishedTutorials() const {
    std::vector<DemoTutorialData*> finished;
    for (int i = 0; i < tutorials->ChildCount(); ++i) {
        auto* record = tutorials->GetDataByIndex<DemoTutorialData>(i);
        if (record->Finished()) finished.push_back(record);
    }
    return finished;
}

bool DemoTutorialsGroup::IsFinished(int tutorialId) const {
    const DemoTutorialData* record = GetTutorial(tutorialId);
    return !record || record->Finished();
}

void DemoTutorialsGroup::Finish(int tutorialId) {
    DemoTutorialData* record = GetTutorial(tutorialId);
    if (!record) return;
    record->SetFinish(true);
    // Raised on each call, even if the record was finished before.
    Common::EventDispatcher::Raise(FinishedTutorialEvent(tutorialId));
}

void DemoTutorialsGroup::Reset(int tutorialId) {
    if (DemoTutorialData* record = GetTutorial(tutorialId)) record->Reset();
}

}  // namespace Zentha::Demo
