#pragma once

class Level;

// Story area 2: global stages 25 to 36, no-draw areas and conveyor belts.
class Area3 {
public:
    Area3() = delete;

    static int getNumberOfStages();
    // A fresh stage of that index, autoreleased; null for an index outside 0 to 11.
    static Level* getLevelinArea(int index);
};
