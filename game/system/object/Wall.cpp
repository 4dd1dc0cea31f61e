/*
 * Turns a wall type into a centre and a size along one edge of the level, then adds a fixed box
 * there. The type is also all that is saved, so a loaded wall takes its measures from the current
 * level size.
 */
#include "game/system/object/Wall.h"

#include "app/common/WindowUtil.h"
#include "game/system/object/Box.h"

#include <new>

Wall* Wall::create(Type type)
{
    auto* wall = new (std::nothrow) Wall();
    return autoreleaseIfInitialized(wall, wall != nullptr && wall->initWithType(type));
}

Wall* Wall::create(const rapidjson::Value& entry)
{
    const int type = StageJson::readInt(entry, "typeValue", BOTTOM);
    // Checked before the cast. NONE, which is 4, falls outside the range and is refused too.
    if (type < BOTTOM || type > TOP) {
        return nullptr;
    }
    return create(static_cast<Type>(type));
}

bool Wall::initWithType(Type type)
{
    if (type < BOTTOM || type > TOP || !Node::init()) {
        return false;
    }
    const platform::Size stage = WindowUtil::getLevelSize();
    const float thickness = type == BOTTOM ? 60.0f : 30.0f;
    const auto half = static_cast<float>(static_cast<int>(thickness / 2.0f));
    platform::Vec2 centre;
    platform::Size size;
    switch (type) {
    case BOTTOM:
        // The wall lies inside the level with its outer edge on the border. At a level width of
        // 640 the floor is centred at (320, 30), measures 640 x 60 and covers y from 0 to 60.
        centre = {stage.width / 2.0f, half};
        size = {stage.width, thickness};
        break;
    case RIGHT:
        centre = {stage.width - half, stage.height / 2.0f};
        size = {thickness, stage.height};
        break;
    case LEFT:
        centre = {half, stage.height / 2.0f};
        size = {thickness, stage.height};
        break;
    // Only TOP gets here, because the range check above has refused other values.
    default:
        centre = {stage.width / 2.0f, stage.height - half};
        size = {stage.width, thickness};
        break;
    }
    _wallType = type;
    setAnchorPoint({0.5f, 0.5f});
    Box* box = Box::create(size, false);
    box->setPosition(centre);
    addChild(box);
    setLocalZOrder(LOCAL_Z_ORDER);
    return true;
}

void Wall::toJson(StageJson::Writer& writer)
{
    writer.StartObject();
    StageJson::writeIntMember(writer, "type", getType());
    StageJson::writeIntMember(writer, "typeValue", _wallType);
    writer.EndObject();
}
