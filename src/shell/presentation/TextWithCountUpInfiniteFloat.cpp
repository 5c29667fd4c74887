// The four text forms of a large number.
#include "shell/presentation/TextWithCountUpInfiniteFloat.h"

namespace popshop {

// Picks one of four text forms from the two flags, then TextOf puts that text into the format.
// decimalCount and minUnitIndex matter only when both flags are false.
std::string TextWithCountUpInfiniteFloat::ValueText(const InfiniteFloat& v) const {
    if (isFloat) return isChineseNumerals ? v.ToChineseNumerals() : v.ToString();
    return isChineseNumerals ? v.ToChineseNumeralsInt() : v.ToStringInt(decimalCount, minUnitIndex);
}

std::string TextWithCountUpInfiniteFloat::TextOf(const std::string& format, const InfiniteFloat& v) const {
    return engine::Format(format, ValueText(v));
}

}  // namespace popshop
