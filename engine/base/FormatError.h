// The error every text formatter of the engine throws for a bad format string, an argument index
// out of range or a value a format cannot take. Format strings may come from localisation tables,
// so callers that format outside texts catch this one type.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
