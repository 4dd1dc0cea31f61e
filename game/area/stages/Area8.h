#pragma once

class Level;

// Story area 7: global stages 85 to 96.
class Area8 {
public:
    Area8() = delete;

    static int getNumberOfStages();
    // A fresh stage of that index, autoreleased; null for an index outside 0 to 11.
    static Level* getLevelinArea(int index);
};
