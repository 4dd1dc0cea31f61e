#pragma once

class Level;

// Story area 17 (area id 16): global stages 193 to 204.
class Area17 {
public:
    Area17() = delete;

    static int getNumberOfStages();
    // A fresh stage of that index, autoreleased; null for an index outside 0 to 11.
    static Level* getLevelinArea(int index);
};
