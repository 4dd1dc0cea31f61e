#pragma once

#include <string>

namespace support {

// What a support mail is about; NONE goes with the two page links.
enum Type : int {
    REQUEST = 0,
    BILLING = 1,
    LANGUAGE = 2,
    BUG = 3,
    OTHERS = 4,
    NONE = 5,
};

// The localised name of the type; empty for NONE and other values.
std::string title(Type type);
// The name of the type's button picture; empty for NONE and other values.
std::string imageName(Type type);

} // namespace support
