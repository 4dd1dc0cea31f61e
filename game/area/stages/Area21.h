#pragma once

class Level;

// Story area 21 (area id 20): global stages 241 to 252.
class Area21 {
public:
    Area21() = delete;

    static int getNumberOfStages();
    // A fresh stage of that index, autoreleased; null for an index outside 0 to 11.
    static Level* getLevelinArea(int index);
};
