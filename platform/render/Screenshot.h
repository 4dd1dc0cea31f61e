#pragma once

#include <string>

namespace platform {

class GLSurface;
class Image;
class Node;

// Pictures of the screen or of one node, written as PNG (upright, straight alpha).
// Call between frames: the node capture renders at once.
class Screenshot {
public:
    // The surface's finished frame.
    static bool saveFrame(GLSurface* surface, const std::string& path);
    // The node and its children over a transparent background, cropped to the node's
    // box in scene space. Its on-screen transforms are left as they were.
    static Image* captureNode(Node* node);
    static bool saveNode(Node* node, const std::string& path);
};

} // namespace platform
