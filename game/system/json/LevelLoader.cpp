/*
 * Turns stage JSON text into a Level and a Level back into text. Reading goes through a
 * StageDocument to the root array, then entry by entry: readType picks the kind, nodeOfKind lets
 * that kind's class build the node, and getLevel adds it to the level. Writing asks each child
 * that is an IObjectInfo to write its own entry. duplication chains the two directions for a
 * single object. The loader holds no state of its own between calls.
 */
#include "game/system/json/LevelLoader.h"

#include "game/area/AreaSelector.h"
#include "game/system/Ball.h"
#include "game/system/Level.h"
#include "game/system/json/StageDocument.h"
#include "game/system/line/Spline.h"
#include "game/system/object/BeltConveyor.h"
#include "game/system/object/Box.h"
#include "game/system/object/CantTouchArea.h"
#include "game/system/object/ChristmasSnow.h"
#include "game/system/object/ChristmasSnowBig.h"
#include "game/system/object/Circle.h"
#include "game/system/object/Droid.h"
#include "game/system/object/FadeOutObject.h"
#include "game/system/object/IObjectInfo.h"
#include "game/system/object/Laser.h"
#include "game/system/object/ObjectType.h"
#include "game/system/object/PEWrappedNode.h"
#include "game/system/object/RotateFloor.h"
#include "game/system/object/Switch.h"
#include "game/system/object/Triangle.h"
#include "game/system/object/Wall.h"

#include "platform/render/InlineVector.h"

#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <vector>

namespace {

// The entry's integer "type", BOX when it has none; false when it is not an integer.
bool readType(const rapidjson::Value& entry, int* type)
{
    const rapidjson::Value* value = StageJson::findMember(entry, "type");
    if (value == nullptr) {
        *type = object::BOX;
        return true;
    }
    // A type such as 2.5 or "3" refuses the entry; only a missing key falls back to BOX.
    if (!value->IsInt()) {
        return false;
    }
    *type = value->GetInt();
    return true;
}

// The node of an object entry of that kind; a plain node for an unknown kind.
platform::Node* nodeOfKind(int type, const rapidjson::Value& entry)
{
    switch (type) {
    case object::BOX:
    case object::DYNAMIC_BOX:
        return Box::create(entry);
    case object::CIRCLE:
    case object::DYNAMIC_CIRCLE:
        return Circle::create(entry);
    case object::TRIANGLE:
    case object::DYNAMIC_TRIANGLE:
        return Triangle::create(entry);
    case object::CANT_TOUCH_AREA:
        return CantTouchArea::create(entry);
    case object::BELT_CONVEYOR:
        return BeltConveyor::create(entry);
    case object::LASER:
        return Laser::create(entry);
    case object::ROTATE_FLOOR:
        return RotateFloor::create(entry);
    case object::SWITCH:
        return Switch::create(entry);
    case object::WALL:
        return Wall::create(entry);
    case object::FADE_OUT_OBJECT:
        return FadeOutObject::create(entry);
    case object::SPLINE:
        return Spline::create(entry);
    case object::CHRISTMAS_SNOW:
        return ChristmasSnow::create(entry);
    case object::CHRISTMAS_SNOW_BIG:
        return ChristmasSnowBig::create(entry);
    case object::DYNAMIC_PE_WRAPPED:
    case object::STATIC_PE_WRAPPED:
        return PEWrappedNode::create(entry);
    case object::STATIC_DROID:
    case object::DYNAMIC_DROID:
        return Droid::create(entry);
    default:
        // The balls have no case above, so toNode gives a plain node for them too; getLevel takes
        // them out before it gets here.
        return platform::Node::create();
    }
}

IObjectInfo* objectInfoOf(platform::Node* node)
{
    // Null for a node that is no stage object; toJson and getJson use this as their filter.
    return dynamic_cast<IObjectInfo*>(node);
}

// A level's switches or lasers: a few are held in place, without a heap block.
template <typename T>
using FewOf = platform::InlineVector<T*, 16>;

// Every switch of a level controls every laser of it.
void linkSwitchesToLasers(const FewOf<Switch>& switches, const FewOf<Laser>& lasers)
{
    // 2 switches and 3 lasers make 6 addLaser calls; with either list empty nothing is linked.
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
    const StageDocument document(json);
    const rapidjson::Value& entries = document.root();
    // A failed parse leaves a null root, so it ends here too, with the level just as create made
    // it.
    if (!entries.IsArray()) {
        return level;
    }
    // The array length comes from the text, so it is capped before it sizes the reservation.
    level->reserveChildren(std::min<std::size_t>(entries.Size(), StageJson::MAX_OBJECTS));
    unsigned int objects = 0;
    FewOf<Switch> switches;
    FewOf<Laser> lasers;
    for (const rapidjson::Value& entry : entries.GetArray()) {
        // Needed before readType, which finds no type in a non-object and would report BOX.
        if (!entry.IsObject()) {
            continue;
        }
        // Balls and entries refused below count towards the limit as well, non-objects do not; the
        // 1001st object ends the loop.
        if (++objects > StageJson::MAX_OBJECTS) {
            break;
        }
        int type = object::BOX;
        if (!readType(entry, &type)) {
            continue;
        }
        // Balls are positions of the level, not children; a second entry of one colour sets that
        // position again.
        if (type == object::BLUE_BALL || type == object::PINK_BALL) {
            const platform::Vec2 position = StageJson::readPoint(entry, "position");
            type == object::BLUE_BALL ? level->setBluePos(position) : level->setPinkPos(position);
            continue;
        }
        platform::Node* node = nodeOfKind(type, entry);
        // The kind refused its values; the rest of the stage still loads.
        if (node == nullptr) {
            continue;
        }
        level->addChild(node, node->getLocalZOrder());
        // The kind tells the class of its node.
        if (type == object::SWITCH) {
            *switches.append(1) = static_cast<Switch*>(node);
        } else if (type == object::LASER) {
            *lasers.append(1) = static_cast<Laser*>(node);
        }
        // One type covers still and moving splines, so the node's flag decides; the type test must
        // come first, as it makes the cast valid.
        const bool dynamicSpline = type == object::SPLINE && static_cast<const Spline*>(node)->getDynamicFlag();
        if (object::isDynamicType(static_cast<object::Type>(type)) || dynamicSpline) {
            level->getStartDynamicNodes().pushBack(node);
        }
    }
    // Linked after the loop because a switch may stand before its laser in the array.
    linkSwitchesToLasers(switches, lasers);
    return level;
}

platform::Node* LevelLoader::toNode(const rapidjson::Value& entry)
{
    int type = object::BOX;
    if (!entry.IsObject() || !readType(entry, &type)) {
        return nullptr;
    }
    return nodeOfKind(type, entry);
}

void LevelLoader::toJson(platform::Node* node, StageJson::Writer& writer)
{
    if (IObjectInfo* object = objectInfoOf(node)) {
        object->toJson(writer);
    }
}

std::string LevelLoader::getJson(Level* level)
{
    // Stage objects sorted by type and then x among their own places; other children stay
    // where they are. Ties keep their child order, so a load and a save never reorder them.
    std::vector<platform::Node*> children(level->getChildren().begin(), level->getChildren().end());
    // Child indices of the stage objects, in step with the objects list. Children of type 5, a
    // plain node and type 2 give places 0 and 2; sorting and writing back leaves type 2, the plain
    // node, type 5.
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
    // The object must not be null. Only what its toJson writes reaches the copy, in the written
    // precision.
    object->toJson(writer);
    const StageDocument document({buffer.GetString(), buffer.GetSize()});
    // The entry lives inside the document, so the node is built before the document goes out of
    // scope.
    return toNode(document.root());
}
