// The device clock check: at start and on every return from the background the device's UTC
// clock is compared with network time (up to three SNTP attempts of 3, 15 and 75 s per server);
// the outcome is one TimeValidationResult, which subscribers get once it is known. Going to the
// background stops a running check and closes its request. It sits on the publisher root.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/SingletonBehaviour.h"
#include "engine/base/DateTime.h"
#include "engine/core/Routine.h"
#include "services/NtpRequest.h"

namespace popshop {

enum class TimeValidationResult {
    Success = 0,
    OffLine = 1,
    TimeOut = 2,
    HardwareTimeShiftFaster = 3,  // the device clock is behind network time
    HardwareTimeShiftLater = 4,   // the device clock is ahead of network time
};
enum class TimeValidateState { Requesting = 0, Succeeded = 1, Failed = 2 };

// What a subscriber keeps to take its callback back before the outcome.
class TimeValidateCoroutine {
public:
    explicit TimeValidateCoroutine(std::function<void()> removeAction) : removeAction_(std::move(removeAction)) {}
    // Runs the remove action once.
    void Remove();

private:
    std::function<void()> removeAction_;
};

class TimeValidateCoroutineExtensions {
public:
    static void StopCoroutine(const std::shared_ptr<TimeValidateCoroutine>& handle) {
        if (handle) handle->Remove();
    }
};

class TimeValidator : public SingletonBehaviour<TimeValidator> {
public:
    static constexpr int AttemptCount = 3;
    static constexpr int FirstTimeoutMilliseconds = 3000;
    static constexpr int TimeoutGrowth = 5;

    float boundaryMinutes = 5.f;
    TimeValidateState state = TimeValidateState::Requesting;
    TimeValidationResult result = TimeValidationResult::Success;

    // Runs the callback now when the outcome is known (and returns none), else queues it.
    std::shared_ptr<TimeValidateCoroutine> TimeValidation(std::function<void(TimeValidationResult)> callback);

    // What the outcome is for network time T against device time N.
    void OnSuccess(engine::DateTime networkUtc, engine::DateTime deviceUtc);
    void OnFailure();

    // The request of the running attempt, or null (tests wait for its worker).
    NtpRequest* currentRequest() { return request_.get(); }

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void BeginCheck();
    void StopCheck();
    void Finish();
    static engine::Routine CheckRoutine(TimeValidator* self);

    struct Waiting {
        int id;
        std::function<void(TimeValidationResult)> callback;
    };
    std::vector<Waiting> callbackList;
    int nextCallbackId_ = 0;
    engine::Coroutine check_;
    std::unique_ptr<NtpRequest> request_;
};

}  // namespace popshop
