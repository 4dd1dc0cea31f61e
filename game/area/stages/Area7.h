#pragma once

class Level;

// Story area 6: global stages 73 to 84.
class Area7 {
public:
    Area7() = delete;

    static int getNumberOfStages();
    // A fresh stage of that index, autoreleased; null for an index outside 0 to 11.
    static Level* getLevelinArea(int index);
};
