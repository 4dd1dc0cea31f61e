#pragma once

class Level;

// Story area 16 (area id 15): global stages 181 to 192.
class Area16 {
public:
    Area16() = delete;

    static int getNumberOfStages();
    // A fresh stage of that index, autoreleased; null for an index outside 0 to 11.
    static Level* getLevelinArea(int index);
};
