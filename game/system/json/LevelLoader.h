#pragma once

#include "core/Uncopyable.h"
#include "game/system/json/StageJson.h"
#include "select/StageInformation.h"

#include <rapidjson/document.h>

#include <string>

class IObjectInfo;
class Level;

namespace platform {
class Node;
}

// The one reader and writer of the stage JSON: an array with one object per stage object.
// The reader never fails: text that is not an array gives the two-ball stage, and an entry
// it cannot build is skipped. It reads at most StageJson::MAX_OBJECTS entries.
class LevelLoader : private zf::core::Uncopyable {
public:
    static LevelLoader* getInstance();

    // The story stage of that area and index.
    Level* getLevel(const stage::Information& information);
    // A stage built from stage JSON text, autoreleased. The flag changes nothing.
    Level* getLevel(const std::string& json, bool forCard);
    // The stage JSON of the level's direct children, by ascending type and then x.
    std::string getJson(Level* level);
    // The node of one entry, autoreleased, chosen by its integer "type"; an unknown type
    // gives a plain node. Null when the entry is not an object, its "type" is not an
    // integer, or its kind refuses the values.
    platform::Node* toNode(const rapidjson::Value& entry);
    // Appends the entry of a stage object; writes nothing for any other node.
    void toJson(platform::Node* node, StageJson::Writer& writer);
    // A new object of the same kind from the object's own entry, not added to any parent.
    platform::Node* duplication(IObjectInfo* object);

private:
    LevelLoader() = default;
};
