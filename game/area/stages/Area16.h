#pragma once

class Level;

namespace platform {
class Node;
struct Vec2;
} // namespace platform

// Story area 16 (area id 15): global stages 181 to 192.
class Area16 {
public:
    Area16() = delete;

    static int getNumberOfStages();
    // A fresh stage of that index, autoreleased; null for an index outside 0 to 11.
    static Level* getLevelinArea(int index);
    // Tints the node (168, 168, 168), places it and, where it has a body, makes the body
    // non-dynamic; the caller adds it.
    static platform::Node* setObject(platform::Node* node, const platform::Vec2& position);
};
