#pragma once

class Level;

// Story area 15 (area id 14): global stages 169 to 180.
class Area15 {
public:
    Area15() = delete;

    static int getNumberOfStages();
    // A fresh stage of that index, autoreleased; null for an index outside 0 to 11.
    static Level* getLevelinArea(int index);
};
