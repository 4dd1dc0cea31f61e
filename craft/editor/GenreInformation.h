#pragma once

#include "craft/editor/GenreType.h"
#include "game/system/object/ObjectType.h"

#include <string>
#include <vector>

// The palette's entries per genre: the icon and the kind each entry makes. An entry's
// position in its list is the index the object generator builds from.
class GenreInformation {
public:
    struct ObjectInformation {
        ObjectInformation(std::string frame, object::Type kind) : frameName(std::move(frame)), type(kind) {}

        std::string frameName;
        object::Type type;
    };
    using List = std::vector<ObjectInformation>;

    GenreInformation() = delete;

    // The genre's list; genre 4 and unknown genres give an empty one.
    static const List& getObjectInformations(craft::genre::Type genre);
};
