// Count-up label of a whole number: the wallet, the harvest counters and other counters.
#pragma once

#include "shell/presentation/CountUpValueText.h"

namespace popshop {

class TextWithCountUpInt : public CountUpValueText<int> {};

}  // namespace popshop
