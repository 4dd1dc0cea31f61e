#pragma once

class Level;

namespace platform {
class Node;
struct Vec2;
} // namespace platform

// Story area 35 (area id 34): global stages 409 to 420.
class Area35 {
public:
    Area35() = delete;

    static int getNumberOfStages();
    // A fresh stage of that index, autoreleased; null for an index outside 0 to 11.
    static Level* getLevelinArea(int index);
    // Tints the node (149, 149, 149), makes its body non-dynamic and places it; the caller adds it.
    static platform::Node* setObject(platform::Node* node, const platform::Vec2& position);
};
