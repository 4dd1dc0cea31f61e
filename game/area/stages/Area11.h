#pragma once

class Level;

// Story area 11 (area id 10): global stages 121 to 132.
class Area11 {
public:
    Area11() = delete;

    static int getNumberOfStages();
    // A fresh stage of that index, autoreleased; null for an index outside 0 to 11.
    static Level* getLevelinArea(int index);
};
