#pragma once

class Level;

namespace platform {
class Node;
struct Vec2;
} // namespace platform

// Story area 33 (area id 32): global stages 385 to 396.
class Area33 {
public:
    Area33() = delete;

    static int getNumberOfStages();
    // A fresh stage of that index, autoreleased; null for an index outside 0 to 11.
    static Level* getLevelinArea(int index);
    // Tints the node (149, 149, 149), makes its body non-dynamic and places it; the caller adds it.
    static platform::Node* setObject(platform::Node* node, const platform::Vec2& position);
};
