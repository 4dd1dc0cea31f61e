#pragma once

#include "platform/base/Size.h"

namespace coin_layer {

// 0: the level size (play and result scenes); any other value: the window size.
platform::Size sizeFor(int sizeType);

} // namespace coin_layer
