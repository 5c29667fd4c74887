// Count-up label of a large number, written with unit suffixes or myriad units (isFloat picks
// the fractional forms, isChineseNumerals the myriad ones); the format gets that text.
#pragma once

#include "core/InfiniteFloat.h"
#include "shell/presentation/CountUpValueText.h"

namespace popshop {

class TextWithCountUpInfiniteFloat : public CountUpValueText<InfiniteFloat> {
public:
    bool isFloat = true;
    bool isChineseNumerals = false;
    unsigned int decimalCount = 1;
    int minUnitIndex = 3;

    // The number's text by the two flags.
    std::string ValueText(const InfiniteFloat& v) const;

protected:
    std::string TextOf(const std::string& format, const InfiniteFloat& v) const override;
};

}  // namespace popshop
