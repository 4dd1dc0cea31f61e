#pragma once

#include "craft/editor/GenreType.h"
#include "game/system/object/ObjectType.h"

#include <vector>

namespace platform {
class Node;
}

// Builds the stage object of a palette entry (genre and index) and the wall sets.
class ObjectGenerator {
public:
    ObjectGenerator() = delete;

    // A new autoreleased stage object; null for an entry without one (walls included)
    // or when the object cannot be made (a decoration without its shape file).
    static platform::Node* create(craft::genre::Type genre, int index);
    // The walls of a wall-palette entry, bottom first; none for 5 and unknown indexes.
    static std::vector<platform::Node*> generateWalls(int index);
    static bool isDynamicType(object::Type type) { return object::isDynamicType(type); }
    // The static box, circle and triangle to their dynamic kinds; others unchanged.
    static object::Type convertTypeForDynamic(object::Type type);
};
