#pragma once

#include "core/Cipher.h"

#include <string>

namespace cipher {

// The kind of data, which chooses the key. The numbers are part of the stored formats.
enum class Type : int {
    USER_DATA = 0,
    SERVICE = 1,
    DATA_FILE = 2,
    SERVICE_CACHE = 3,
};

// The key of the kind; the empty text for a number outside the table.
std::string key(Type type);

// An autoreleased cipher over a new AES method keyed for the kind; null when out of memory.
zf::core::Cipher* create(Type type);

} // namespace cipher
