#pragma once

class Level;

namespace platform {
class Node;
struct Vec2;
} // namespace platform

// Story area 17 (area id 16): global stages 193 to 204.
class Area17 {
public:
    Area17() = delete;

    static int getNumberOfStages();
    // A fresh stage of that index, autoreleased; null for an index outside 0 to 11.
    static Level* getLevelinArea(int index);
    // Tints the node (149, 149, 149), places it and, where it has a body, makes the body
    // non-dynamic; the caller adds it.
    static platform::Node* setObject(platform::Node* node, const platform::Vec2& position);
};
