#pragma once

#include <string>

namespace item {
namespace pack {

// The kind of an item pack; the numbers are part of the stored and served JSON.
enum Type : int {
    COIN = 1,
    PEN = 2,
};

// The localised name of the kind; empty for a value outside the table.
std::string toString(Type type);

} // namespace pack
} // namespace item
