#pragma once

class Level;

// Story area 1: global stages 13 to 24, static blocks over an open bottom edge.
class Area2 {
public:
    Area2() = delete;

    static int getNumberOfStages();
    // A fresh stage of that index, autoreleased; null for an index outside 0 to 11.
    static Level* getLevelinArea(int index);
};
