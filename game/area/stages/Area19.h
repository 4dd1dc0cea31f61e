#pragma once

class Level;

namespace platform {
class Node;
struct Vec2;
} // namespace platform

// Story area 19 (area id 18): global stages 217 to 228.
class Area19 {
public:
    Area19() = delete;

    static int getNumberOfStages();
    // A fresh stage of that index, autoreleased; null for an index outside 0 to 11.
    static Level* getLevelinArea(int index);
    // Tints the node (168, 168, 168), makes its body non-dynamic and places it; the caller adds it.
    static platform::Node* setObject(platform::Node* node, const platform::Vec2& position);
};
