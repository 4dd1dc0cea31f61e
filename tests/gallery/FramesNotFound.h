#pragma once

#include <string>
#include <vector>

namespace gallery_test {

// The sprite frame names looked up and not found since the list was last emptied.
// A stand-in until the engine keeps its own list of misses: the gallery's link wraps the
// sheet cache's lookup (see CMakeLists.txt).
std::vector<std::string>& framesNotFound();

} // namespace gallery_test
