#pragma once

class Level;

// Story area 9 (area id 8): global stages 97 to 108.
class Area9 {
public:
    Area9() = delete;

    static int getNumberOfStages();
    // A fresh stage of that index, autoreleased; null for an index outside 0 to 11.
    static Level* getLevelinArea(int index);
};
