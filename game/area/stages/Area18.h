#pragma once

class Level;

// Story area 18 (area id 17): global stages 205 to 216.
class Area18 {
public:
    Area18() = delete;

    static int getNumberOfStages();
    // A fresh stage of that index, autoreleased; null for an index outside 0 to 11.
    static Level* getLevelinArea(int index);
};
