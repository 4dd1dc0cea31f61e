#pragma once

#include "platform/base/Size.h"

#include <string>

namespace platform {

class Node;

// The node tree as JSON for tests and tools:
//   {"frame": N, "window": [w, h], "scene": NODE}
// where NODE holds the most-derived class, tag, name, position (in the parent's
// space), world (the anchor point in scene space), anchor, size, scale, rotation,
// z, visible, opacity, color, body (null or the physics body with its shapes), a
// label's text and children. Numbers are written as the shortest decimals that read back exactly;
// NaN and infinities, which JSON cannot hold, as null.
class TreeDumper {
public:
    static std::string dump(const Node* scene, unsigned int frame, const Size& window);
    // Writes dump() to the file; false when it cannot be written.
    static bool writeFile(const std::string& path, const Node* scene, unsigned int frame, const Size& window);
    // The dynamic type of the node, demangled ("platform::Sprite").
    static std::string className(const Node& node);
};

} // namespace platform
