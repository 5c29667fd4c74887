// FormatArg: hands each kind of value to its own formatter.
#include "engine/base/FormatArg.h"

#include "engine/base/NumberFormat.h"

namespace engine {

// Switches on the tag its constructor set and reads the member stored with it, narrowing widened
// numbers back to 32 bits where the tag says so. Dates and custom values are read through
// pointers, so the caller's object must still exist at this point.
std::string FormatArg::ToString(std::string_view format) const {
    switch (type_) {
        case Type::Int32: return FormatNumber(static_cast<int32_t>(signed_), format);
        case Type::Int64: return FormatNumber(signed_, format);
        case Type::UInt32: return FormatNumber(static_cast<uint32_t>(unsigned_), format);
        case Type::UInt64: return FormatNumber(unsigned_, format);
        case Type::Float: return FormatNumber(static_cast<float>(floating_), format);
        case Type::Double: return FormatNumber(floating_, format);
        case Type::Text: return std::string(text_);
        case Type::Char: return std::string(1, static_cast<char>(signed_));
        // A bool is kept in signed_ as 0 or 1.
        case Type::Bool: return signed_ ? "True" : "False";
        case Type::Span: return TimeSpan(signed_).ToString(format);
        case Type::Date: return date_->ToString(format);
        case Type::Custom: return customText_(custom_, format);
    }
    return {};
}

}  // namespace engine
