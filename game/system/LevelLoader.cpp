/*
 * Converts between stage text in JSON and a Level with its child nodes. Reading goes entry by
 * entry: getLevel() places the balls itself and has toNode() pick a reader for other types, then
 * links switches with lasers once the nodes are in place. Writing asks the stage objects for their
 * own JSON in a fixed order. duplication() joins the two directions, writing one object and
 * reading it back.
 */
#include "game/system/LevelLoader.h"

#include "game/area/AreaSelector.h"
#include "game/system/Ball.h"
#include "game/system/BeltConveyor.h"
#include "game/system/Box.h"
#include "game/system/CantTouchArea.h"
#include "game/system/ChristmasSnow.h"
#include "game/system/ChristmasSnowBig.h"
#include "game/system/Circle.h"
#include "game/system/Droid.h"
#include "game/system/FadeOutObject.h"
#include "game/system/IObjectInfo.h"
#include "game/system/Laser.h"
#include "game/system/Level.h"
#include "game/system/ObjectType.h"
#include "game/system/PEWrappedNode.h"
#include "game/system/RotateFloor.h"
#include "game/system/Spline.h"
#include "game/system/Switch.h"
#include "game/system/Triangle.h"
#include "game/system/Wall.h"

#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// rapidjson's iterative parser keeps deep nesting off the call stack.
constexpr unsigned PARSE_FLAGS = rapidjson::kParseIterativeFlag;

using EntryReader = std::function<platform::Node*(const rapidjson::Value&)>;

template <typename Kind>
EntryReader readerOf()
{
    // Wraps the static create() of a class so that different classes fit one table; each Kind
    // needs a create() that takes a JSON value.
    return [](const rapidjson::Value& entry) -> platform::Node* { return Kind::create(entry); };
}

const std::unordered_map<int, EntryReader>& entryReaders()
{
    // Built on first use. Fixed and dynamic variants of a shape share one reader, which gets the
    // whole entry, type included.
    static const std::unordered_map<int, EntryReader> readers{
        {object::BOX, readerOf<Box>()},
        {object::DYNAMIC_BOX, readerOf<Box>()},
        {object::CIRCLE, readerOf<Circle>()},
        {object::DYNAMIC_CIRCLE, readerOf<Circle>()},
        {object::TRIANGLE, readerOf<Triangle>()},
        {object::DYNAMIC_TRIANGLE, readerOf<Triangle>()},
        {object::CANT_TOUCH_AREA, readerOf<CantTouchArea>()},
        {object::BELT_CONVEYOR, readerOf<BeltConveyor>()},
        {object::LASER, readerOf<Laser>()},
        {object::ROTATE_FLOOR, readerOf<RotateFloor>()},
        {object::SWITCH, readerOf<Switch>()},
        {object::WALL, readerOf<Wall>()},
        {object::FADE_OUT_OBJECT, readerOf<FadeOutObject>()},
        {object::SPLINE, readerOf<Spline>()},
        {object::CHRISTMAS_SNOW, readerOf<ChristmasSnow>()},
        {object::CHRISTMAS_SNOW_BIG, readerOf<ChristmasSnowBig>()},
        {object::DYNAMIC_PE_WRAPPED, readerOf<PEWrappedNode>()},
        {object::STATIC_PE_WRAPPED, readerOf<PEWrappedNode>()},
        {object::STATIC_DROID, readerOf<Droid>()},
        {object::DYNAMIC_DROID, readerOf<Droid>()},
    };
    return readers;
}

IObjectInfo* objectInfoOf(platform::Node* node)
{
    return dynamic_cast<IObjectInfo*>(node);
}

// Every switch of the level controls every laser of it.
void linkSwitchesToLasers(Level* level)
{
    // Both lists are gathered before linking, so the order of the children does not matter. Two
    // switches and three lasers give six links.
    std::vector<Switch*> switches;
    std::vector<Laser*> lasers;
    for (platform::Node* child : level->getChildren()) {
        if (auto* toggle = dynamic_cast<Switch*>(child)) {
            switches.push_back(toggle);
        } else if (auto* laser = dynamic_cast<Laser*>(child)) {
            lasers.push_back(laser);
        }
    }
    for (Laser* laser : lasers) {
        for (Switch* toggle : switches) {
            toggle->addLaser(laser);
        }
    }
}

} // namespace

LevelLoader* LevelLoader::getInstance()
{
    static LevelLoader instance;
    return &instance;
}

Level* LevelLoader::getLevel(const stage::Information& information)
{
    return AreaSelector::getStageInArea(information);
}

Level* LevelLoader::getLevel(const std::string& json, bool)
{
    Level* level = Level::create();
    if (level == nullptr) {
        return nullptr;
    }
    rapidjson::Document document;
    document.Parse<PARSE_FLAGS>(json.c_str(), json.size());
    // Text that does not parse, or whose root is not an array, gives a level with just its balls,
    // not null.
    if (document.HasParseError() || !document.IsArray()) {
        return level;
    }
    unsigned int objects = 0;
    for (const rapidjson::Value& entry : document.GetArray()) {
        if (!entry.IsObject()) {
            continue;
        }
        // Balls and entries skipped further down count as well. The entry past the limit ends the
        // reading, while nodes already added stay.
        if (++objects > StageJson::MAX_OBJECTS) {
            break;
        }
        const auto typeMember = entry.FindMember("type");
        // A missing type is allowed and read as BOX below; a type that is present but not an
        // integer, such as a number in quotes, drops the entry.
        if (typeMember != entry.MemberEnd() && !typeMember->value.IsInt()) {
            continue;
        }
        const int type = StageJson::readInt(entry, "type", object::BOX);
        // Level::create() has already made the balls, so their entries just move them.
        if (type == object::BLUE_BALL || type == object::PINK_BALL) {
            const platform::Vec2 position = StageJson::readPoint(entry, "position");
            type == object::BLUE_BALL ? level->setBluePos(position) : level->setPinkPos(position);
            continue;
        }
        platform::Node* node = toNode(entry);
        if (node == nullptr) {
            continue;
        }
        level->addChild(node, node->getLocalZOrder());
        const auto* spline = dynamic_cast<const Spline*>(node);
        // Level::start() later switches these bodies to dynamic. A curve may ask for this through
        // its own flag, whatever its type.
        if (object::isDynamicType(static_cast<object::Type>(type)) || (spline != nullptr && spline->getDynamicFlag())) {
            level->getStartDynamicNodes().pushBack(node);
        }
    }
    // Done after the loop because a switch may be listed before its laser.
    linkSwitchesToLasers(level);
    return level;
}

platform::Node* LevelLoader::toNode(const rapidjson::Value& entry)
{
    if (!entry.IsObject()) {
        return nullptr;
    }
    const auto typeMember = entry.FindMember("type");
    // The same tests as in getLevel(), needed here because duplication() comes in without them.
    if (typeMember != entry.MemberEnd() && !typeMember->value.IsInt()) {
        return nullptr;
    }
    const int type = StageJson::readInt(entry, "type", object::BOX);
    const auto& readers = entryReaders();
    const auto reader = readers.find(type);
    if (reader == readers.end()) {
        // An unlisted type becomes an empty node rather than null, so getLevel() still adds a
        // child for it.
        return platform::Node::create();
    }
    return reader->second(entry);
}

void LevelLoader::toJson(platform::Node* node, StageJson::Writer& writer)
{
    // Children that are not stage objects write nothing.
    if (IObjectInfo* object = objectInfoOf(node)) {
        object->toJson(writer);
    }
}

std::string LevelLoader::getJson(Level* level)
{
    // Stage objects sorted by type and then x among their own places; other children stay
    // where they are. Ties keep their child order, so a load and a save never reorder them.
    std::vector<platform::Node*> children(level->getChildren().begin(), level->getChildren().end());
    std::vector<std::size_t> places;
    std::vector<platform::Node*> objects;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (objectInfoOf(children[i]) != nullptr) {
            places.push_back(i);
            objects.push_back(children[i]);
        }
    }
    std::stable_sort(objects.begin(), objects.end(), [](platform::Node* a, platform::Node* b) {
        const object::Type typeA = objectInfoOf(a)->getType();
        const object::Type typeB = objectInfoOf(b)->getType();
        return typeA < typeB || (typeA == typeB && a->getPositionX() < b->getPositionX());
    });
    for (std::size_t k = 0; k < places.size(); ++k) {
        // A box at x 300, a plain node and a box at x 100 give places 0 and 2; the sorted boxes
        // fill them as 100, then 300, with the plain node still between. Only this copied list
        // changes, not the level's children.
        children[places[k]] = objects[k];
    }
    rapidjson::StringBuffer buffer;
    StageJson::Writer writer(buffer);
    writer.StartArray();
    for (platform::Node* child : children) {
        toJson(child, writer);
    }
    writer.EndArray();
    return {buffer.GetString(), buffer.GetSize()};
}

platform::Node* LevelLoader::duplication(IObjectInfo* object)
{
    rapidjson::StringBuffer buffer;
    StageJson::Writer writer(buffer);
    // The round trip copies whatever toJson() writes and nothing more. The result is not added to
    // a level here, and linkSwitchesToLasers() is not run on it.
    object->toJson(writer);
    rapidjson::Document document;
    document.Parse<PARSE_FLAGS>(buffer.GetString(), buffer.GetSize());
    if (document.HasParseError()) {
        return nullptr;
    }
    return toNode(document);
}
