/*
 * Keeps a countdown as a start and a duration and works out what is left on demand, so nothing is
 * decremented. Start stores both and schedules a single wait that calls the listener; Stop drops
 * only that wait. After a load, or a reload that changed the countdown, the wait is scheduled anew
 * from the stored values if time is left.
 */
#include "framework/data/timers/time_counter_data.h"

#include <optional>

#include "engine/scene/local_time.h"
#include "framework/core/time/time_helper.h"
#include "framework/core/waits/wait_util.h"

namespace Zentha::Pattern::Data {

namespace TimeHelper = Common::TimeHelper;
namespace WaitUtil = Common::WaitUtil;

TimeCounterData::TimeCounterData(int id) : DataGroup(id) { TimeHelper::CheckServerTime(); }

bool TimeCounterData::IsRunning() { return GetRemainSeconds() > 0; }

double TimeCounterData::GetRemainSeconds() {
    if (localStart->IsNullOrEmpty()) return 0;
    TimeLength elapsed = LocalNow() - *localStart->Value();
    if (const std::optional<Moment> serverTime = TimeHelper::GetServerTime()) {
        // The first server reading after a start without one is dated back by the elapsed device
        // time, so the countdown does not jump: 30 s in, the start becomes the server time minus
        // 30 s.
        if (serverStart->IsNullOrEmpty()) serverStart->SetValue(*serverTime - elapsed);
        elapsed = *serverTime - *serverStart->Value();
    }
    return static_cast<double>(duration->Value()) - elapsed.InSeconds();
}

void TimeCounterData::Start(int seconds) {
    duration->SetValue(seconds);
    localStart->SetValue(LocalNow());
    // If no server time is known yet, GetRemainSeconds fills this in later.
    serverStart->SetValue(TimeHelper::GetServerTime());
    Register();
}

void TimeCounterData::Stop() {
    if (counter) WaitUtil::RemoveCountdownEvent(std::exchange(counter, nullptr));
}

void TimeCounterData::Finish() {
    Stop();
    Announce();
}

void TimeCounterData::PostLoad() {
    DataGroup::PostLoad();
    if (IsRunning()) Register();
}

void TimeCounterData::Reload(bool clearIndex) {
    const auto before = std::pair(localStart->Value(), duration->Value());
    DataGroup::Reload(clearIndex);
    // An import may have brought another countdown, which the scheduled wait knows nothing of.
    if (before == std::pair(localStart->Value(), duration->Value())) return;
    // Comes before the check, so that an imported countdown that is already over leaves no wait of
    // the old one.
    Stop();
    if (IsRunning()) Register();
}

void TimeCounterData::OnApplicationPaused(bool paused) {
    DataGroup::OnApplicationPaused(paused);
    TimeHelper::CheckServerTime();
}

void TimeCounterData::Register() {
    Stop();
    counter = WaitUtil::Start(static_cast<float>(GetRemainSeconds()), /*unscaledTime=*/true,
                              [self = Ref(this)](float) {
                                  if (self) self->Announce();
                              });
}

void TimeCounterData::Announce() {
    // A copy, since the listener may set another.
    if (const auto listener = onFinished) listener(GetRemainSeconds());
}

}  // namespace Zentha::Pattern::Data
