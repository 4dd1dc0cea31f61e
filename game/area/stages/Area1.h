#pragma once

class Level;

// Story area 0: global stages 1 to 12, the floor, balls and a few static blocks and ramps.
class Area1 {
public:
    Area1() = delete;

    static int getNumberOfStages();
    // A fresh stage of that index, autoreleased; null for an index outside 0 to 11.
    static Level* getLevelinArea(int index);
};
