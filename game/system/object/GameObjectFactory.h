#pragma once

class Box;
class CantTouchArea;

namespace platform {
class Node;
struct Size;
struct Vec2;
} // namespace platform

// Boundary walls and no-draw areas of the story stages.
class GameObjectFactory {
public:
    enum Wall : int { LEFT = 0, RIGHT = 1, TOP = 2, BOTTOM = 3 };
    enum WallType : int { LEFT_WALL = 1, RIGHT_WALL = 2, TOP_WALL = 4, BOTTOM_WALL = 8 };

    GameObjectFactory() = delete;

    // A fixed box of mass 1000 along one side.
    static Box* createWall(Wall side);
    // A node of the stage's size with the walls whose flags are set.
    static platform::Node* createWall(int wallTypes);
    static platform::Node* createAllWall();
    static CantTouchArea* createCantTouchArea(const platform::Size& size, const platform::Vec2& position);
};
