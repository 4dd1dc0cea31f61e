#pragma once

class Level;

namespace platform {
class Node;
struct Vec2;
} // namespace platform

// Story area 28 (area id 27): global stages 325 to 336.
class Area28 {
public:
    Area28() = delete;

    static int getNumberOfStages();
    // A fresh stage of that index, autoreleased; null for an index outside 0 to 11.
    static Level* getLevelinArea(int index);
    // Tints the node (289, 289, 289), makes its body non-dynamic and places it; the caller adds it.
    static platform::Node* setObject(platform::Node* node, const platform::Vec2& position);
};
