// Reporting of stream failures that no subscriber handled.
#include "engine/rx/StreamErrors.h"

#include <string>

#include "engine/base/Log.h"

namespace engine::detail {

namespace {
// Turns a failure into one log line, rethrowing the exception pointer to learn its type: a
// std::exception gives its what() text, other types a fixed text, and a null pointer is reported
// as no exception.
std::string Describe(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
    return "no exception";
}
}  // namespace

void ReportStreamError(std::string_view where, std::exception_ptr error) {
    Log::Error(std::string(where) + " failed: " + Describe(error));
}

}  // namespace engine::detail
