#pragma once

class Level;

// Story area 3: global stages 37 to 48, lasers with their switches and rotating floors.
class Area4 {
public:
    Area4() = delete;

    static int getNumberOfStages();
    // A fresh stage of that index, autoreleased; null for an index outside 0 to 11.
    static Level* getLevelinArea(int index);
};
