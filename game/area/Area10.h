#pragma once

class Level;

// Story area 9: global stages 109 to 120.
class Area10 {
public:
    Area10() = delete;

    static int getNumberOfStages();
    // A fresh stage of that index, autoreleased; null for an index outside 0 to 11.
    static Level* getLevelinArea(int index);
};
