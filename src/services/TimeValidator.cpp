// Device clock against network time.
#include "services/TimeValidator.h"

#include <cmath>

#include "core/GameClock.h"
#include "engine/platform/HostServices.h"
#include "services/LogTool.h"

namespace popshop {

// Compares the device clock with network time and hands one result to the queued callbacks.
// Control runs from Awake or a resume through BeginCheck into CheckRoutine, then OnSuccess or
// OnFailure, and ends in Finish, which empties the queue. While state is Requesting,
// TimeValidation queues a caller; otherwise it answers at once. A pause sets Requesting but keeps
// the queue, so those callbacks wait for the check after the resume.
void TimeValidateCoroutine::Remove() {
    std::function<void()> action = std::move(removeAction_);
    // Replaced before the action runs, so a second Remove, even one made from inside the action,
    // does nothing.
    removeAction_ = [] {};
    if (action) action();
}

void TimeValidator::Awake() {
    if (CheckInstance()) return;
    BeginCheck();
}

void TimeValidator::OnApplicationPause(bool paused) {
    if (paused) {
        StopCheck();
        state = TimeValidateState::Requesting;
    } else {
        BeginCheck();
    }
}

void TimeValidator::OnApplicationQuit() { StopCheck(); }

void TimeValidator::OnDestroy() {
    StopCheck();
    SingletonBehaviour<TimeValidator>::OnDestroy();
}

void TimeValidator::StopCheck() {
    StopCoroutine(check_);
    check_ = {};
    request_.reset();  // closes the request and joins its worker
}

void TimeValidator::BeginCheck() {
    StopCheck();
    state = TimeValidateState::Requesting;
    if (!engine::Host().IsNetworkReachable()) {
        state = TimeValidateState::Failed;
        result = TimeValidationResult::OffLine;
        LogTool::DebugLog("time check: no network");
        // Callbacks run inside BeginCheck on this path, as no coroutine is started.
        Finish();
        return;
    }
    check_ = StartCoroutine(CheckRoutine(this));
}

engine::Routine TimeValidator::CheckRoutine(TimeValidator* self) {
    int timeout = FirstTimeoutMilliseconds;
    // The timeouts are 3000, 15000 and 75000 ms; the loop ends before the next product is used.
    for (int attempt = 0; attempt < AttemptCount; ++attempt, timeout *= TimeoutGrowth) {
        self->request_ = std::make_unique<NtpRequest>();
        std::optional<engine::DateTime> networkTime;
        // Points into the coroutine's own frame, which outlives the co_await. An optional still
        // empty afterwards means the attempt brought no time.
        auto* received = &networkTime;
        const engine::Coroutine waiting = self->request_->GetNetworkTime(
            *self, [received](engine::DateTime time) { *received = time; }, [] {}, timeout);
        co_await waiting;
        if (networkTime) {
            self->OnSuccess(*networkTime, GameClock::UtcNow());
            co_return;
        }
    }
    self->OnFailure();
}

void TimeValidator::OnSuccess(engine::DateTime networkUtc, engine::DateTime deviceUtc) {
    // With the default boundary of 5 and network time 12:00, a device at 12:04 or exactly 12:05
    // passes, 12:06 gives HardwareTimeShiftLater and 11:54 gives HardwareTimeShiftFaster.
    const double minutes = std::abs((deviceUtc - networkUtc).TotalMinutes());
    if (minutes <= boundaryMinutes) {
        state = TimeValidateState::Succeeded;
        result = TimeValidationResult::Success;
    } else {
        state = TimeValidateState::Failed;
        result = networkUtc < deviceUtc ? TimeValidationResult::HardwareTimeShiftLater
                                        : TimeValidationResult::HardwareTimeShiftFaster;
    }
    Finish();
}

void TimeValidator::OnFailure() {
    state = TimeValidateState::Failed;
    result = TimeValidationResult::TimeOut;
    Finish();
}

void TimeValidator::Finish() {
    LogTool::DebugLog("time check: " + std::to_string(static_cast<int>(result)));
    // The queue is moved out first, so callbacks can subscribe or remove without disturbing the
    // loop. state is already final, so a new subscriber is answered at once.
    std::vector<Waiting> waiting = std::move(callbackList);
    callbackList.clear();
    for (const Waiting& entry : waiting)
        if (entry.callback) entry.callback(result);
}

std::shared_ptr<TimeValidateCoroutine> TimeValidator::TimeValidation(std::function<void(TimeValidationResult)> callback) {
    if (state != TimeValidateState::Requesting) {
        if (callback) callback(result);
        return nullptr;
    }
    const int id = ++nextCallbackId_;
    callbackList.push_back({id, std::move(callback)});
    // The returned object may outlive the validator, so it holds a handle and checks it before
    // touching the list.
    engine::Handle<TimeValidator> self(*this);
    return std::make_shared<TimeValidateCoroutine>([self, id] {
        if (auto* validator = self.get())
            std::erase_if(validator->callbackList, [id](const Waiting& w) { return w.id == id; });
    });
}

}  // namespace popshop
