#pragma once

#include "core/Uncopyable.h"
#include "game/system/object/IObjectInfo.h"
#include "platform/scene/Node.h"

#include <rapidjson/document.h>

// One boundary wall of the stage: a node at the stage origin holding a fixed box placed
// in stage coordinates.
class Wall : public platform::Node, public IObjectInfo, private zf::core::Uncopyable {
public:
    enum Type : int { BOTTOM = 0, RIGHT = 1, LEFT = 2, TOP = 3, NONE = 4 };

    static constexpr int LOCAL_Z_ORDER = 6;

    // Null for a type that names no wall.
    static Wall* create(Type type);
    // From "typeValue"; null when it names no wall.
    static Wall* create(const rapidjson::Value& entry);

    object::Type getType() const override { return object::WALL; }
    void toJson(StageJson::Writer& writer) override;
    Type getWallType() const { return _wallType; }

private:
    Wall() = default;
    bool initWithType(Type type);

    Type _wallType = NONE;
};
