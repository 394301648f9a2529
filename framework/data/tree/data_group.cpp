/*
 * Passes loading, reloading, staging and app events down a tree of nodes, where each child's key
 * is built on the group's own. Staging hands the values to the saver, and the saver's Save then
 * stores them; this happens at once, or over several frames in a routine that stages the leaves
 * one by one. Clean-up gathers the children's positions in the saver, removes those pairs and then
 * forgets the positions.
 */
#include "framework/data/tree/data_group.h"

#include <algorithm>
#include <cstddef>

#include "engine/base/guarded.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "framework/core/waits/coroutine_util.h"
#include "framework/data/savers/data_saver.h"

namespace Zentha::Pattern::Data {
namespace {

// A group without children counts as a leaf too, so its own change flag is still taken.
void CollectLeaves(FunData& node, std::vector<Ref<FunData>>& leaves) {
    if (node.Children().empty()) leaves.emplace_back(node);
    for (const auto& child : node.Children()) CollectLeaves(*child, leaves);
}

}  // namespace

// By position and with a share in the child, because a child's callback may change the group.
template <class Call>
void DataGroup::ForEachChild(Call call) {
    // The size is read anew at each step, so a child added by a callback is visited too.
    for (std::size_t i = 0; i < children.size(); ++i) {
        const std::shared_ptr<FunData> child = children[i];
        std::invoke(call, *child);
    }
}

void DataGroup::RemoveData(int childId) {
    const auto found = std::ranges::find(children, childId, &FunData::Id);
    if (found == children.end()) return;
    children.erase(found);
    // A removed child can no longer report a change, so the group holds this one until its next
    // Stage.
    changed = true;
}

void DataGroup::Load(std::string_view baseKey, std::string_view saverId) {
    FunData::Load(baseKey, saverId);
    ForEachChild([&](FunData& child) { child.Load(Key(), saverId); });
}

void DataGroup::PostLoad() { ForEachChild(&FunData::PostLoad); }

void DataGroup::ClearIndex() { ForEachChild(&FunData::ClearIndex); }

void DataGroup::OnApplicationPaused(bool paused) {
    ForEachChild([paused](FunData& child) { child.OnApplicationPaused(paused); });
}

void DataGroup::OnApplicationQuit() { ForEachChild(&FunData::OnApplicationQuit); }

void DataGroup::Reload(bool clearIndex) {
    FunData::Reload(clearIndex);
    ForEachChild([clearIndex](FunData& child) { child.Reload(clearIndex); });
}

void DataGroup::Reset() { ForEachChild(&FunData::Reset); }

bool DataGroup::Stage() {
    bool wrote = std::exchange(changed, false);
    // The |= stages each child whatever came before; a || would skip the rest after the first
    // change.
    ForEachChild([&wrote](FunData& child) { wrote |= child.Stage(); });
    return wrote;
}

bool DataGroup::Cleanable() const { return std::ranges::any_of(children, &FunData::Cleanable); }

void DataGroup::Save(bool /*force*/) {
    Stage();
    RequireSaver().Save();
}

void DataGroup::StageAsync(std::function<void()> onCompleted) {
    if (isStaging) return;
    std::vector<Ref<FunData>> leaves;
    // The leaves are listed up front, so a node added during the pass waits for another one, and
    // one destroyed meanwhile is skipped.
    CollectLeaves(*this, leaves);
    Common::CoroutineUtil::StartCoroutine(
        StageLeaves(this, std::move(leaves), std::move(onCompleted)));
}

void DataGroup::SaveAsync(std::function<void()> onCompleted) {
    // The saver is looked up before the pass begins, so a missing one throws to the caller here
    // and not inside the routine.
    StageAsync([&saver = RequireSaver(), onCompleted = std::move(onCompleted)] {
        saver.Save();
        if (onCompleted) onCompleted();
    });
}

Routine DataGroup::StageLeaves(Ref<DataGroup> group, std::vector<Ref<FunData>> leaves,
                               std::function<void()> onCompleted) {
    // Each step is guarded, as a failure that ended the routine would block all later passes.
    group->isStaging = true;
    for (const Ref<FunData>& leaf : leaves) {
        if (leaf) Guarded(nullptr, [&leaf] { leaf->Stage(); });
        co_await NextFrame();
    }
    // The pass still counts as running here, so another one that the callback asks for is ignored.
    if (onCompleted) Guarded(nullptr, onCompleted);
    // The group may have been destroyed during the frames in between.
    if (group) group->isStaging = false;
}

void DataGroup::CleanData() {
    // The positions are gathered before the removal, since removing pairs can move others; for the
    // same reason the children must then drop the positions they remember.
    std::vector<int> indexes = GetCleanableIndexes();
    if (indexes.empty()) return;
    RequireSaver().RemoveKeys(indexes);
    ClearIndex();
}

std::string DataGroup::GetJsonData() const { return RequireSaver().GetCurrentData(); }

std::string DataGroup::GetSavedData() const { return RequireSaver().GetSavedData(); }

void DataGroup::Attach(std::shared_ptr<FunData> child) {
    if (!child) throw Error("Cannot add an empty node to a data group");
    // The first child with an id keeps it, as two would share one key in the saver.
    if (FindChild(child->Id())) {
        Log::Error(Format("ID {0} is aldready exited!", child->Id()));
    } else {
        children.push_back(std::move(child));
    }
}

FunData* DataGroup::FindChild(int childId) const {
    const auto found = std::ranges::find(children, childId, &FunData::Id);
    return found == children.end() ? nullptr : found->get();
}

int DataGroup::RandomPosition() const { return Random::Game().Int(0, ChildCount()); }

std::vector<int> DataGroup::GetCleanableIndexes() const {
    std::vector<int> indexes;
    for (const auto& child : children) {
        if (child->Index() < 0 || !child->Cleanable()) continue;
        // Another group's clean-up may have moved the pair since the child last saw it.
        const int position = RequireSaver().IndexOf(child->Key(), child->Index());
        if (position >= 0) indexes.push_back(position);
    }
    return indexes;
}

}  // namespace Zentha::Pattern::Data
