#pragma once

class Level;

// Story area 4: global stages 49 to 60.
class Area5 {
public:
    Area5() = delete;

    static int getNumberOfStages();
    // A fresh stage of that index, autoreleased; null for an index outside 0 to 11.
    static Level* getLevelinArea(int index);
};
