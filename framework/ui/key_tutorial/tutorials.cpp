/*
 * Keeps tutorials by key and builds each from calls that set one part of a step. The setters go
 * through Register, which gives nothing for a complete key, so its steps are not built. Lookups do
 * not register a key.
 */
#include "framework/ui/key_tutorial/tutorials.h"

#include <map>
#include <utility>

#include "engine/base/error.h"
#include "engine/scene/engine_local.h"
#include "engine/storage/preferences.h"

namespace Tutorials {
namespace {

struct KeyRegistry {
    std::map<std::string, TutorialKey> keys;
    // Holds false answers too, so an entry means that the preference has been read.
    std::map<std::string, bool> complete;
};

/// Null for a complete key.
TutorialKey* Register(const std::string& key) {
    if (IsTutorialComplete(key)) return nullptr;
    // An existing tutorial is kept, so later calls add to its steps. Entries of a map do not move,
    // so the pointer stays good when other keys are added.
    return &EngineLocal<KeyRegistry>().keys.try_emplace(key, key).first->second;
}

}  // namespace

bool IsTutorialComplete(const std::string& key) {
    const auto [entry, isNew] = EngineLocal<KeyRegistry>().complete.try_emplace(key);
    // Read on the first request only: a preference written later does not change the stored
    // answer.
    if (isNew) entry->second = Preferences::GetNumber(key) == 1;
    return entry->second;
}

void NewKey(const std::string& key, int step, Vec2 position, std::function<void()> buttonEvent,
            std::string description) {
    // For a new key and step 2, this call creates steps 0 to 2 and the next two fill in the same
    // step.
    NewKey(key, step, position);
    NewKey(key, step, std::move(buttonEvent));
    NewKey(key, step, std::move(description));
}

void NewKey(const std::string& key, int step, Vec2 position) {
    if (TutorialKey* tutorial = Register(key)) tutorial->NewStepPositon(step, position);
}

void NewKey(const std::string& key, int step, std::function<void()> buttonEvent) {
    if (TutorialKey* tutorial = Register(key))
        tutorial->NewStepAction(step, std::move(buttonEvent));
}

void NewKey(const std::string& key, int step, std::string description) {
    if (TutorialKey* tutorial = Register(key)) {
        tutorial->NewStepDescript(step, std::move(description));
    }
}

TutorialKey* FindTutorialKey(const std::string& key) {
    auto& keys = EngineLocal<KeyRegistry>().keys;
    const auto found = keys.find(key);
    return found == keys.end() ? nullptr : &found->second;
}

TutorialKey& GetTutorialKey(const std::string& key) {
    if (TutorialKey* tutorial = FindTutorialKey(key)) return *tutorial;
    throw Error("No tutorial is registered under the key \"{}\"", key);
}

}  // namespace Tutorials
