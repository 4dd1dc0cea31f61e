#pragma once

class Level;

namespace platform {
class Node;
struct Vec2;
} // namespace platform

// Story area 32 (area id 31): global stages 373 to 384.
class Area32 {
public:
    Area32() = delete;

    static int getNumberOfStages();
    // A fresh stage of that index, autoreleased; null for an index outside 0 to 11.
    static Level* getLevelinArea(int index);
    // Tints the node (329, 329, 329), makes its body non-dynamic and places it; the caller adds it.
    static platform::Node* setObject(platform::Node* node, const platform::Vec2& position);
};
