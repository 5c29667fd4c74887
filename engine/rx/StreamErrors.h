// Where a stream reports a failure nobody handles: a subscriber that threw, or an error that
// reached a subscriber without an error handler. The failure is logged and the stream goes on
// serving its other subscribers.
#pragma once

#include <exception>
#include <string_view>

namespace engine::detail {

void ReportStreamError(std::string_view where, std::exception_ptr error);

// Runs `f`; a throw is reported instead of unwinding into the stream that called it.
template <class F>
void Guarded(std::string_view where, F&& f) {
    try {
        f();
    } catch (...) {
        ReportStreamError(where, std::current_exception());
    }
}

}  // namespace engine::detail
