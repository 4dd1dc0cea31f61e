#pragma once

class Level;

// Story area 5: global stages 61 to 72.
class Area6 {
public:
    Area6() = delete;

    static int getNumberOfStages();
    // A fresh stage of that index, autoreleased; null for an index outside 0 to 11.
    static Level* getLevelinArea(int index);
};
