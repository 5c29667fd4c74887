// Count-up label of a fractional number.
#pragma once

#include "shell/presentation/CountUpValueText.h"

namespace popshop {

class TextWithCountUpFloat : public CountUpValueText<float> {};

}  // namespace popshop
